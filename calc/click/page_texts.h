// A page window held in memory: the field texts in reading order and the
// checked solve-for button by its place in testing order (-1: none). For
// front-ends that keep their texts themselves (the web page) and for
// measuring clicks.
//
// A caller's mistake is an std::invalid_argument that names it, never a
// click on the wrong field:
//   PageTexts(exhaustTiming, {"23", "0,5"})        -> one text too few: thrown
//   PageTexts(exhaustTiming, texts, 7)             -> no button 7: thrown
//   window.fieldText("Nonsense")                   -> no such field: thrown
#pragma once

#include "click/click.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tolvana {

class PageTexts : public PageWindow {
  public:
    // One text per field of the page.
    PageTexts(const Page& page, std::span<const std::string> texts, int checked = -1);
    // The first page.fields.size() texts; the rest must be empty.
    PageTexts(const Page& page, std::array<std::string, kMaxFields> texts, int checked = -1);
    std::string fieldText(std::string_view field) const override { return texts_[index(field)]; }
    void replaceFieldText(std::string_view field, const std::string& text) override { texts_[index(field)] = text; }
    bool isChecked(std::string_view button) const override;
    void showTooManyBlankFields() override {} // the caller shows the box, from the outcome
    const std::array<std::string, kMaxFields>& texts() const { return texts_; }

  private:
    std::size_t index(std::string_view field) const;
    void checkButton() const;
    const Page& page_;
    std::array<std::string, kMaxFields> texts_;
    int checked_;
};

} // namespace tolvana
