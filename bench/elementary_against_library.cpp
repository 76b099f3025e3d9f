// How often the C library's long double cosine, sine and arc tangent differ
// in the last bit from the correctly rounded values the formulas use, over
// the arguments the formulas give them. A measurement for the x87 build,
// not a test: the C library is allowed its last-bit errors.
//
//   elementary_against_library [count]    (default 1,000,000 per row)
#include "arithmetic/extended.h"
#include "operand_patterns.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using tolvana::unpack;
using tolvana::testing::same;

// A uniform double in [low, high) from 53 random bits.
double uniform(tolvana::testing::Random& random, double low, double high)
{
    return low + (high - low) * std::ldexp(static_cast<double>(random.next() >> 11), -53);
}

} // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    tolvana::testing::Random random(2024);
    long cosDiffer = 0, sinDiffer = 0, acosDiffer = 0, asinDiffer = 0;
    const long double storedPi = 3.14159265358979;
    for (long i = 0; i < count; ++i) {
        // A timing of 0 to 360 degrees turned into radians as the formulas do.
        const long double theta = (-0.5L * uniform(random, 0, 360) + 180) * (storedPi / 180);
        cosDiffer += !same(unpack(cosl(theta)), tolvana::elementary::cosine(unpack(theta)));
        // A port-map width over the bore.
        const long double q = static_cast<long double>(uniform(random, 0, 80)) / uniform(random, 30, 80);
        sinDiffer += !same(unpack(sinl(q)), tolvana::elementary::sine(unpack(q)));
        // The arc cosine and arc sine of x in [-1, 1], through atan2 as the formulas take them.
        const long double x = uniform(random, -1, 1), root = std::sqrt(1 - x * x);
        acosDiffer += !same(unpack(atan2l(root, x)), tolvana::elementary::arcTangent2(unpack(root), unpack(x)));
        asinDiffer += !same(unpack(atan2l(x, root)), tolvana::elementary::arcTangent2(unpack(x), unpack(root)));
    }
    auto row = [count](const char* name, long differ) {
        std::printf("%-34s %9ld of %ld differ (%.3f %%)\n", name, differ, count, 100.0 * differ / count);
    };
    row("cosl(timing in radians)", cosDiffer);
    row("sinl(map width / bore)", sinDiffer);
    row("atan2l(sqrt(1 - x^2), x)", acosDiffer);
    row("atan2l(x, sqrt(1 - x^2))", asinDiffer);
}
