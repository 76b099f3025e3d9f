#include "page_texts.h"

#include <utility>

namespace tolvana {

PageTexts::PageTexts(const Page& page, std::array<std::string, kMaxFields> texts, int checked)
    : page_(page), texts_(std::move(texts)), checked_(checked)
{
}

bool PageTexts::isChecked(std::string_view button) const
{
    return checked_ >= 0 && static_cast<std::size_t>(checked_) < page_.solveFor.size() &&
           page_.solveFor[static_cast<std::size_t>(checked_)].button == button;
}

std::size_t PageTexts::index(std::string_view field) const
{
    for (std::size_t i = 0; i < page_.fields.size(); ++i)
        if (page_.fields[i] == field)
            return i;
    return 0;
}

} // namespace tolvana
