/*
 * Turns each kind of fault into a thrown Failure with fixed or input-quoting text, and punctuates
 * a message for the report.
 */
#include "arithmetic/failure.h"

#include <utility>

namespace tolvana {

Failure::Failure(FailureKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

void raiseFault(FailureKind kind)
{
    switch (kind) {
    case FailureKind::InvalidOperation:
        throw Failure(kind, "Invalid floating point operation");
    case FailureKind::DivisionByZero:
        throw Failure(kind, "Floating point division by zero");
    case FailureKind::Overflow:
        throw Failure(kind, "Floating point overflow");
    case FailureKind::Underflow:
        throw Failure(kind, "Floating point underflow");
    case FailureKind::Conversion:
        break;
    }
    // Also reached by a value outside the enumeration, so the function never returns, as
    // [[noreturn]] requires.
    throw Failure(FailureKind::Conversion, "Invalid conversion");
}

void raiseConversionError(std::string_view text)
{
    std::string message;
    // The opening quote and the 37-character tail add 38, so 40 spare avoids regrowth.
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw Failure(FailureKind::Conversion, std::move(message));
}

std::string failureReportText(std::string_view message)
{
    std::string text(message);
    // Compared unsigned, so bytes from 0x80 up sort after '.' even where char is signed; back()
    // needs the emptiness test first.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

} // namespace tolvana
