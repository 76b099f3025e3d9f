// A page window held in memory: field texts by name, the checked solve-for
// button, and a count of too-many-blank-fields boxes.
#pragma once

#include "click/click.h"
#include "pages/pages.h"

#include <map>
#include <string>
#include <vector>

namespace tolvana::testing {

struct FakeWindow : PageWindow {
    // std::less<> lets find take a string_view directly; with the default comparison the look-up
    // in fieldText would not compile.
    std::map<std::string, std::string, std::less<>> texts;
    std::string checked;
    // Field names in the order they were read, repeats included.
    std::vector<std::string> reads;
    int blankFieldBoxes = 0;
    int replacements = 0;

    std::string fieldText(std::string_view field) const override
    {
        // The interface makes reading const, yet the read has to be logged. The window itself must
        // therefore not be declared const, as writing to it would be undefined.
        const_cast<FakeWindow*>(this)->reads.emplace_back(field);
        const auto it = texts.find(field);
        // An unknown name reads as a blank field, so a misspelt one raises no error.
        return it == texts.end() ? std::string{} : it->second;
    }
    void replaceFieldText(std::string_view field, const std::string& text) override
    {
        // Counts the write even when the text stays the same.
        texts[std::string(field)] = text;
        ++replacements;
    }
    bool isChecked(std::string_view button) const override { return button == checked; }
    void showTooManyBlankFields() override { ++blankFieldBoxes; }
};

// The texts each page opens with.
inline std::map<std::string, std::string, std::less<>> textsAtStart(const Page& page)
{
    std::map<std::string, std::string, std::less<>> texts;
    for (std::string_view field : page.fields)
        texts[std::string(field)] = "";
    // Pages are told apart by address, so a copy of a page gets blank fields only.
    if (&page == &pages::exhaustTiming || &page == &pages::intakeTiming) {
        texts[&page == &pages::exhaustTiming ? "SlagEdit" : "SlagEdit2"] = "43";
        texts[&page == &pages::exhaustTiming ? "DrijfstanglengteEdit" : "DrijfstangEdit2"] = "90";
    }
    if (&page == &pages::roadSpeed) {
        texts["VoortandwielEdit"] = "15";
        texts["AchtertandwielEdit"] = "45";
        texts["InterneverhoudingEdit"] = "5,04762";
        texts["OmtrekEdit"] = "1,67";
    }
    return texts;
}

} // namespace tolvana::testing
