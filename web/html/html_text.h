// Text from the tables written into HTML: every caption, help text and
// address passes through escape(), so nothing in a table is read as markup.
//   escape("a < b & \"c\"") -> "a &lt; b &amp; &quot;c&quot;"
#pragma once

#include <string>
#include <string_view>

namespace tolvana::html {

std::string escape(std::string_view text);

// ` name="value"`, the value escaped; nothing for a null value.
std::string attribute(std::string_view name, const char* value);
std::string attribute(std::string_view name, std::string_view value);

} // namespace tolvana::html
