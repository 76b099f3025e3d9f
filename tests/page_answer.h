// A click of a web page described as data, and its JSON answer read as the
// page reads it, for the tests.
#pragma once

#include "form/page_click.h"
#include "web_pages.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvana::testing {

// The texts are typed with a comma; the page may be set to another separator.
inline std::string withSeparator(std::string text, std::string_view separator)
{
    if (const auto comma = text.find(','); comma != std::string::npos)
        text.replace(comma, 1, separator);
    return text;
}

inline form::Texts typed(const std::vector<std::pair<std::string, std::string>>& texts,
                         std::string_view separator = ",")
{
    form::Texts out;
    for (const auto& [key, text] : texts)
        out[key] = withSeparator(text, separator);
    return out;
}

// Every field's text as the page opens.
inline form::Texts defaultTexts(const form::Page& page, std::string_view separator = ",")
{
    form::Texts out;
    for (const form::Group& group : page.groups)
        for (const form::Field& field : group.fields)
            out[form::fullKey(group, field)] = withSeparator(std::string(form::defaultText(group, field)), separator);
    return out;
}

inline json::Json click(const form::Page& page, const form::Texts& texts, std::string_view separator = ",")
{
    return form::click(page, web_pages::commonMessages(), texts, separator);
}

inline json::Json clickTimeArea(const form::Texts& texts, std::string_view separator = ",")
{
    return click(web_pages::kTimeArea, texts, separator);
}

// A member the answer must have: a missing one fails the test that asks.
inline const json::Json& at(const json::Json& object, std::string_view key)
{
    const json::Json* found = object.find(key);
    if (!found)
        throw std::out_of_range("the answer has no " + std::string(key));
    return *found;
}

inline const std::string& text(const json::Json& object, std::string_view key) { return at(object, key).string(); }

// A block of the answer by its key; nullptr when the click wrote none.
inline const json::Json* block(const json::Json& answer, std::string_view key)
{
    const json::Json& blocks = at(answer, "blocks");
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (text(blocks[i], "key") == key)
            return &blocks[i];
    return nullptr;
}

// A list block's line's text by the line's key; "" when not written.
inline std::string lineText(const json::Json& answer, std::string_view blockKey, std::string_view line)
{
    const json::Json* b = block(answer, blockKey);
    if (!b)
        return {};
    const json::Json& lines = at(*b, "lines");
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (text(lines[i], "key") == line)
            return text(lines[i], "text");
    return {};
}

} // namespace tolvana::testing
