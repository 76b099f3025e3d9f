// libFuzzer target over the decimal reader and writer, for both separators.
// The first byte chooses: bit 0 the separator (, or .), bit 1 whether the
// rest is a text to read or the 8 bytes of a double to write.
// Every text the writer produces must read back, as decimal text under the
// same separator, to the number it shows (above 1.797693134862315E308 the
// number it shows lies beyond the double range, and reads as too large);
// short texts must read as the slow reference reads them.
#include "decimal/decimal_text.h"
#include "reference/reference_conversions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void writtenReadsBack(double value, const std::string& separator)
{
    const std::string text = tolvana::writeResultPattern(value, separator);
    if (text.empty()) {
        if (!(std::fabs(value) < 0.001))
            std::abort();
        return;
    }
    const auto fast = tolvana::readDecimalText(text, separator);
    const auto slow = reference::readDecimalText(text, separator);
    // At the very top of the range the 15 digits of general notation can
    // round past the largest double: that text reads as too large.
    if (fast.status == tolvana::DecimalValue::Status::TooLarge && slow.status == reference::Read::Status::TooLarge &&
        std::fabs(value) > 1.797693134862315e308)
        return;
    if (fast.status != tolvana::DecimalValue::Status::Number || slow.status != reference::Read::Status::Number)
        std::abort();
    if (std::bit_cast<std::uint64_t>(fast.value) != std::bit_cast<std::uint64_t>(slow.value))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string separator = (data[0] & 1) ? "." : ",";
    if (data[0] & 2) {
        if (size < 9)
            return 0;
        double value;
        std::memcpy(&value, data + 1, sizeof value);
        if (std::isfinite(value))
            writtenReadsBack(value, separator);
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto fast = tolvana::readDecimalText(text, separator);
    if (text.size() <= 400) {
        const auto slow = reference::readDecimalText(text, separator);
        if (static_cast<int>(fast.status) != static_cast<int>(slow.status))
            std::abort();
        if (slow.status == reference::Read::Status::Number &&
            std::bit_cast<std::uint64_t>(fast.value) != std::bit_cast<std::uint64_t>(slow.value))
            std::abort();
    }
    if (fast.status == tolvana::DecimalValue::Status::Number)
        writtenReadsBack(fast.value, separator);
    return 0;
}
