// A field's text as every click reads it, on the calculation pages and on the
// web edition's own pages alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvana {

// Blank is no value; decimal text (read by readDecimalText) is its number; a
// text that is no number throws the conversion error naming it, and a number
// beyond the double range the overflow fault. With ",":
//   ""  -> nullopt      "39,2" -> 39.2      "39.2" -> Failure (conversion)
//   "1E400" -> Failure (overflow)
std::optional<double> readFieldValue(const std::string& text, std::string_view separator);

} // namespace tolvana
