#include "cylinder/squish.h"

#include "arithmetic/extended.h"

#include <algorithm>
#include <cstddef>

namespace tolvana::head {
namespace {

// Pi rounded once to the extended format: the arc tangent of (+0, -1).
Extended truePi()
{
    static const Extended pi = arcTangent2(Extended{0}, Extended{-1});
    return pi;
}

Extended magnitude(Extended x) { return x < 0 ? -x : x; }

// The piston's travel below top dead centre and its first two derivatives
// with respect to the crank angle phi (radians from top dead centre):
//   x    = 2 r sin^2(phi/2) + r^2 sin^2 phi / (L + w),  w = sqrt(L^2 - r^2 sin^2 phi)
//   x'   = r sin phi (1 + r cos phi / w)
//   x''  = r cos phi + r^2 (cos^2 phi - sin^2 phi) / w + r^4 sin^2 phi cos^2 phi / w^3
// (w' = -r^2 sin phi cos phi / w). x is written without a difference of
// nearly equal terms, so c + x keeps its relative precision at top dead centre.
struct Travel {
    Extended x, dx, ddx; // mm, mm/rad, mm/rad^2
};

// The squish model of one engine and head: the constants of
//   u = A_sq V_bowl N x' / (30000 d_b V (c + x))   (squish.h), in extended precision.
class Model {
  public:
    Model(const Engine& e, const Head& h)
        : r_(Extended{e.stroke} * 0.5), rod_(e.rod), c_(h.clearance), bowlDiameter_(h.bowlDiameter), rpm_(e.rpm)
    {
        const Extended quarterPi = truePi() * 0.25, bore = e.bore;
        area_ = quarterPi * (bore * bore);
        bandArea_ = quarterPi * ((bore - bowlDiameter_) * (bore + bowlDiameter_));
        bowl_ = Extended{h.chamberVolume} * 1000 - area_ * c_;
        degree_ = truePi() / 180;
    }

    Extended velocity(double theta) const
    {
        const Travel t = travel(theta);
        const Extended band = c_ + t.x, volume = bowl_ + area_ * band;
        return divide(((bandArea_ * bowl_) * rpm_) * t.dx, ((bowlDiameter_ * 30000) * volume) * band);
    }

    // A positive multiple of du/dtheta. With x' / (V (c + x)) the part of u
    // that moves, V' = A x' and (c + x)' = x', its derivative in phi is
    //   [x'' V (c + x) - x'^2 (A (c + x) + V)] / (V (c + x))^2;
    // phi runs against theta from bottom dead centre on.
    Extended slope(double theta) const
    {
        const Travel t = travel(theta);
        const Extended band = c_ + t.x, volume = bowl_ + area_ * band;
        const Extended rising = t.ddx * volume * band - t.dx * t.dx * (area_ * band + volume);
        return theta >= 180 ? -rising : rising;
    }

  private:
    Travel travel(double theta) const
    {
        // The crank angle from top dead centre, either side, and its sine and
        // cosine from the nearer dead centre, so that both are exact there
        // (the differences of doubles are exact: Sterbenz).
        const double fromTop = theta >= 180 ? 360 - theta : theta;
        const bool nearerBottom = fromTop > 90;
        const Extended fromDeadCentre = Extended{nearerBottom ? 180 - fromTop : fromTop} * degree_;
        const Extended s = sine(fromDeadCentre);
        const Extended c = nearerBottom ? -cosine(fromDeadCentre) : cosine(fromDeadCentre);
        const Extended half = sine(Extended{fromTop} * degree_ * 0.5);
        const Extended rs = r_ * s, rc = r_ * c;
        const Extended w = squareRoot(rod_ * rod_ - rs * rs);
        const Extended x = (r_ * 2) * (half * half) + divide(rs * rs, rod_ + w);
        const Extended dx = rs * (1 + divide(rc, w));
        const Extended ddx = rc + divide(rc * rc - rs * rs, w) + divide((rs * rs) * (rc * rc), (w * w) * w);
        return {x, dx, ddx};
    }

    Extended r_, rod_, c_, bowlDiameter_, rpm_;
    Extended area_, bandArea_, bowl_, degree_;
};

} // namespace

double bandWidth(double bore, double bowlDiameter) { return store((Extended{bore} - bowlDiameter) * 0.5); }

double bowlDiameter(double bore, double bandWidth) { return store(Extended{bore} - Extended{bandWidth} * 2); }

BandFigures bandFigures(double bore, const Head& head)
{
    const Extended b = bore, d = head.bowlDiameter, quarterPi = truePi() * 0.25;
    const Extended area = quarterPi * (b * b);
    const Extended ring = (b - d) * (b + d); // B^2 - d_b^2 without losing the band when d_b nears B
    const Extended bandVolume = area * head.clearance / 1000;
    return {store(area), store(quarterPi * ring), store(divide(ring, b * b)), store(bandVolume),
            store(Extended{head.chamberVolume} - bandVolume)};
}

double squishVelocity(const Engine& engine, const Head& head, double theta)
{
    return store(Model(engine, head).velocity(theta));
}

Squish squish(const Engine& engine, const Head& head, double exhaustTiming)
{
    const double closes = 180 + exhaustTiming / 2;
    if (!(closes < 360))
        return {{360, 0}, {{360, 0}}};
    const Model model(engine, head);

    Squish result{};
    std::vector<Extended> velocities;
    constexpr int n = kSquishCurvePoints;
    for (int k = 0; k < n; ++k) {
        const double theta = k == n - 1 ? 360 : closes + (360 - closes) * k / (n - 1);
        velocities.push_back(model.velocity(theta));
        result.curve.push_back({theta, store(velocities.back())});
    }

    // The fastest point of the curve; the peak lies within a step of it, on
    // the side the slope there points to.
    const auto i =
        static_cast<std::size_t>(std::max_element(velocities.begin(), velocities.end()) - velocities.begin());
    double lo = result.curve[i].angle, hi = lo;
    if (model.slope(lo) > 0)
        hi = result.curve[std::min(i + 1, velocities.size() - 1)].angle;
    else if (i > 0)
        lo = result.curve[i - 1].angle;
    // Halving: the slope above 0 at lo, not at hi, until they are adjacent doubles.
    Extended slopeLo = model.slope(lo), slopeHi = model.slope(hi);
    for (;;) {
        const double middle = lo + (hi - lo) / 2;
        if (!(middle > lo && middle < hi))
            break;
        const Extended s = model.slope(middle);
        (s > 0 ? lo : hi) = middle;
        (s > 0 ? slopeLo : slopeHi) = s;
    }
    const double angle = magnitude(slopeLo) < magnitude(slopeHi) ? lo : hi;
    result.peak = {angle, store(model.velocity(angle))};

    const auto at = std::lower_bound(result.curve.begin(), result.curve.end(), angle,
                                     [](const SquishPoint& p, double a) { return p.angle < a; });
    if (at != result.curve.end() && at->angle == angle)
        *at = result.peak;
    else
        result.curve.insert(at, result.peak);
    return result;
}

} // namespace tolvana::head
