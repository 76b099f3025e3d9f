// A page window held in an array: the field texts in reading order and the
// index of the checked solve-for button (-1 for none). Cheap enough to time.
#pragma once

#include "click.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace tolvana::testing {

class ArrayWindow : public PageWindow {
  public:
    ArrayWindow(const Page& page, std::array<std::string, kMaxFields> texts, int checked = -1)
        : page_(page), texts_(std::move(texts)), checked_(checked)
    {
    }
    std::string fieldText(std::string_view field) const override { return texts_[index(field)]; }
    void replaceFieldText(std::string_view field, const std::string& text) override { texts_[index(field)] = text; }
    bool isChecked(std::string_view button) const override
    {
        return checked_ >= 0 && page_.solveFor[static_cast<std::size_t>(checked_)].button == button;
    }
    void showTooManyBlankFields() override {}
    const std::array<std::string, kMaxFields>& texts() const { return texts_; }

  private:
    std::size_t index(std::string_view field) const
    {
        for (std::size_t i = 0; i < page_.fields.size(); ++i)
            if (page_.fields[i] == field)
                return i;
        return 0;
    }
    const Page& page_;
    std::array<std::string, kMaxFields> texts_;
    int checked_;
};

} // namespace tolvana::testing
