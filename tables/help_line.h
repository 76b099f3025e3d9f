// The field help line: which widgets' mouse movement writes which help text
// into the status bar. Each entry is one handler of the window; several
// widgets share it, on pages 1 and 2 alike.
#pragma once

#include <array>
#include <span>

namespace tolvana::help {

struct Handler {
    const char* name;
    const char* text;                   // "" clears the line
    std::array<const char*, 8> widgets; // object names; unused places are nullptr
};

std::span<const Handler> handlers();

} // namespace tolvana::help
