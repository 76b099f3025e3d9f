// A plain arbitrary-precision unsigned integer, slow and obvious, for the
// reference conversions that check the fast ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reference {

class BigInteger {
  public:
    BigInteger() = default;
    explicit BigInteger(std::uint64_t value);
    static BigInteger fromDecimal(const std::string& digits);

    bool isZero() const { return limbs_.empty(); }
    int bitLength() const;
    bool bit(int index) const;

    BigInteger& multiplySmall(std::uint32_t factor);
    BigInteger& addSmall(std::uint32_t term);
    BigInteger& shiftLeft(int bits);
    BigInteger& subtract(const BigInteger& smaller); // *this >= smaller
    std::uint64_t low64() const;

    friend int compare(const BigInteger& a, const BigInteger& b);

  private:
    void trim();
    std::vector<std::uint32_t> limbs_; // least significant first
};

BigInteger powerOfTen(int exponent);

} // namespace reference
