// Random clicks of the four calculation pages, ordinary and hostile, written
// as one line of text each: what was typed, which solve-for button was
// checked, the outcome, the message and the field texts afterwards. Only
// integers drive the choices, so every platform makes the same clicks.
#pragma once

#include "click/click.h"
#include "click/page_texts.h"
#include "operand_patterns.h"
#include "pages/pages.h"

#include <array>
#include <string>
#include <string_view>

namespace tolvana::testing {

// Wraps one random stream, so a run of lines follows from the seed and the order of the draws. An
// added, removed or reordered draw shifts the choices that come after it, and lines recorded
// earlier no longer match.
class ClickGenerator {
  public:
    explicit ClickGenerator(std::uint64_t seed) : random_(seed) {}

    // Draws the whole click first, then writes the inputs, runs click() and appends what came out.
    // The line therefore holds everything needed to repeat the click without the seed.
    std::string nextClickLine()
    {
        static const Page* const pages[] = {&pages::exhaustTiming, &pages::intakeTiming, &pages::portWidth,
                                            &pages::roadSpeed};
        const int pageIndex = random_.below(4);
        const Page& page = *pages[pageIndex];
        const std::string separator = random_.below(10) < 7 ? "," : ".";
        std::array<std::string, kMaxFields> texts;
        // Fills only as many slots as the page has fields; the rest of the array stays empty.
        for (std::size_t i = 0; i < page.fields.size(); ++i)
            texts[i] = fieldText(separator);
        const int buttons = static_cast<int>(page.solveFor.size());
        // One click in ten has no button checked, held as -1 and printed as "-".
        const int checked = random_.below(10) == 0 ? -1 : random_.below(buttons);
        if (checked >= 0 && random_.below(2) == 0) // the field solved for is often blank
            texts[page.solveFor[static_cast<std::size_t>(checked)].target].clear();

        // The page is printed counting from 1 but the button from 0: "2 0 , |" is the second page
        // with its first button checked under a comma.
        std::string line = std::to_string(pageIndex + 1) + ' ' + (checked < 0 ? "-" : std::to_string(checked)) + ' ' +
                           separator + " |";
        for (std::size_t i = 0; i < page.fields.size(); ++i)
            line += texts[i] + '|';
        PageTexts window(page, texts, checked);
        const ClickResult result = click(page, window, separator);
        // Indexed by the numeric value of the outcome, so the words must stay in the order of the
        // Outcome enumerators, one for each.
        static constexpr std::string_view outcomes[] = {"blank", "conversion", "fault", "computed", "nothing"};
        line += " => ";
        line += outcomes[static_cast<int>(result.outcome)];
        line += " |" + result.message + "| ";
        for (std::size_t i = 0; i < page.fields.size(); ++i)
            line += window.texts()[i] + '|';
        return line;
    }

  private:
    // The first digit may be 0, so a count of 3 can give "007"; a count of 0 gives an empty text.
    std::string digits(int count)
    {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += static_cast<char>('0' + random_.below(10));
        return s;
    }

    // The sample texts are spelled with a comma, which is swapped here: "5,04762" under a full
    // stop becomes "5.04762".
    std::string withSeparator(std::string_view text, const std::string& separator)
    {
        std::string s;
        for (char c : text)
            s += c == ',' ? separator : std::string(1, c);
        return s;
    }

    std::string fieldText(const std::string& pageSeparator)
    {
        // Now and then the other separator, as a user with the wrong settings types it.
        const std::string separator = random_.below(100) == 0 ? (pageSeparator == "," ? "." : ",") : pageSeparator;
        static constexpr std::string_view examples[] = {
            "43",   "90",  "0,5", "23",      "34,2",  "28",   "190",   "125",  "60",  "62",  "140",
            "45",   "30",  "38",  "26,98",   "37,99", "20",   "40",    "6000", "7000", "15",  "5,04762",
            "1,67", "0",   "-0",  "43,5",    "88,5",  "0,5",  "180",   "360",  "720",  "1",   "-1",
            "44",   "89",  "43,49999999999999", "43,50000000000001", "88,49999999999999", "88,50000000000001"};
        static constexpr std::string_view hostile[] = {
            "1E300",  "-1E300", "1E308", "1,7976931348623157E308", "1E-300", "4,9E-324", "1E-320", "2,5E-308",
            "123456789012345678901234567890", "0,000000001", "1E15", "3,14159265358979", "1E19", "-1E19",
            "9007199254740993", "1E100", "1E-100"};
        static constexpr std::string_view invalid[] = {"12a", " 12", "1,5,5", "--1", "e5", "1E", "+", "12 ",
                                                       ",",   "1E+", "0x10", "∞",     "١٢"};
        // One draw out of 100 picks the kind: 5 blank, 40 ordinary, 25 examples, 12 hostile, 16 of
        // any size and 2 invalid.
        const int kind = random_.below(100);
        if (kind < 5)
            return "";
        if (kind < 45) { // an ordinary measurement
            std::string s = random_.below(20) == 0 ? "-" : "";
            // The inner draw comes first and sets the bound: one time in three up to 9999,
            // otherwise up to 199.
            s += std::to_string(random_.below(random_.below(3) == 0 ? 10000 : 200));
            const int decimals = random_.below(4);
            if (decimals > 0)
                s += separator + digits(decimals);
            return s;
        }
        if (kind < 70)
            return withSeparator(examples[random_.below(static_cast<int>(std::size(examples)))], separator);
        if (kind < 82)
            return withSeparator(hostile[random_.below(static_cast<int>(std::size(hostile)))], separator);
        if (kind < 98) { // any size: d.ddd...E+-n
            // One draw a statement: the order of a chained + is the compiler's choice.
            std::string s = random_.below(4) == 0 ? "-" : "";
            s += digits(1);
            s += separator;
            s += digits(1 + random_.below(18));
            s += 'E';
            // Exponents this far out pass both ends of the range of a double, so some texts
            // overflow or underflow while being read.
            s += std::to_string(random_.between(-330, 330));
            return s;
        }
        // Returned as they stand, without the separator swap, so "1,5,5" keeps its commas on a
        // full stop page too.
        return std::string(invalid[random_.below(static_cast<int>(std::size(invalid)))]);
    }

    Random random_;
};

} // namespace tolvana::testing
