#include "click/page_texts.h"

#include <stdexcept>
#include <utility>

namespace tolvana {
namespace {

std::string pageName(const Page& page) { return "page '" + std::string(page.caption) + "'"; }

} // namespace

PageTexts::PageTexts(const Page& page, std::span<const std::string> texts, int checked) : page_(page), checked_(checked)
{
    if (texts.size() != page.fields.size())
        throw std::invalid_argument(pageName(page) + " has " + std::to_string(page.fields.size()) + " fields, not " +
                                    std::to_string(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts_[i] = texts[i];
    checkButton();
}

PageTexts::PageTexts(const Page& page, std::array<std::string, kMaxFields> texts, int checked)
    : page_(page), texts_(std::move(texts)), checked_(checked)
{
    for (std::size_t i = page.fields.size(); i < kMaxFields; ++i)
        if (!texts_[i].empty())
            throw std::invalid_argument(pageName(page) + " has " + std::to_string(page.fields.size()) +
                                        " fields, but text " + std::to_string(i + 1) + " is '" + texts_[i] + "'");
    checkButton();
}

void PageTexts::checkButton() const
{
    if (checked_ < -1 || checked_ >= static_cast<int>(page_.solveFor.size()))
        throw std::invalid_argument(pageName(page_) + " has no solve-for button " + std::to_string(checked_));
}

bool PageTexts::isChecked(std::string_view button) const
{
    return checked_ >= 0 && page_.solveFor[static_cast<std::size_t>(checked_)].button == button;
}

std::size_t PageTexts::index(std::string_view field) const
{
    for (std::size_t i = 0; i < page_.fields.size(); ++i)
        if (page_.fields[i] == field)
            return i;
    throw std::invalid_argument(pageName(page_) + " has no field '" + std::string(field) + "'");
}

} // namespace tolvana
