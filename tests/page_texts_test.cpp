// The in-memory page window refuses a caller's mistake with a message that
// names it, where it once read and wrote field 0.
#include "click/page_texts.h"
#include "pages/pages.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvana {
namespace {

// The message of the std::invalid_argument that f throws ("" when none).
std::string refusal(auto&& f)
{
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

const std::vector<std::string> kPortWidthTexts{"", "30", "38"};

TEST(PageTexts, ClicksWithOneTextPerField)
{
    PageTexts window(pages::portWidth, kPortWidthTexts, 0);
    EXPECT_EQ(click(pages::portWidth, window, ",").outcome, Outcome::Computed);
    EXPECT_EQ(window.fieldText("WerkelijkebreedteEdit"), "26,98");
    EXPECT_EQ(window.texts()[0], "26,98");
}

TEST(PageTexts, RefusesAWrongNumberOfTexts)
{
    const std::vector<std::string> tooFew{"", "30"}, tooMany{"", "30", "38", "1"};
    EXPECT_NE(refusal([&] { PageTexts(pages::portWidth, tooFew); }).find("has 3 fields, not 2"), std::string::npos);
    EXPECT_NE(refusal([&] { PageTexts(pages::portWidth, tooMany); }).find("has 3 fields, not 4"), std::string::npos);
    // The fixed-size form: a text past the page's fields is one too many.
    const std::array<std::string, kMaxFields> spill{"", "30", "38", "12"};
    EXPECT_NE(refusal([&] { PageTexts(pages::portWidth, spill); }).find("text 4 is '12'"), std::string::npos);
    const std::array<std::string, kMaxFields> fitting{"", "30", "38"};
    EXPECT_EQ(refusal([&] { PageTexts(pages::portWidth, fitting); }), "");
}

TEST(PageTexts, RefusesAnUnknownField)
{
    PageTexts window(pages::portWidth, kPortWidthTexts);
    EXPECT_NE(refusal([&] { window.fieldText("ToerenEdit"); }).find("has no field 'ToerenEdit'"), std::string::npos);
    EXPECT_NE(refusal([&] { window.replaceFieldText("", "1"); }).find("has no field ''"), std::string::npos);
    EXPECT_EQ(window.texts()[0], ""); // nothing written to the first field
}

TEST(PageTexts, RefusesAButtonThePageHasNot)
{
    for (int checked : {-2, 2, 17})
        EXPECT_NE(refusal([&] { PageTexts(pages::portWidth, kPortWidthTexts, checked); }).find("no solve-for button"),
                  std::string::npos)
            << checked;
    for (int checked : {-1, 0, 1})
        EXPECT_EQ(refusal([&] { PageTexts(pages::portWidth, kPortWidthTexts, checked); }), "") << checked;
}

} // namespace
} // namespace tolvana
