// What a click on a page's "Bereken" button does, written once over a page
// description and the few operations the window supplies.
#pragma once

#include "arithmetic/extended.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tolvana {

inline constexpr std::size_t kMaxFields = 6;

// Working values of a click, in the page's reading order.
using WorkingValues = std::span<const double>;
using Formula = Extended (*)(WorkingValues);

struct SolveFor {
    std::string_view button; // object name of the solve-for button
    std::size_t target;      // index of its field in reading order
    Formula formula;
};

struct Page {
    std::string_view caption;
    std::span<const std::string_view> fields; // object names, reading order
    std::span<const SolveFor> solveFor;       // testing order
};

inline constexpr std::string_view kTooManyBlankFieldsText = "Er zijn teveel velden leeg gelaten, vul deze alsnog in.";

// The window's side of a click. Field texts are UTF-8.
class PageWindow {
  public:
    virtual ~PageWindow() = default;
    virtual std::string fieldText(std::string_view field) const = 0;
    virtual void replaceFieldText(std::string_view field, const std::string& text) = 0;
    virtual bool isChecked(std::string_view button) const = 0;
    // Blocks until the user has closed the box.
    virtual void showTooManyBlankFields() = 0;
};

enum class Outcome { TooManyBlankFields, ConversionError, FloatingPointFault, Computed, NothingToDo };

// Runs one click. A conversion error or a floating-point fault is thrown as
// Failure before any text is replaced; otherwise returns TooManyBlankFields,
// Computed or NothingToDo.
Outcome runClick(const Page& page, PageWindow& window, std::string_view separator);

// The same click with its failure caught: one of the five outcomes, and for
// a failure its message (without the report's full stop).
struct ClickResult {
    Outcome outcome;
    std::string message;
};
ClickResult click(const Page& page, PageWindow& window, std::string_view separator);

} // namespace tolvana
