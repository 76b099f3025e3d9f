#include "form/axis.h"

#include <algorithm>
#include <cmath>

namespace tolvana::form {

Ticks niceTicks(double low, double high, int count)
{
    const double span = std::max(high - low, 1e-9);
    const double rough = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    // 2,5 times a power of ten takes one decimal more than the power itself.
    const int decimals =
        std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)) + (step / power == 2.5 ? 1 : 0));
    return {std::floor(low / step) * step, std::max(std::ceil(high / step) * step, step), step, decimals};
}

json::Json tickList(const Outputs& out, const Ticks& t, bool crank)
{
    json::Json list = json::Json::array();
    const int count = static_cast<int>(std::lround((t.high - t.low) / t.step));
    for (int i = 0; i <= count; ++i) {
        const double value = t.low + i * t.step;
        const double shown = crank ? std::fmod(std::fmod(value, 360.0) + 360.0, 360.0) : value;
        list.push(json::Json::object().set("value", value).set("text", out.text(shown, fixed(t.decimals), "")));
    }
    return list;
}

} // namespace tolvana::form
