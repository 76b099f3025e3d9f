/*
 * Does exact unsigned arithmetic on 32-bit limbs, least significant first, with carries and
 * borrows held in 64 bits where a limb can overflow. Zero is an empty vector and the top limb is
 * never left zero; bitLength, isZero and compare rely on that. The operations change the number in
 * place and return it, so that calls can be chained, as fromDecimal does digit by digit.
 */
#include "big_integer.h"

namespace reference {

BigInteger::BigInteger(std::uint64_t value)
{
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

// Expects digits only, with no sign or separator; an empty string gives zero.
BigInteger BigInteger::fromDecimal(const std::string& digits)
{
    BigInteger n;
    for (char c : digits)
        n.multiplySmall(10).addSmall(static_cast<std::uint32_t>(c - '0'));
    return n;
}

void BigInteger::trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

int BigInteger::bitLength() const
{
    if (limbs_.empty())
        return 0;
    int bits = static_cast<int>(limbs_.size() - 1) * 32;
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
        ++bits;
    return bits;
}

bool BigInteger::bit(int index) const
{
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1u);
}

BigInteger& BigInteger::multiplySmall(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 + 2^32 - 1 is below 2^64.
        const std::uint64_t v = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(v);
        carry = v >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves only zero limbs, which must go.
    trim();
    return *this;
}

BigInteger& BigInteger::addSmall(std::uint32_t term)
{
    std::uint64_t carry = term;
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs_.size())
            limbs_.push_back(0);
        const std::uint64_t v = std::uint64_t{limbs_[i]} + carry;
        limbs_[i] = static_cast<std::uint32_t>(v);
        carry = v >> 32;
    }
    return *this;
}

BigInteger& BigInteger::shiftLeft(int bits)
{
    if (limbs_.empty() || bits == 0)
        return *this;
    const int whole = bits / 32;
    const int part = bits % 32;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
    // Without this test, part 0 would shift a 32-bit limb by 32, which is undefined.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::size_t i = static_cast<std::size_t>(whole); i < limbs_.size(); ++i) {
            const std::uint32_t next = limbs_[i] >> (32 - part);
            limbs_[i] = (limbs_[i] << part) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    return *this;
}

BigInteger& BigInteger::subtract(const BigInteger& smaller)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t v = std::int64_t{limbs_[i]} - borrow - (i < smaller.limbs_.size() ? smaller.limbs_[i] : 0);
        borrow = v < 0 ? 1 : 0;
        // A borrow adds 2^32 back: in 2^32 - 1 the low limb becomes 0xFFFFFFFF and the next 1 - 1
        // = 0, which trim removes.
        limbs_[i] = static_cast<std::uint32_t>(v + (borrow << 32));
    }
    trim();
    return *this;
}

std::uint64_t BigInteger::low64() const
{
    std::uint64_t v = 0;
    if (!limbs_.empty())
        v = limbs_[0];
    if (limbs_.size() > 1)
        v |= std::uint64_t{limbs_[1]} << 32;
    return v;
}

int compare(const BigInteger& a, const BigInteger& b)
{
    // With no zero limbs on top, more limbs means a larger number.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

// Nine digits at a time, as 10^9 is the largest power of ten in 32 bits; 10^20 takes two such
// steps and two tens.
BigInteger powerOfTen(int exponent)
{
    BigInteger p(1);
    for (; exponent >= 9; exponent -= 9)
        p.multiplySmall(1000000000u);
    for (; exponent > 0; --exponent)
        p.multiplySmall(10);
    return p;
}

} // namespace reference
