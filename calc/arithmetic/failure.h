// Failures that end a click: a text that is no number, or a floating-point
// fault in a formula. They are thrown and caught where the click handler is
// entered; nothing in between catches them.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tolvana {

// Underflow arises only where a value would leave the x87 range below, which
// no formula comes near; it is there so that the portable type never gives
// a value the hardware would not.
enum class FailureKind { Conversion, InvalidOperation, DivisionByZero, Overflow, Underflow };

class Failure : public std::exception {
  public:
    Failure(FailureKind kind, std::string message);
    FailureKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    FailureKind kind_;
    std::string message_;
};

// The floating-point faults, with their English messages.
[[noreturn]] void raiseFault(FailureKind kind);

// "'12,5a' is not a valid floating point value": the text exactly as read.
[[noreturn]] void raiseConversionError(std::string_view text);

// The text of the failure report: the message, with a full stop appended when
// its last character sorts after the full stop ("abc" -> "abc.", "x!" -> "x!").
std::string failureReportText(std::string_view message);

} // namespace tolvana
