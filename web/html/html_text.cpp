#include "html_text.h"

namespace tolvana::html {

std::string escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string attribute(std::string_view name, std::string_view value)
{
    std::string out(" ");
    out += name;
    out += "=\"";
    out += escape(value);
    out += '"';
    return out;
}

std::string attribute(std::string_view name, const char* value)
{
    return value ? attribute(name, std::string_view(value)) : std::string();
}

} // namespace tolvana::html
