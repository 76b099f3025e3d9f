// Writes calc/arithmetic/elementary_hard_cases.wc: the arguments on which the correctly
// rounded cosine, sine and arc tangent are hardest to get right, found here
// with MPFR and GMP, independently of the program's code.
//
//   build/tests/elementary_hard_cases > calc/arithmetic/elementary_hard_cases.wc
//
// Three searches:
//  - the reduction: for every exponent of the x87 range, the 64-bit
//    significand whose multiple of 2^exponent lies closest to a multiple of
//    pi/2, from the continued fraction of 2^exponent * 2/pi (the closest
//    approach of m * alpha to an integer over m < 2^64 is at the last
//    convergent denominator below 2^64);
//  - the rounding: in each range the formulas treat apart, runs of 2^20
//    consecutive arguments whose value, in units of the result's last bit,
//    follows a cubic (its differences taken from MPFR at the first four);
//    adding the differences modulo 1 in 128-bit fixed point gives each
//    value's fraction, and the closest to a midpoint in each run, when
//    within the doubt window (2^-32 of a unit), is measured again with MPFR
//    and kept. Below 2^-16 the values move too slowly from one argument to
//    the next for runs to meet a midpoint in reasonable time; the family
//    below stands for those.
//  - special values: signed zeros, the ends of the range, the faults, and
//    cos(k 2^-32) for odd k, which lies k^4/24 * 2^-128 above a midpoint.
#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int kPrecision = 400;
constexpr int kLowestExponent = -16382 - 63, kHighestExponent = 16383 - 63;

// SplitMix64, for a search that gives the same file every time.
struct Random {
    u64 state;
    u64 next()
    {
        u64 z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int between(int low, int high) { return low + static_cast<int>(next() % static_cast<u64>(high - low + 1)); }
};

struct Number {
    bool negative;
    u64 significand;
    int exponent;
};

std::string text(const Number& n)
{
    char s[48];
    std::snprintf(s, sizeof s, "%c0x%016llXp%+d", n.negative ? '-' : '+',
                  static_cast<unsigned long long>(n.significand), n.exponent);
    return s;
}

void set(mpfr_t v, const Number& n)
{
    mpfr_set_ui_2exp(v, n.significand, n.exponent, MPFR_RNDN);
    if (n.negative)
        mpfr_neg(v, v, MPFR_RNDN);
}

enum class Function { Cosine, Sine, ArcTangentOfY, ArcTangentOfX };

// f of the argument; for the arc tangents the argument is y (x fixed) or x
// (y fixed) of atan2(y, x).
void evaluate(mpfr_t out, Function f, const Number& argument, const Number& other)
{
    mpfr_t a, b;
    mpfr_inits2(kPrecision, a, b, static_cast<mpfr_ptr>(nullptr));
    set(a, argument);
    set(b, other);
    switch (f) {
    case Function::Cosine:
        mpfr_cos(out, a, MPFR_RNDN);
        break;
    case Function::Sine:
        mpfr_sin(out, a, MPFR_RNDN);
        break;
    case Function::ArcTangentOfY:
        mpfr_atan2(out, a, b, MPFR_RNDN);
        break;
    case Function::ArcTangentOfX:
        mpfr_atan2(out, b, a, MPFR_RNDN);
        break;
    }
    mpfr_clears(a, b, static_cast<mpfr_ptr>(nullptr));
}

// The signed distance of v from the nearest rounding midpoint of 64-bit
// significands, in units of 2^-64 of its last bit (the round word's units),
// and the exponent of that last bit.
double midpointDistance(const mpfr_t v, long& unitExponent)
{
    mpfr_t s, whole;
    mpfr_inits2(kPrecision, s, whole, static_cast<mpfr_ptr>(nullptr));
    unitExponent = mpfr_get_exp(v) - 64; // v = 0.1... * 2^exp
    mpfr_abs(s, v, MPFR_RNDN);
    mpfr_mul_2si(s, s, -unitExponent, MPFR_RNDN); // in [2^63, 2^64)
    mpfr_floor(whole, s);
    mpfr_sub(s, s, whole, MPFR_RNDN);
    mpfr_sub_d(s, s, 0.5, MPFR_RNDN);
    mpfr_mul_2si(s, s, 64, MPFR_RNDN);
    const double d = mpfr_get_d(s, MPFR_RNDN);
    mpfr_clears(s, whole, static_cast<mpfr_ptr>(nullptr));
    return d;
}

// v / 2^unitExponent modulo 1, times 2^128.
u128 fraction128(const mpfr_t v, long unitExponent)
{
    mpfr_t s, whole;
    mpfr_inits2(kPrecision, s, whole, static_cast<mpfr_ptr>(nullptr));
    mpfr_mul_2si(s, v, -unitExponent, MPFR_RNDN);
    mpfr_floor(whole, s);
    mpfr_sub(s, s, whole, MPFR_RNDN); // in [0, 1)
    mpfr_mul_2si(s, s, 64, MPFR_RNDN);
    mpfr_floor(whole, s);
    const u64 high = mpfr_get_ui(whole, MPFR_RNDZ);
    mpfr_sub(s, s, whole, MPFR_RNDN);
    mpfr_mul_2si(s, s, 64, MPFR_RNDN);
    const u64 low = mpfr_get_ui(s, MPFR_RNDN);
    mpfr_clears(s, whole, static_cast<mpfr_ptr>(nullptr));
    return (static_cast<u128>(high) << 64) + low;
}

struct Found {
    Function f;
    Number argument, other;
    double distance; // in round-word units
};

std::string line(const Found& c)
{
    switch (c.f) {
    case Function::Cosine:
        return "cos   " + text(c.argument);
    case Function::Sine:
        return "sin   " + text(c.argument);
    case Function::ArcTangentOfY:
        return "atan2 " + text(c.argument) + " " + text(c.other);
    case Function::ArcTangentOfX:
        return "atan2 " + text(c.other) + " " + text(c.argument);
    }
    return {};
}

struct Range {
    const char* name;
    Function f;
    int lowestTop, highestTop; // the argument's leading bit is worth 2^top
    Number other;              // the fixed argument of atan2
};

// Runs of `count` consecutive significands from `start` at `exponent`:
// appends those within the doubt window. Returns false where a cubic does
// not follow the values closely enough or the result changes binade.
bool scanRun(const Range& r, u64 start, int exponent, u64 count, std::vector<Found>& found)
{
    mpfr_t v[5], d;
    for (auto& x : v)
        mpfr_init2(x, kPrecision);
    mpfr_init2(d, kPrecision);
    for (int k = 0; k < 5; ++k)
        evaluate(v[k], r.f, {false, start + static_cast<u64>(k), exponent}, r.other);
    mpfr_t last;
    mpfr_init2(last, kPrecision);
    evaluate(last, r.f, {false, start + count - 1, exponent}, r.other);
    bool ok = mpfr_get_exp(v[0]) == mpfr_get_exp(last) && mpfr_sgn(v[0]) == mpfr_sgn(last) && !mpfr_zero_p(v[0]);
    long unit = 0;
    if (ok) {
        midpointDistance(v[0], unit);
        // Forward differences, in place: v[k] becomes the k-th difference at 0.
        for (int k = 1; k < 5; ++k)
            for (int j = 4; j >= k; --j)
                mpfr_sub(v[j], v[j], v[j - 1], MPFR_RNDN);
        // The fourth difference times C(count, 4) bounds what the cubic misses.
        mpfr_abs(d, v[4], MPFR_RNDN);
        mpfr_mul_2si(d, d, -unit, MPFR_RNDN);
        const double c = static_cast<double>(count);
        ok = mpfr_get_d(d, MPFR_RNDU) * (c * c * c * c / 24) < 0x1p-44;
    }
    if (ok) {
        u128 D0 = fraction128(v[0], unit), D1 = fraction128(v[1], unit), D2 = fraction128(v[2], unit),
             D3 = fraction128(v[3], unit);
        // The closest in the run, if within a little more than the window;
        // MPFR then decides. (Where the values move slowly, a whole run can
        // lie in the window: one from each run is enough.)
        constexpr u128 half = static_cast<u128>(1) << 127, screen = static_cast<u128>(1) << 98;
        u128 closest = 2 * screen + 1;
        u64 at = 0;
        for (u64 i = 0; i < count; ++i) {
            const u128 offset = D0 - (half - screen);
            if (offset <= 2 * screen) {
                const u128 distance = offset >= screen ? offset - screen : screen - offset;
                if (distance < closest) {
                    closest = distance;
                    at = i;
                }
            }
            D0 += D1;
            D1 += D2;
            D2 += D3;
        }
        if (closest <= screen) {
            const Number a{false, start + at, exponent};
            mpfr_t exact;
            mpfr_init2(exact, kPrecision);
            evaluate(exact, r.f, a, r.other);
            long u = 0;
            const double distance = midpointDistance(exact, u);
            if (std::fabs(distance) <= 0x1p32 && u == unit)
                found.push_back({r.f, a, r.other, distance});
            mpfr_clear(exact);
        }
    }
    for (auto& x : v)
        mpfr_clear(x);
    mpfr_clears(d, last, static_cast<mpfr_ptr>(nullptr));
    return ok;
}

// Searches a range until `wanted` arguments in the doubt window are found.
std::vector<Found> searchRange(const Range& r, int wanted, Random& random, u64& scanned)
{
    std::vector<Found> found;
    while (static_cast<int>(found.size()) < wanted) {
        const int top = random.between(r.lowestTop, r.highestTop);
        const int exponent = top - 63;
        u64 count = u64{1} << 20;
        const u64 start = (u64{1} << 63) | (random.next() >> 1);
        if (start > ~u64{0} - count)
            continue;
        while (count >= 64 && !scanRun(r, start, exponent, count, found))
            count /= 4;
        if (count >= 64)
            scanned += count;
    }
    return found;
}

// The reduction: the closest approach to a multiple of pi/2 at each exponent.
struct Approach {
    Number x;
    double log2Distance; // of |f|, x = (q + f) pi/2
};

std::vector<Approach> closestToHalfPiMultiples()
{
    mpfr_t twoOverPi, t, whole, f;
    const int bits = kHighestExponent + 64 + 512;
    mpfr_inits2(bits, twoOverPi, t, whole, f, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(t, MPFR_RNDN);
    mpfr_ui_div(twoOverPi, 2, t, MPFR_RNDN);
    mpz_t a, b, q0, q1, quotient, rest, scale;
    mpz_inits(a, b, q0, q1, quotient, rest, scale, nullptr);
    std::vector<Approach> all;
    constexpr int fractionBits = 320;
    for (int e = -64 - 63; e <= kHighestExponent; ++e) {
        // alpha = frac(2^e * 2/pi) as a / 2^fractionBits.
        mpfr_mul_2si(t, twoOverPi, e, MPFR_RNDN);
        mpfr_frac(t, t, MPFR_RNDN);
        mpfr_mul_2si(t, t, fractionBits, MPFR_RNDN);
        mpfr_get_z(a, t, MPFR_RNDN);
        mpz_set_ui(b, 1);
        mpz_mul_2exp(b, b, fractionBits);
        // Convergents p/q of a/b; keep the last q below 2^64.
        mpz_set_ui(q0, 0);
        mpz_set_ui(q1, 1);
        u64 best = 1;
        // a/b = [0; c1, c2, ...]: swap so the loop starts at c0 = 0.
        while (mpz_sgn(a) != 0) {
            mpz_fdiv_qr(quotient, rest, b, a); // next partial quotient of b/a
            // q_new = c q1 + q0
            mpz_mul(scale, quotient, q1);
            mpz_add(scale, scale, q0);
            if (mpz_sizeinbase(scale, 2) > 64)
                break;
            mpz_set(q0, q1);
            mpz_set(q1, scale);
            best = mpz_get_ui(q1);
            mpz_set(b, a);
            mpz_set(a, rest);
        }
        // |f| = distance of best * 2^e * 2/pi from the nearest integer.
        mpfr_mul_ui(f, twoOverPi, best, MPFR_RNDN);
        mpfr_mul_2si(f, f, e, MPFR_RNDN);
        mpfr_round(whole, f);
        mpfr_sub(f, f, whole, MPFR_RNDN);
        mpfr_abs(f, f, MPFR_RNDN);
        const int shift = std::countl_zero(best);
        const Number x{false, best << shift, e - shift};
        if (x.exponent < -64 || mpfr_zero_p(f))
            continue;
        long ex = 0;
        const double m = mpfr_get_d_2exp(&ex, f, MPFR_RNDN);
        all.push_back({x, std::log2(m) + static_cast<double>(ex)});
    }
    mpz_clears(a, b, q0, q1, quotient, rest, scale, nullptr);
    mpfr_clears(twoOverPi, t, whole, f, static_cast<mpfr_ptr>(nullptr));
    std::sort(all.begin(), all.end(), [](const Approach& l, const Approach& r) {
        return l.log2Distance != r.log2Distance ? l.log2Distance < r.log2Distance
                                                : l.x.exponent < r.x.exponent; // an even q returns one exponent on
    });
    all.erase(std::unique(all.begin(), all.end(),
                          [](const Approach& l, const Approach& r) {
                              return l.x.significand == r.x.significand && l.x.exponent == r.x.exponent;
                          }),
              all.end());
    return all;
}

// log2 |f| for x = (q + f) pi/2.
double log2ReducedFraction(const Number& x)
{
    mpfr_t t, whole;
    mpfr_inits2(x.exponent + 64 + 512, t, whole, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(whole, MPFR_RNDN);
    mpfr_ui_div(t, 2, whole, MPFR_RNDN);
    mpfr_mul_ui(t, t, x.significand, MPFR_RNDN);
    mpfr_mul_2si(t, t, x.exponent, MPFR_RNDN);
    mpfr_round(whole, t);
    mpfr_sub(t, t, whole, MPFR_RNDN);
    long e = 0;
    const double m = mpfr_get_d_2exp(&e, t, MPFR_RNDN);
    mpfr_clears(t, whole, static_cast<mpfr_ptr>(nullptr));
    return std::log2(std::fabs(m)) + static_cast<double>(e);
}

} // namespace

int main(int argc, char** argv)
{
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 3;
    const int onlyRange = argc > 2 ? std::atoi(argv[2]) : -1; // for trying one range: its place, from 0
    std::printf("# The hardest arguments of cosine, sine and arc tangent, written by\n"
                "# tests/reference/elementary_hard_cases.cpp (MPFR); the elementary tests check\n"
                "# every line against MPFR. A line: the function, its arguments as\n"
                "# sign 0x<significand>p<exponent> (significand * 2^exponent), and what the\n"
                "# line stands for:\n"
                "#   reduction  an argument closest to a multiple of pi/2\n"
                "#   retry      a result within 2^-32 of its last bit from a rounding\n"
                "#              midpoint: only a wider precision may round it\n"
                "#   special    a value the rules fix, or one at the end of the range\n"
                "#   overflow / underflow  an argument or result outside the x87 range: the fault\n"
                "# After '#': how close (log2 of the distance), and where.\n\n");

    std::printf("# The reduction: closest to a multiple of pi/2 over every exponent, x = (q + f) pi/2;\n"
                "# one line per significand (2x, 4x, ... lie twice, four times, ... as far).\n");
    const std::vector<Approach> approaches = onlyRange >= 0 ? std::vector<Approach>{} : closestToHalfPiMultiples();
    std::vector<u64> listed;
    for (const Approach& a : approaches) {
        if (listed.size() == 4)
            break;
        if (std::find(listed.begin(), listed.end(), a.x.significand) != listed.end())
            continue;
        listed.push_back(a.x.significand);
        for (const char* f : {"cos  ", "sin  "})
            std::printf("%s %s  reduction  # |f| = 2^%.2f\n", f, text(a.x).c_str(), a.log2Distance);
        std::fprintf(stderr, "reduction: %s, |f| = 2^%.2f\n", text(a.x).c_str(), a.log2Distance);
    }
    // Named elsewhere among the three closest; the search above finds four
    // closer ones.
    const Number cited{false, 0xB204C34CDDBDCF2Cu, 12574};
    if (onlyRange < 0)
        for (const char* f : {"cos  ", "sin  "})
            std::printf("%s %s  reduction  # |f| = 2^%.2f, named elsewhere among the three closest\n", f,
                        text(cited).c_str(), log2ReducedFraction(cited));
    std::fflush(stdout);

    const Number one{false, u64{1} << 63, -63}, minusOne{true, u64{1} << 63, -63};
    const Number oneAndAHalf{false, 0xC000000000000000u, -63};
    // clang-format off
    const Range ranges[] = {
        {"cos, |x| in [2^-16, 2^-8) (no reduction, 1 - x^2/2)", Function::Cosine, -16, -9, {}},
        {"cos, |x| in [2^-8, 1/2) (no reduction)",           Function::Cosine, -8, -2, {}},
        {"cos, |x| in [1/2, 2) (quadrants 0 and 1)",         Function::Cosine, -1, 0, {}},
        {"cos, |x| in [2, 2^10) (reduced)",                  Function::Cosine, 1, 9, {}},
        {"cos, |x| in [2^10, 2^24) (reduced)",               Function::Cosine, 10, 23, {}},
        {"sin, |x| in [2^-16, 2^-8) (no reduction, x - x^3/6)", Function::Sine, -16, -9, {}},
        {"sin, |x| in [2^-8, 1/2) (no reduction)",           Function::Sine, -8, -2, {}},
        {"sin, |x| in [1/2, 2) (quadrants 0 and 1)",         Function::Sine, -1, 0, {}},
        {"sin, |x| in [2, 2^10) (reduced)",                  Function::Sine, 1, 9, {}},
        {"sin, |x| in [2^10, 2^24) (reduced)",               Function::Sine, 10, 23, {}},
        {"atan2(y, 1), y in [2^-16, 1/128) (series alone)",  Function::ArcTangentOfY, -16, -8, one},
        {"atan2(y, 1), y in [1/128, 1) (table and series)",  Function::ArcTangentOfY, -7, -1, one},
        {"atan2(y, 1), y above 1 (pi/2 - atan(1/y))",        Function::ArcTangentOfY, 0, 20, one},
        {"atan2(y, -1), y in [1/128, 1) (pi - atan y)",      Function::ArcTangentOfY, -7, -1, minusOne},
        {"atan2(1.5, x), x in [1/2, 64) (a quotient first)", Function::ArcTangentOfX, -1, 5, oneAndAHalf},
    };
    // clang-format on
    for (const Range& r : ranges) {
        if (onlyRange >= 0 && &r != &ranges[onlyRange])
            continue;
        u64 scanned = 0;
        Random random{0x7E57u + static_cast<u64>(&r - ranges)}; // each range on its own
        std::vector<Found> found = searchRange(r, wanted, random, scanned);
        std::sort(found.begin(), found.end(),
                  [](const Found& a, const Found& b) { return std::fabs(a.distance) < std::fabs(b.distance); });
        std::printf("\n# %s\n", r.name);
        for (const Found& c : found)
            std::printf("%s  retry  # 2^%.2f %s the midpoint\n", line(c).c_str(), std::log2(std::fabs(c.distance)) - 64,
                        c.distance < 0 ? "below" : "above");
        std::fprintf(stderr, "%s: %zu in %llu arguments\n", r.name, found.size(),
                     static_cast<unsigned long long>(scanned));
        std::fflush(stdout);
    }

    std::printf("\n# cos(k 2^-32), k odd: 1 - (k^2/2) 2^-64 is a midpoint, the next term k^4/24 2^-128 above it.\n");
    for (u64 k : {1u, 3u, 5u, 7u, 9u, 11u}) {
        const int shift = std::countl_zero(k);
        const Number x{false, k << shift, -32 - shift};
        mpfr_t v;
        mpfr_init2(v, kPrecision);
        evaluate(v, Function::Cosine, x, {});
        long unit = 0;
        const double distance = midpointDistance(v, unit);
        std::printf("cos   %s  retry  # 2^%.2f %s the midpoint\n", text(x).c_str(), std::log2(std::fabs(distance)) - 64,
                    distance < 0 ? "below" : "above");
        mpfr_clear(v);
    }

    std::printf("\n# Special values and the ends of the range.\n"
                "cos   +0x0000000000000000p+0  special  # 1\n"
                "cos   -0x0000000000000000p+0  special  # 1\n"
                "sin   +0x0000000000000000p+0  special  # +0\n"
                "sin   -0x0000000000000000p+0  special  # -0\n"
                "cos   +0x8000000000000000p-16445  special  # the smallest x87 number: 1\n"
                "sin   -0x8000000000000000p-16445  special  # the smallest x87 number: itself\n"
                "cos   +0xFFFFFFFFFFFFFFFFp+16320  special  # the largest x87 number\n"
                "sin   -0xFFFFFFFFFFFFFFFFp+16320  special  # the largest x87 number\n"
                "cos   +0xC90FDAA22168C235p-62  special  # pi rounded: -1 and a little\n"
                "sin   +0xC90FDAA22168C235p-62  special  # pi rounded: minus its error, about -2^-64.1\n"
                "cos   +0xC90FDAA22168C235p-63  special  # pi/2 rounded\n"
                "atan2 +0x0000000000000000p+0 +0x8000000000000000p-63  special  # +0\n"
                "atan2 -0x0000000000000000p+0 +0x8000000000000000p-63  special  # -0\n"
                "atan2 +0x0000000000000000p+0 -0x8000000000000000p-63  special  # +pi\n"
                "atan2 -0x0000000000000000p+0 -0x0000000000000000p+0  special  # -pi\n"
                "atan2 +0x8000000000000000p-63 +0x0000000000000000p+0  special  # +pi/2\n"
                "atan2 -0x8000000000000000p-63 -0x0000000000000000p+0  special  # -pi/2\n"
                "atan2 +0x8000000000000000p-63 +0x8000000000000000p-63  special  # pi/4\n"
                "atan2 -0x8000000000000000p-63 -0x8000000000000000p-63  special  # -3pi/4\n"
                "atan2 +0xFFFFFFFFFFFFFFFFp+16320 +0x8000000000000000p-16445  special  # pi/2 from the two ends\n"
                "atan2 +0x8000000000000000p-16445 -0xFFFFFFFFFFFFFFFFp+16320  special  # pi from the two ends\n"
                "cos   +0xC000000000000001p+20000  overflow  # past the x87 range\n"
                "sin   +0x8000000000000000p-16446  underflow  # below the x87 range\n"
                "atan2 +0x8000000000000000p-16445 +0xFFFFFFFFFFFFFFFFp+16320  underflow  # 2^-32765\n");
    return 0;
}
