#include "click/click.h"

#include "decimal/decimal_text.h"
#include "decimal/field_value.h"

#include <array>
#include <utility>
#include <vector>

namespace tolvana {

Outcome runClick(const Page& page, PageWindow& window, std::string_view separator)
{
    // Formulas run rounding to nearest at the full extended precision;
    // faults are tested at their steps.
    const ExtendedEnvironment environment;

    std::array<double, kMaxFields> values{};
    const std::size_t count = page.fields.size() < kMaxFields ? page.fields.size() : kMaxFields;
    int blankFields = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> value = readFieldValue(window.fieldText(page.fields[i]), separator);
        if (value)
            values[i] = *value;
        else
            ++blankFields;
    }
    if (blankFields >= 2) {
        window.showTooManyBlankFields();
        return Outcome::TooManyBlankFields;
    }

    // Texts are replaced only once every checked formula has succeeded, so a
    // failed click leaves every field as it was.
    std::vector<std::pair<std::string_view, std::string>> results;
    for (const SolveFor& solve : page.solveFor) {
        if (!window.isChecked(solve.button))
            continue;
        values[solve.target] = store(solve.formula(WorkingValues(values.data(), count)));
        results.emplace_back(page.fields[solve.target], writeResultPattern(values[solve.target], separator));
    }
    for (const auto& [field, text] : results)
        window.replaceFieldText(field, text);
    return results.empty() ? Outcome::NothingToDo : Outcome::Computed;
}

ClickResult click(const Page& page, PageWindow& window, std::string_view separator)
{
    try {
        return {runClick(page, window, separator), {}};
    } catch (const Failure& failure) {
        const Outcome outcome =
            failure.kind() == FailureKind::Conversion ? Outcome::ConversionError : Outcome::FloatingPointFault;
        return {outcome, failure.message()};
    }
}

} // namespace tolvana
