// The fast reader and writer against the reference ones, over random doubles
// from every binade and random texts: ties, carries, the small values that
// write as ,00 or ,01, values near 10^18, subnormals. TOLVANA_REFERENCE_COUNT
// sets how many of each (20,000 by default; the long run uses 1,000,000).
#include "decimal/decimal_text.h"
#include "reference/reference_conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

long referenceCount()
{
    const char* count = std::getenv("TOLVANA_REFERENCE_COUNT");
    return count ? std::atol(count) : 20000;
}

// Doubles a tuner's result could be, and the awkward ones.
class DoubleSource {
  public:
    explicit DoubleSource(std::uint64_t seed) : random_(seed) {}
    double next()
    {
        switch (random_() % 8) {
        case 0: // any finite double, every binade alike
            for (;;) {
                const double d = std::bit_cast<double>(random_());
                if (std::isfinite(d))
                    return d;
            }
        case 1: // a whole number of thousandths: ties and carries at the hundredths
            return static_cast<double>(static_cast<std::int64_t>(random_() % 2000000000) - 1000000000) / 1000.0;
        case 2: // 0.001 to 0.005 and its neighbourhood
            return std::ldexp(0.5 + uniform(), -8) * (random_() % 2 ? 1 : -1);
        case 3: // near 10^15 and 10^18, where the rules change
            return std::nextafter(random_() % 2 ? 1e18 : 1e15, 0.0) * (1 + (uniform() - 0.5) * 1e-3);
        case 4: // subnormals
            return std::bit_cast<double>(random_() & 0x000FFFFFFFFFFFFFull);
        case 5: // doubles with few bits: exact ties at the 18th digit and at the hundredths
            return std::ldexp(static_cast<double>(random_() % 100000), -static_cast<int>(random_() % 20));
        case 6: // 9.995, 99.9949... : carries through nines
            return (std::pow(10.0, static_cast<int>(random_() % 20)) - 0.005) * (1 + (uniform() - 0.5) * 1e-15);
        default: // ordinary engine figures
            return (uniform() - 0.2) * std::pow(10.0, static_cast<int>(random_() % 8));
        }
    }
    std::mt19937_64& random() { return random_; }

  private:
    double uniform() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }
    std::mt19937_64 random_;
};

TEST(AgainstTheReference, Writing)
{
    DoubleSource source(1);
    const long count = referenceCount();
    for (const char* separator : {",", "."}) {
        for (long i = 0; i < count; ++i) {
            const double value = source.next();
            const std::string fast = tolvana::writeResultPattern(value, separator);
            const std::string slow = reference::writeResultPattern(value, separator);
            ASSERT_EQ(fast, slow) << std::hexfloat << value;
        }
    }
}

// Texts: written results, exact midpoints between doubles, random digit
// strings with blanks, signs, separators and exponents, and garbage.
std::string randomText(DoubleSource& source, const std::string& separator)
{
    auto& random = source.random();
    const auto pick = [&](const char* chars) { return chars[random() % std::char_traits<char>::length(chars)]; };
    switch (random() % 5) {
    case 0:
        return tolvana::writeResultPattern(source.next(), separator);
    case 1: { // the exact midpoint between a double and the next one up
        const double low = std::abs(source.next());
        if (!std::isfinite(std::nextafter(low, HUGE_VAL)))
            return "1";
        const long double mid = (static_cast<long double>(low) + std::nextafter(low, HUGE_VAL)) / 2;
        char buffer[6000];
        std::snprintf(buffer, sizeof buffer, "%.1100Le", mid);
        std::string text(buffer);
        const std::size_t point = text.find('.');
        text.replace(point, 1, separator);
        return text;
    }
    case 2: { // digits, separator, exponent
        std::string text(random() % 3, ' ');
        if (random() % 3 == 0)
            text += pick("+-");
        const int integer = static_cast<int>(random() % 25);
        for (int i = 0; i < integer; ++i)
            text += pick("0123456789");
        if (random() % 2) {
            text += separator;
            const int fraction = static_cast<int>(random() % 25);
            for (int i = 0; i < fraction; ++i)
                text += pick("0123456789");
        }
        if (random() % 2) {
            text += pick("eE");
            if (random() % 2)
                text += pick("+-");
            // Exponents about where reading stops at 500.
            const char* edges[] = {"499", "500", "4999", "5000", "0499", "0500", "49", "50", "4990", "501"};
            text += random() % 4 == 0 ? edges[random() % 10] : std::to_string(random() % 400);
        }
        text += std::string(random() % 3, ' ');
        return text;
    }
    case 3: { // near the top of the double range and of 2^16384
        const char* tops[] = {"1,7976931348623157E308",        "1,797693134862315807937289714053E308", "1,19E4932",
                              "1,1897314953572317650857E4932", "2,4703282292062327208828E-324",        "1E-330"};
        std::string text = tops[random() % 6];
        if (const auto comma = text.find(','); comma != std::string::npos)
            text.replace(comma, 1, separator);
        return text;
    }
    default: { // anything from a small alphabet
        std::string text;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            text += pick("0123456789 +-eE.,\tx");
        return text;
    }
    }
}

TEST(AgainstTheReference, Reading)
{
    DoubleSource source(2);
    const long count = referenceCount();
    for (const char* separator : {",", "."}) {
        for (long i = 0; i < count; ++i) {
            const std::string text = randomText(source, separator);
            const auto fast = tolvana::readDecimalText(text, separator);
            const auto slow = reference::readDecimalText(text, separator);
            ASSERT_EQ(static_cast<int>(fast.status), static_cast<int>(slow.status)) << "'" << text << "'";
            if (slow.status == reference::Read::Status::Number) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(fast.value), std::bit_cast<std::uint64_t>(slow.value))
                    << "'" << text << "'";
            }
        }
    }
}

} // namespace
