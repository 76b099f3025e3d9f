#include "help_texts.h"

#include "help_line.h"

#include <string_view>

namespace tolvana::html {

const char* helpText(const char* widget)
{
    if (!widget)
        return nullptr;
    for (const auto& handler : help::handlers())
        for (const char* name : handler.widgets)
            if (name && std::string_view(name) == widget)
                return handler.text;
    return nullptr;
}

} // namespace tolvana::html
