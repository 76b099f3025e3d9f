/*
 * Integrates a function over [a, b] by cutting the range at the breakpoints, substituting a smooth
 * variable u in [0, 1] on each piece, and summing a Gauss-Kronrod estimate per interval. The
 * intervals of all pieces share one heap ordered by estimated error, so each halving goes where
 * the error is largest, whichever piece that is. The loop ends on the tolerance or on a fixed
 * number of halvings.
 */
#include "cylinder/quadrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tolvana::timearea {
namespace {

// Nodes and weights of the 7-point Gauss and 15-point Kronrod rules on [-1, 1].
constexpr std::array<double, 8> kNodes{0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                       0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                       0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                       0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
// Same order as kNodes: entries 0 to 6 each weight a pair of nodes at plus and minus, entry 7 the
// centre alone.
constexpr std::array<double, 8> kKronrod{0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                                         0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                                         0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                                         0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// Gauss weights for the nodes of odd index above (1, 3, 5) and the centre.
constexpr std::array<double, 4> kGauss{0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                       0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Interval {
    // Index into the sorted ends; u0 and u1 are in the mapped variable, not in t.
    std::size_t piece;
    double u0, u1;
    double kronrod, difference;
};

} // namespace

double integrate(const std::function<double(double)>& f, double a, double b, std::span<const double> breakpoints)
{
    // Written negated so that a NaN limit also gives 0, as an empty or reversed range does.
    if (!(b > a))
        return 0;
    std::vector<double> ends{a};
    for (double t : breakpoints)
        if (t > a && t < b)
            ends.push_back(t);
    ends.push_back(b);
    std::sort(ends.begin(), ends.end());
    // Breakpoints may come unsorted and repeated; without this a repeat would make a piece of zero
    // width.
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

    // The integrand in u on piece i: f(t(u)) t'(u).
    auto mapped = [&](std::size_t i, double u) {
        const double p = ends[i], width = ends[i + 1] - ends[i];
        const double t = p + width * u * u * (3 - 2 * u);
        // Rounding can carry t just past the piece's end, where f may follow another branch; the
        // min holds it inside.
        return f(std::min(t, ends[i + 1])) * width * 6 * u * (1 - u);
    };
    auto rule = [&](std::size_t piece, double u0, double u1) {
        const double centre = (u0 + u1) / 2, half = (u1 - u0) / 2;
        const double fc = mapped(piece, centre);
        double kronrod = kKronrod[7] * fc, gauss = kGauss[3] * fc;
        for (std::size_t j = 0; j < 7; ++j) {
            const double sum = mapped(piece, centre - half * kNodes[j]) + mapped(piece, centre + half * kNodes[j]);
            kronrod += kKronrod[j] * sum;
            // The Gauss nodes are among the Kronrod ones, so 15 evaluations serve both rules: j =
            // 1, 3, 5 take kGauss[0], [1], [2].
            if (j % 2 == 1)
                gauss += kGauss[j / 2] * sum;
        }
        return Interval{piece, u0, u1, kronrod * half, std::abs((kronrod - gauss) * half)};
    };

    std::vector<Interval> intervals;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i)
        intervals.push_back(rule(i, 0, 1));
    auto byDifference = [](const Interval& x, const Interval& y) { return x.difference < y.difference; };
    std::make_heap(intervals.begin(), intervals.end(), byDifference);
    constexpr int kMostHalvings = 4000;
    for (int halving = 0;; ++halving) {
        // Summed afresh each round, so no rounding builds up from subtracting replaced intervals.
        double total = 0, difference = 0;
        for (const Interval& interval : intervals) {
            total += interval.kronrod;
            difference += interval.difference;
        }
        // At the cap the sum is returned even if the tolerance is not met.
        if (difference <= kRelativeTolerance * std::abs(total) || difference < 1e-300 || halving == kMostHalvings)
            return total;
        std::pop_heap(intervals.begin(), intervals.end(), byDifference);
        // A copy, since pop_back destroys the element.
        const Interval worst = intervals.back();
        intervals.pop_back();
        // Halved in u, not t: on a piece [10, 20], u = 0.25 is t = 11.5625.
        const double middle = (worst.u0 + worst.u1) / 2;
        for (const Interval& half : {rule(worst.piece, worst.u0, middle), rule(worst.piece, middle, worst.u1)}) {
            intervals.push_back(half);
            std::push_heap(intervals.begin(), intervals.end(), byDifference);
        }
    }
}

} // namespace tolvana::timearea
