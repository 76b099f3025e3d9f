// An exhaust pipe of the mpmath reference (tests/reference/pipe_cases.py)
// typed into the Uitlaat page by key, and the page's table of section rows
// read back, for the tests.
#pragma once

#include "page_answer.h"
#include "reference/bend_case.h"
#include "reference/pipe_case.h"
#include "web_pages/pipe_page.h"

#include <string>
#include <string_view>

namespace tolvana::testing {

// A reference case's fields of the whole pipe by the page's keys: the
// pipe's cases and the bends' cases hold them alike.
template <typename Case> form::Texts wholePipeTexts(const Case& c, std::string_view separator)
{
    namespace key = pipe::key;
    const std::string keys[] = {std::string(key::kExhaustTiming),      std::string(key::kSpeed),
                                pipe::pipeField(key::kGasTemperature), pipe::pipeField(key::kPortLength),
                                pipe::pipeField(key::kThickness),      pipe::pipeField(key::kSeam)};
    form::Texts texts;
    for (std::size_t i = 0; i < std::size(keys); ++i)
        texts[keys[i]] = withSeparator(c.fields[i], separator);
    texts[pipe::pipeField(key::kSide)] = std::string(c.outside ? key::kOutside : key::kInside);
    texts[pipe::pipeField(key::kPaper)] = std::string(c.letter ? key::kLetter : key::kA4);
    return texts;
}

// The case's fields and rows by the page's keys, numbers with `separator`.
inline form::Texts pipeTexts(const reference::PipeCase& c, std::string_view separator = ",")
{
    namespace key = pipe::key;
    form::Texts texts = wholePipeTexts(c, separator);
    for (int row = 0; row < c.rowCount; ++row) {
        const reference::PipeSectionCase& r = c.rows[row];
        texts[pipe::sectionField(row, key::kName)] = r.name;
        texts[pipe::sectionField(row, key::kInlet)] = withSeparator(r.inlet, separator);
        texts[pipe::sectionField(row, key::kOutlet)] = withSeparator(r.outlet, separator);
        texts[pipe::sectionField(row, key::kLength)] = withSeparator(r.length, separator);
    }
    return texts;
}

// A pipe of the bends' reference (tests/reference/bend_cases.py) by the page's keys.
inline form::Texts bendTexts(const reference::BendCase& c, std::string_view separator = ",")
{
    namespace key = pipe::key;
    form::Texts texts = wholePipeTexts(c, separator);
    for (int row = 0; row < c.rowCount; ++row) {
        const reference::BendRowCase& r = c.rows[row];
        const std::pair<std::string_view, const char*> fields[] = {
            {key::kName, r.name},  {key::kInlet, r.inlet},       {key::kOutlet, r.outlet},    {key::kLength, r.length},
            {key::kBend, r.angle}, {key::kBendRadius, r.radius}, {key::kSegments, r.segments}};
        for (const auto& [field, text] : fields)
            texts[pipe::sectionField(row, field)] = field == key::kName ? text : withSeparator(text, separator);
    }
    return texts;
}

// A click with the fields of the design from the engine (the cylinder, the
// exhaust's windows, the method's own) as the page opens them where the
// texts leave them out: a pipe typed by hand fills none of them.
inline json::Json clickPipe(const form::Texts& texts, std::string_view separator = ",")
{
    form::Texts all = texts;
    const std::string_view designSection = web_pages::kPipe.sections.back().legend;
    for (const form::Group& group : web_pages::kPipe.groups)
        if (web_pages::kPipe.sections[static_cast<std::size_t>(group.section)].legend == designSection)
            for (const form::Field& field : group.fields)
                all.try_emplace(form::fullKey(group, field),
                                withSeparator(std::string(form::defaultText(group, field)), separator));
    return click(web_pages::kPipe, all, separator);
}

// The rows of the table of sections, in the pipe's order; none without a
// section, where the click writes no table.
inline const json::Json& sectionRows(const json::Json& answer)
{
    static const json::Json none = json::Json::array();
    const json::Json* table = block(answer, "secties");
    return table ? at(*table, "rows") : none;
}

// A row's cell by its column; "" for a cell the row has not.
inline std::string cell(const json::Json& row, std::string_view column)
{
    const json::Json* text = at(row, "texts").find(column);
    return text ? text->string() : std::string();
}

} // namespace tolvana::testing
