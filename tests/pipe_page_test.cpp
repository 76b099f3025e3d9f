// The pipe page's table: every field has a unique id, a label with its
// colon and a help text; a rejected input becomes one Dutch message that
// names its field, and the click's failures reach the page by the same ids.
#include "pipe_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tolvana::pipe_page {
namespace {

using pipe::Column;
using pipe::Field;
using pipe::Rejection;

// One set of ids runs through all three loops, so a clash is caught between a field, a section's
// box and a choice as well as within one table: insert reports false for an id that is already
// there.
TEST(PipePageTable, FieldsInReadingOrderWithIdsLabelsAndHelp)
{
    std::set<std::string> ids;
    std::size_t i = 0;
    for (const FieldRow& row : fields()) {
        // The enum's value must equal the row's position, counted from 0, so table and enum keep
        // the same order.
        EXPECT_EQ(static_cast<std::size_t>(row.field), i++);
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_EQ(std::string(row.label).back(), ':') << row.id;
        EXPECT_GT(std::string(row.help).size(), 20u) << row.id;
    }
    // The loop by itself would also pass a table that stops early; the count catches a missing or
    // extra row.
    EXPECT_EQ(i, pipe::kFieldCount);
    i = 0;
    for (const ColumnRow& column : columns()) {
        EXPECT_EQ(static_cast<std::size_t>(column.column), i++);
        EXPECT_EQ(std::string(column.label).back(), ':');
        // Ids are tried for every row up to the maximum, not just for sections in use.
        // Field::Duration merely fills its place: with a row of 0 or more, row and column decide
        // the id.
        for (int row = 0; row < static_cast<int>(pipe::kMaxSections); ++row)
            EXPECT_TRUE(ids.insert(fieldId({row, Field::Duration, column.column})).second);
    }
    for (const ChoiceRow* choice : {&sideChoice(), &paperChoice()}) {
        EXPECT_TRUE(ids.insert(choice->id).second);
        EXPECT_EQ(std::string(choice->label).back(), ':');
    }
    // These pin the order within the choices: "binnen" comes first and "Letter" second.
    EXPECT_EQ(std::string(sideChoice().choices[0].value), "binnen");
    EXPECT_EQ(std::string(paperChoice().choices[1].value), "Letter");
}

// One rejection with the id and the text expected for it. A row of -1 in the place means a field
// outside the sections, and the column is then a filler; from 0 up the row is a section and the
// field is the filler. Rows count from 0 but ids and messages from 1, so {2, Field::Duration,
// Column::Outlet} gives SectieUitlaatEdit3 and "sectie 3".
struct MessageRow {
    Rejection reason;
    pipe::Place place;
    const char* id;
    const char* message;
};

// clang-format off
const MessageRow kMessages[] = {
    {Rejection::Blank, {-1, Field::Duration, Column::Name}, "UitlaatduurEdit", "Vul de uitlaatduur in."},
    {Rejection::NotPositive, {-1, Field::Speed, Column::Name}, "ToerentalEdit", "Het toerental moet groter zijn dan 0."},
    {Rejection::OverFullTurn, {-1, Field::Duration, Column::Name}, "UitlaatduurEdit", "De uitlaatduur kan niet meer dan 360 graden zijn."},
    {Rejection::BelowAbsoluteZero, {-1, Field::Temperature, Column::Name}, "GastemperatuurEdit",
     "De gastemperatuur moet boven het absolute nulpunt liggen (-273,15 \u00b0C)."},
    {Rejection::Negative, {-1, Field::Thickness, Column::Name}, "PlaatdikteEdit", "De plaatdikte mag niet negatief zijn."},
    {Rejection::PortLongerThanTuned, {-1, Field::PortLength, Column::Name}, "PoortlengteEdit",
     "De poortlengte in de cilinder moet korter zijn dan de gestemde lengte vanaf de zuiger."},
    {Rejection::Blank, {2, Field::Duration, Column::Outlet}, "SectieUitlaatEdit3", "Vul de uitlaatdiameter van sectie 3 in."},
    {Rejection::NotPositive, {0, Field::Duration, Column::Length}, "SectieLengteEdit1", "De lengte van sectie 1 moet groter zijn dan 0."},
    {Rejection::OutsideNotOverThreeThickness, {9, Field::Duration, Column::Inlet}, "SectieInlaatEdit10",
     "De inlaatdiameter van sectie 10 is een buitenmaat en moet groter zijn dan drie keer de plaatdikte, zodat de "
     "binnenmaat groter is dan de plaatdikte; een nauwere buis laat zich niet uit deze plaat rollen."},
    {Rejection::InsideNotOverThickness, {3, Field::Duration, Column::Outlet}, "SectieUitlaatEdit4",
     "De uitlaatdiameter van sectie 4 is een binnenmaat en moet groter zijn dan de plaatdikte; een nauwere buis "
     "laat zich niet uit deze plaat rollen."},
    {Rejection::AlmostCylinder, {1, Field::Duration, Column::Outlet}, "SectieUitlaatEdit2",
     "Sectie 2 is zo weinig taps dat de uitslag een straal van meer dan 1 km krijgt; maak de inlaat- en de uitlaatdiameter gelijk (een cilinder)."},
    {Rejection::TooManySheets, {4, Field::Duration, Column::Length}, "SectieLengteEdit5",
     "De uitslag van sectie 5 past niet op 100 vellen; de lengte van sectie 5 maakt haar te lang."},
    {Rejection::TooManySheets, {0, Field::Duration, Column::Inlet}, "SectieInlaatEdit1",
     "De uitslag van sectie 1 past niet op 100 vellen; de inlaatdiameter van sectie 1 maakt haar te breed."},
};
// clang-format on

TEST(PipePageMessages, NameTheirField)
{
    // EXPECT lets the loop go on after a mismatch, so one run shows every wrong row.
    for (const MessageRow& row : kMessages) {
        EXPECT_EQ(fieldId(row.place), row.id);
        EXPECT_EQ(message({row.reason, row.place}, ","), row.message);
    }
    // The separator is the only difference from the table's row: "," writes -273,15 and "." writes
    // -273.15.
    EXPECT_EQ(message({Rejection::BelowAbsoluteZero, {-1, Field::Temperature, Column::Name}}, "."),
              "De gastemperatuur moet boven het absolute nulpunt liggen (-273.15 \u00b0C).");
}

// A click's rejection leads to the field the page must mark.
TEST(PipePageMessages, FromAClick)
{
    // The fifth field makes the plate 2 mm thick. An outside diameter must leave an inside one
    // above the thickness, so d - 2 * 2 > 2, or d > 6. Section 1 passes with 30, and the inlet of
    // 2 in section 2 is the first to fail.
    pipe::PipeTexts texts;
    texts.fields = {"190", "9000", "500", "0", "2", "0"};
    texts.side = DiameterSide::Outside;
    texts.sections = {{"", "30", "30", "100"}, {"Eindpijp", "2", "20", "100"}};
    const pipe::PipeResult r = pipe::click(texts, ",");
    ASSERT_EQ(r.outcome, pipe::Outcome::Rejected);
    EXPECT_EQ(fieldId(r.rejected.place), "SectieInlaatEdit2");
    EXPECT_EQ(message(r.rejected, ","),
              "De inlaatdiameter van sectie 2 is een buitenmaat en moet groter zijn dan drie keer de plaatdikte, "
              "zodat de binnenmaat groter is dan de plaatdikte; een nauwere buis laat zich niet uit deze plaat "
              "rollen.");

    // A pattern too wide for the sheets marks the diameter, not the length.
    texts.side = DiameterSide::Inside;
    // The pattern is as wide as the circumference, about 314 m here. Even at 300 mm a sheet that
    // takes over a thousand sheets, far past the limit of 100, while the length of 100 mm is
    // modest.
    texts.sections = {{"", "30", "30", "100"}, {"Buik", "100000", "100000", "100"}};
    const pipe::PipeResult wide = pipe::click(texts, ",");
    ASSERT_EQ(wide.outcome, pipe::Outcome::Rejected);
    EXPECT_EQ(fieldId(wide.rejected.place), "SectieInlaatEdit2");
    EXPECT_EQ(message(wide.rejected, ","),
              "De uitslag van sectie 2 past niet op 100 vellen; de inlaatdiameter van sectie 2 maakt haar te breed.");
}

// The expected numbers follow from the inputs by hand. The side is left at its default, under
// which the thickness of 1 is added to each diameter to reach the middle of the plate: 30 becomes
// 31, 70 becomes 71 and 22 becomes 23.
TEST(PipePageTemplates, NameAndSizeEverySection)
{
    pipe::PipeTexts texts;
    texts.fields = {"190", "9000", "500", "0", "1", "5"};
    texts.sections = {{"", "30", "30", "100"}, {"Tegenconus", "70", "22", "180"}};
    const pipe::PipeResult r = pipe::click(texts, ",");
    // This has to be a fatal check, because the lines below index r.sections.
    ASSERT_EQ(r.outcome, pipe::Outcome::Computed);
    // The empty name falls back to "Sectie 1". The width is pi * 31 = 97.39, without the seam
    // allowance of 5, which is named apart.
    EXPECT_EQ(templateLines(r.sections[0], ","),
              (std::vector<std::string>{"Sectie 1", "cilinder: d 31,00 mm (hart plaat), lengte 100,00 mm",
                                        "uitslag 97,39 x 100,00 mm, naadtoeslag 5,00 mm"}));
    // The radii run from the cone's apex. Half the difference in diameter is 24, so the slant is
    // sqrt(180^2 + 24^2) = 181.59; R1 = 11.5 * 181.59 / 24 = 87.01, R2 = 35.5 * 181.59 / 24 =
    // 268.61, and the angle is 360 * 24 / 181.59 = 47.58 degrees.
    const pipe::PipeResult point = pipe::click(texts, ".");
    EXPECT_EQ(templateLines(point.sections[1], "."),
              (std::vector<std::string>{
                  "Tegenconus", "kegel, nauwer wordend: d1 71.00 mm, d2 23.00 mm (hart plaat), lengte 180.00 mm",
                  "R1 87.01 mm, R2 268.61 mm, hoek 47.58 graden, koorde 216.70 mm, naadtoeslag 5.00 mm"}));
    // Sheet number and total are written as given, but row and column come in counted from 0 and
    // are written from 1.
    EXPECT_EQ(sheetCaption(2, 6, 0, 1), "Vel 2 van 6 (rij 1, kolom 2)");
    // The side view names each section by its row and says whose diameters it draws.
    EXPECT_EQ(sideViewLine(r.sections[0]), "1 Sectie 1: lengte 100,00 mm, \u2300 31,00 mm (hart plaat)");
    // sideViewLine takes no separator, so it gets r, the click made with a comma. The leading 2 is
    // the section's place, shown even though it has a name.
    EXPECT_EQ(sideViewLine(r.sections[1]), "2 Tegenconus: lengte 180,00 mm, \u2300 71,00 \u2192 23,00 mm (hart plaat)");
}

} // namespace
} // namespace tolvana::pipe_page
