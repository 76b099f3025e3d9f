// Measures the error of the elementary functions' first, 128-bit value
// against MPFR, in units of its last word: the bound worked out in
// elementary.cpp says fewer than 50, and the rounding allows 2^32.
//
//   build/tests/elementary_error [arguments per range]   (default 100,000)
#include "arithmetic/elementary.h"
#include "operand_patterns.h"

#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using tolvana::UnpackedExtended;
using tolvana::elementary::Probe;

void set(mpfr_t v, const UnpackedExtended& u)
{
    mpfr_set_ui_2exp(v, u.significand, u.exponent, MPFR_RNDN);
    if (u.negative)
        mpfr_neg(v, v, MPFR_RNDN);
}

// (computed - exact) in units of the round word.
double errorInUnits(const Probe& probe, const mpfr_t exact)
{
    mpfr_t c;
    mpfr_init2(c, 600);
    mpfr_set_ui_2exp(c, probe.firstValue.significand, 64, MPFR_RNDN);
    mpfr_add_ui(c, c, probe.firstRoundWord, MPFR_RNDN);
    if (probe.firstValue.negative)
        mpfr_neg(c, c, MPFR_RNDN);
    mpfr_mul_2si(c, c, probe.firstValue.exponent - 64, MPFR_RNDN);
    mpfr_sub(c, c, exact, MPFR_RNDN);
    mpfr_mul_2si(c, c, -(probe.firstValue.exponent - 64), MPFR_RNDN);
    const double e = mpfr_get_d(c, MPFR_RNDN);
    mpfr_clear(c);
    return e;
}

struct Range {
    const char* name;
    int lowest, highest; // exponents of the argument a: x, or for atan2 y (x from 2^-70 to 2^70 times y)
};

} // namespace

int main(int argc, char** argv)
{
    const long n = argc > 1 ? std::atol(argv[1]) : 100000;
    const Range ranges[] = {{"|a| < 1/2", -130, -65}, {"|a| in [1/2, 2^64)", -64, 0}, {"|a| up to 2^16383", 0, 16320}};
    tolvana::testing::Random random(0xE77u);
    mpfr_t x, y, v;
    mpfr_inits2(400, x, y, v, static_cast<mpfr_ptr>(nullptr));
    double worstAll = 0;
    for (const char* function : {"cos", "sin", "atan2"})
        for (const Range& r : ranges) {
            double worst = 0, sum = 0;
            for (long i = 0; i < n; ++i) {
                const UnpackedExtended a = tolvana::testing::randomExtended(random, r.lowest, r.highest);
                UnpackedExtended b = tolvana::testing::randomExtended(random, -66, -60);
                Probe probe;
                set(x, a);
                if (function[0] == 'c') {
                    tolvana::elementary::cosine(a, &probe);
                    mpfr_cos(v, x, MPFR_RNDN);
                } else if (function[0] == 's') {
                    tolvana::elementary::sine(a, &probe);
                    mpfr_sin(v, x, MPFR_RNDN);
                } else {
                    b.exponent = a.exponent + random.between(-70, 70); // every ratio
                    if (b.exponent > tolvana::kHighestExtendedExponent)
                        continue;
                    set(y, b);
                    tolvana::elementary::arcTangent2(a, b, &probe);
                    mpfr_atan2(v, x, y, MPFR_RNDN);
                }
                const double e = std::fabs(errorInUnits(probe, v));
                worst = std::fmax(worst, e);
                sum += e;
            }
            worstAll = std::fmax(worstAll, worst);
            std::printf("%-6s %-20s largest %6.2f units, mean %5.2f (%ld arguments)\n", function, r.name, worst,
                        sum / static_cast<double>(n), n);
        }
    std::printf("largest error of the 128-bit value: %.2f units (bound 50, allowance 2^32)\n", worstAll);
    mpfr_clears(x, y, v, static_cast<mpfr_ptr>(nullptr));
    return 0;
}
