// The help text of a widget of the desktop window, found through the handler
// its mouse movement runs; nullptr when no handler writes the help line.
#pragma once

namespace tolvana::html {

const char* helpText(const char* widget);

} // namespace tolvana::html
