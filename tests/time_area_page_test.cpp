#include "time_area_page.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvana::timearea::page {
namespace {

TEST(TimeAreaTable, ListsTheCoresFieldsInReadingOrder)
{
    const auto core = timearea::fields();
    const auto table = fields();
    ASSERT_EQ(table.size(), core.size());
    for (std::size_t i = 0; i < core.size(); ++i) {
        EXPECT_EQ(table[i].id, core[i].id);
        if (core[i].group != kNoGroup) {
            EXPECT_EQ(table[i].group, core[i].group) << core[i].id;
        }
        const std::string label = table[i].label;
        EXPECT_EQ(label.back(), ':') << core[i].id;
        EXPECT_FALSE(std::string(table[i].help).empty()) << core[i].id;
        EXPECT_LT(static_cast<std::size_t>(table[i].section), sections().size());
    }
}

TEST(TimeAreaTable, PutsEachPortGroupInTheSectionOfItsKind)
{
    const char* legends[] = {"Uitlaat", "Spoelpoorten", "Inlaat"};
    for (std::size_t g = 0; g < timearea::groups().size(); ++g) {
        const int kind = static_cast<int>(timearea::groups()[g].kind);
        EXPECT_STREQ(sections()[static_cast<std::size_t>(groups()[g].section)].legend, legends[kind]);
        EXPECT_STREQ(kindName(timearea::groups()[g].kind), legends[kind]);
    }
}

TEST(TimeAreaTable, OffersTheChoicesTheClickReads)
{
    ASSERT_EQ(choices().size(), 2 * timearea::groups().size());
    for (std::size_t g = 0; g < timearea::groups().size(); ++g) {
        const Choice& timing = choices()[2 * g];
        const Choice& width = choices()[2 * g + 1];
        EXPECT_EQ(timing.id, timearea::groups()[g].timingOrHeightChoice);
        EXPECT_EQ(width.id, timearea::groups()[g].widthChoice);
        EXPECT_EQ(timing.options[0].value, kTimingGiven);
        EXPECT_EQ(timing.options[1].value, kHeightGiven);
        EXPECT_EQ(width.options[0].value, kWidthGiven);
        EXPECT_EQ(width.options[1].value, kMapWidthGiven);
    }
}

// The default texts are a complete moped: a click on the page as it opens
// computes, and writes the heights and map widths of its two port groups.
TEST(TimeAreaTable, DefaultTextsCompute)
{
    timearea::FieldTexts texts;
    for (const Field& field : fields())
        texts[field.id] = field.defaultText;
    const Answer answer = clickTimeArea(texts, ",");
    ASSERT_EQ(answer.outcome, Answer::Outcome::Computed) << answer.field;
    EXPECT_EQ(answer.kinds.size(), 2u);
    EXPECT_EQ(answer.written.size(), 4u);
}

struct MessageRow {
    const char* field;
    Rule rule;
    const char* text;
};

const MessageRow kMessages[] = {
    {"TaBoringEdit", Rule::Missing, "Boring: dit veld moet ingevuld zijn."},
    {"TaUitlaat2VensterEdit", Rule::NotPositive, "Vensterhoogte (hulpuitlaten): de waarde moet groter zijn dan 0."},
    {"TaSpoel3RadiusEdit", Rule::RadiusOverHalfWidth,
     "Hoekradius (boostpoort): de hoekradius kan niet groter zijn dan de halve breedte van het venster."},
    {"TaUitlaat1HoogteEdit", Rule::EdgeAboveTopDeadCentre,
     "Poorthoogte (hoofduitlaat): de bovenkant van de poort ligt boven de zuigerkop in het bovenste dode punt, dus "
     "de poort gaat nooit dicht."},
    {"TaInlaatHoogteEdit", Rule::EdgeAboveTopDeadCentre,
     "Inlaathoogte (inlaat): de onderkant van de inlaatpoort ligt boven de onderkant van de zuigerrok in het "
     "bovenste dode punt, dus de poort gaat nooit open."},
    {"TaInlaatTimingEdit", Rule::MissingTimingOrHeight, "Timing (inlaat): vul de timing of de inlaathoogte in."},
    {"TaCompressieruimteEdit", Rule::NotPositive, "Compressieruimte: de waarde moet groter zijn dan 0."},
};

TEST(TimeAreaMessages, NameTheFieldByLabelAndGroup)
{
    for (const MessageRow& row : kMessages)
        EXPECT_EQ(problemMessage(row.field, row.rule), row.text) << row.field;
}

} // namespace
} // namespace tolvana::timearea::page
