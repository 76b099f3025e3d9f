/*
 * Runs single clicks against a fake window and checks the outcome, the message, the field texts
 * and how often the window was written to. Two tables of cases feed one shared check: the first
 * holds ordinary calculations, the second faults, limits and precedence between failures. Each row
 * starts from the texts a page opens with, lays the typed texts over them and clicks once under a
 * comma. Separate tests cover what a row cannot express: the full stop as separator, the order in
 * which fields are read, a second click on the same window, and the full stop added to a failure
 * report.
 */
#include "fake_window.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tolvana {
namespace {

using testing::FakeWindow;
using testing::textsAtStart;

// One text laid over the opening texts of a page before the click.
struct Setting {
    const char* field;
    // May be empty, which blanks a field that opens with a text, as the rows with a blank rod do.
    const char* text;
};

// One click on a page as it opens, after the user typed `typed` and checked
// `checked`.
struct Case {
    // Becomes part of the test name, where GoogleTest accepts only letters, digits and underscores
    // and wants no duplicates in a table. That is why a height of 34,2 is spelled Height34_2.
    const char* name;
    // Points at a page defined elsewhere. The tables store only the address, and the page is read
    // when the test runs, so it makes no difference whether tables or pages are initialized first.
    const Page* page;
    // Fields not listed keep their opening text, so a row names only what differs. An empty list
    // clicks the page just as it opens.
    std::vector<Setting> typed;
    // An empty string stands for no checked button, not a null pointer.
    const char* checked;
    Outcome outcome;
    // Null in rows that do not end as Computed, since no field may change there; expectClick reads
    // it only for Computed.
    const char* target;  // field written, for Computed
    // Its meaning follows the outcome: the field text for Computed, the message for a conversion
    // error or a floating point fault. The other two outcomes compare neither, so their rows hold
    // null.
    const char* written; // its new text, or the failure message
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing test would print the raw bytes of the struct instead of the row's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Sets up the window in the order a user would: page opened, texts typed, button checked, then the
// click. The separator is passed to click() only; the typed texts are not converted, so a row must
// be spelled for the separator it is run with.
void expectClick(const Case& c, const char* separator)
{
    FakeWindow window;
    window.texts = textsAtStart(*c.page);
    // Must come after the opening texts are in place, or they would replace the typed ones.
    for (const Setting& s : c.typed)
        window.texts[s.field] = s.text;
    window.checked = c.checked;
    // Copied before the click because click() writes its result into this same window.
    const auto before = window.texts;

    const ClickResult result = click(*c.page, window, separator);

    EXPECT_EQ(result.outcome, c.outcome);
    // Starts from the texts before the click and changes at most the target. For an outcome other
    // than Computed it stays as it was, so the comparison below also proves that a failing click
    // leaves the page untouched.
    auto expected = before;
    if (c.outcome == Outcome::Computed) {
        expected[c.target] = c.written;
    } else if (c.outcome == Outcome::ConversionError || c.outcome == Outcome::FloatingPointFault) {
        EXPECT_EQ(result.message, c.written);
    }
    // Compares the whole set of texts, so a result written to the wrong field fails even when the
    // target is right.
    EXPECT_EQ(window.texts, expected);
    // The box must appear exactly once for too many blank fields and not at all for other
    // outcomes, so a conversion error on a page with blanks may not show it as well.
    EXPECT_EQ(window.blankFieldBoxes, c.outcome == Outcome::TooManyBlankFields ? 1 : 0);
    // Counts writes, not changes: it catches a second write of the same text, which the comparison
    // of texts cannot see.
    EXPECT_EQ(window.replacements, c.outcome == Outcome::Computed ? 1 : 0);
}

// The worked examples, texts under a comma separator.
// clang-format off
const Case kWorkedExamples[] = {
    {"Exhaust_Height23_Timing", &pages::exhaustTiming, {{"PoorthoogteEdit", "23"}, {"DeckEdit", "0,5"}},
     "TimingRadioButton", Outcome::Computed, "TimingEdit", "188,49"},
    {"Exhaust_Height34_2_Timing", &pages::exhaustTiming, {{"PoorthoogteEdit", "34,2"}, {"DeckEdit", "0,5"}},
     "TimingRadioButton", Outcome::Computed, "TimingEdit", "123,44"},
    {"Exhaust_Height28Deck0_Timing", &pages::exhaustTiming, {{"PoorthoogteEdit", "28"}, {"DeckEdit", "0"}},
     "TimingRadioButton", Outcome::Computed, "TimingEdit", "158,64"},
    {"Exhaust_Timing190_Height", &pages::exhaustTiming, {{"TimingEdit", "190"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", "22,71"},
    {"Exhaust_Timing125_Height", &pages::exhaustTiming, {{"TimingEdit", "125"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", "33,97"},
    {"Intake_Height60Piston45_Timing", &pages::intakeTiming,
     {{"InlaathoogteEdit", "60"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "TimingRadioButton1",
     Outcome::Computed, "TimingEdit1", "129,74"},
    {"Intake_Height62Piston45_Timing", &pages::intakeTiming,
     {{"InlaathoogteEdit", "62"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "TimingRadioButton1",
     Outcome::Computed, "TimingEdit1", "140,3"},
    {"Intake_Timing140Piston45_Height", &pages::intakeTiming,
     {{"TimingEdit1", "140"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "InlaathoogteRadioButton",
     Outcome::Computed, "InlaathoogteEdit", "61,94"},
    {"Intake_Timing140Height62_Piston", &pages::intakeTiming,
     {{"TimingEdit1", "140"}, {"InlaathoogteEdit", "62"}, {"DeckEdit2", "0,5"}}, "ZuigerlengteRadioButton",
     Outcome::Computed, "ZuigerlengteEdit", "45,06"},
    {"Width_Map30Bore38_True", &pages::portWidth, {{"PoortmapbreedteEdit", "30"}, {"BoringEdit", "38"}},
     "WerkelijkebreedteRadioButton", Outcome::Computed, "WerkelijkebreedteEdit", "26,98"},
    {"Width_Map20Bore40_True", &pages::portWidth, {{"PoortmapbreedteEdit", "20"}, {"BoringEdit", "40"}},
     "WerkelijkebreedteRadioButton", Outcome::Computed, "WerkelijkebreedteEdit", "19,18"},
    {"Width_True30Bore38_Map", &pages::portWidth, {{"WerkelijkebreedteEdit", "30"}, {"BoringEdit", "38"}},
     "PoortmapbreedteRadioButton", Outcome::Computed, "PoortmapbreedteEdit", "34,58"},
    {"Width_True26_98Bore38_Map", &pages::portWidth, {{"WerkelijkebreedteEdit", "26,98"}, {"BoringEdit", "38"}},
     "PoortmapbreedteRadioButton", Outcome::Computed, "PoortmapbreedteEdit", "30"},
    {"Width_True38Bore38_Map", &pages::portWidth, {{"WerkelijkebreedteEdit", "38"}, {"BoringEdit", "38"}},
     "PoortmapbreedteRadioButton", Outcome::Computed, "PoortmapbreedteEdit", "59,69"},
    {"Width_True37_99Bore38_Map", &pages::portWidth, {{"WerkelijkebreedteEdit", "37,99"}, {"BoringEdit", "38"}},
     "PoortmapbreedteRadioButton", Outcome::Computed, "PoortmapbreedteEdit", "58,82"},
    {"Speed_Rpm6000_Speed", &pages::roadSpeed, {{"ToerenEdit", "6000"}}, "SnelheidRadioButton", Outcome::Computed,
     "SnelheidEdit", "39,7"},
    {"Speed_Speed40_Rpm", &pages::roadSpeed, {{"SnelheidEdit", "40"}}, "ToerenRadioButton", Outcome::Computed,
     "ToerenEdit", "6045,05"},
    {"Speed_Speed45Rpm7000_Front", &pages::roadSpeed, {{"SnelheidEdit", "45"}, {"ToerenEdit", "7000"}},
     "VoortandwielRadioButton", Outcome::Computed, "VoortandwielEdit", "14,57"},
    {"Speed_Speed45Rpm7000_Rear", &pages::roadSpeed, {{"SnelheidEdit", "45"}, {"ToerenEdit", "7000"}},
     "AchtertandwielRadioButton", Outcome::Computed, "AchtertandwielEdit", "46,32"},
};
// clang-format on

class WorkedExample : public ::testing::TestWithParam<Case> {};
// Several rows check each other by running a calculation both ways. Map width 30 on bore 38 gives
// 26,98, and 26,98 on the same bore gives 30 back; the figures agree with 38 * sin(30 / 38) =
// 26.98. Results carry two decimals, so a return trip may miss slightly: height 23 gives timing
// 188,49, while timing 190 gives height 22,71. In road speed, 40 needs 6045,05 revolutions, and
// 6000 * 40 / 6045.05 = 39.70 matches the row that expects 39,7, written without its trailing
// zero.
TEST_P(WorkedExample, WritesTheTextOfTheTable) { expectClick(GetParam(), ","); }
INSTANTIATE_TEST_SUITE_P(AllPages, WorkedExample, ::testing::ValuesIn(kWorkedExamples), caseName);

// Expected where a calculation has no real answer: zero divided by zero, or a value outside the
// range of an inverse sine or cosine. A true width of 38,01 on bore 38 gives a ratio just above 1
// and ends here, while 38 on 38 still computes 59,69.
constexpr const char* kInvalid = "Invalid floating point operation";
// Expected for a nonzero value divided by zero. The numerator decides between this and the message
// above: a rear sprocket of 0 gives this one at 6000 revolutions but the invalid operation at 0.
constexpr const char* kDivision = "Floating point division by zero";
// Reached in two ways. Texts such as 1E308 can be read, but the calculation then exceeds the range
// of a double. The text 1E400 already fails while being read, and therefore comes before the count
// of blank fields.
constexpr const char* kOverflow = "Floating point overflow";

// The faults, the edges of the geometry and the rules of the procedure.
// clang-format off
const Case kEdges[] = {
    // Exhaust timing page.
    {"Exhaust_HeightEqualsDeck_360", &pages::exhaustTiming, {{"PoorthoogteEdit", "0,5"}, {"DeckEdit", "0,5"}},
     "TimingRadioButton", Outcome::Computed, "TimingEdit", "360"},
    {"Exhaust_BottomDeadCentreExact_Empty", &pages::exhaustTiming, {{"PoorthoogteEdit", "43,5"}, {"DeckEdit", "0,5"}},
     "TimingRadioButton", Outcome::Computed, "TimingEdit", ""},
    {"Exhaust_HeightAboveDeck_Invalid", &pages::exhaustTiming, {{"PoorthoogteEdit", "0,4"}, {"DeckEdit", "0,5"}},
     "TimingRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Exhaust_HeightBelowBottom_Invalid", &pages::exhaustTiming, {{"PoorthoogteEdit", "44"}, {"DeckEdit", "0,5"}},
     "TimingRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Exhaust_Stroke0_Division", &pages::exhaustTiming,
     {{"PoorthoogteEdit", "23"}, {"DeckEdit", "0,5"}, {"SlagEdit", "0"}}, "TimingRadioButton",
     Outcome::FloatingPointFault, nullptr, kDivision},
    {"Exhaust_StrokeRodDeckHeight0_Invalid", &pages::exhaustTiming,
     {{"PoorthoogteEdit", "0"}, {"DeckEdit", "0"}, {"SlagEdit", "0"}, {"DrijfstanglengteEdit", "0"}},
     "TimingRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Exhaust_HeightAtPinDistance_Division", &pages::exhaustTiming,
     {{"PoorthoogteEdit", "112"}, {"DeckEdit", "0,5"}}, "TimingRadioButton", Outcome::FloatingPointFault, nullptr,
     kDivision},
    {"Exhaust_BlankRod_Invalid", &pages::exhaustTiming,
     {{"PoorthoogteEdit", "23"}, {"DeckEdit", "0,5"}, {"DrijfstanglengteEdit", ""}, {"TimingEdit", "1"}},
     "TimingRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Exhaust_BlankDeck_158_64", &pages::exhaustTiming, {{"PoorthoogteEdit", "28"}, {"TimingEdit", "5"}},
     "TimingRadioButton", Outcome::Computed, "TimingEdit", "158,64"},
    {"Exhaust_Timing360_Deck", &pages::exhaustTiming, {{"TimingEdit", "360"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", ",5"},
    {"Exhaust_Timing0_43_5", &pages::exhaustTiming, {{"TimingEdit", "0"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", "43,5"},
    {"Exhaust_Timing180_24_61", &pages::exhaustTiming, {{"TimingEdit", "180"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", "24,61"},
    {"Exhaust_Timing400_2_1", &pages::exhaustTiming, {{"TimingEdit", "400"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", "2,1"},
    {"Exhaust_Timing320_2_1", &pages::exhaustTiming, {{"TimingEdit", "320"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", "2,1"},
    {"Exhaust_TimingMinus40_42_5", &pages::exhaustTiming, {{"TimingEdit", "-40"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", "42,5"},
    {"Exhaust_BlankTiming_OverwritesHeight", &pages::exhaustTiming, {{"PoorthoogteEdit", "12"}, {"DeckEdit", "0,5"}},
     "PoorthoogteRadioButton", Outcome::Computed, "PoorthoogteEdit", "43,5"},
    {"Exhaust_Stroke0_HeightIsDeck", &pages::exhaustTiming,
     {{"TimingEdit", "100"}, {"DeckEdit", "0,5"}, {"SlagEdit", "0"}}, "PoorthoogteRadioButton", Outcome::Computed,
     "PoorthoogteEdit", ",5"},
    {"Exhaust_ShortRod_Invalid", &pages::exhaustTiming,
     {{"TimingEdit", "180"}, {"DeckEdit", "0,5"}, {"DrijfstanglengteEdit", "10"}}, "PoorthoogteRadioButton",
     Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Exhaust_HugeDeck_Overflow", &pages::exhaustTiming,
     {{"TimingEdit", "0"}, {"DeckEdit", "1E308"}, {"SlagEdit", "1E308"}, {"DrijfstanglengteEdit", "1E308"}},
     "PoorthoogteRadioButton", Outcome::FloatingPointFault, nullptr, kOverflow},
    // x a hair outside [-1, 1] after rounding: the arc cosine's square root faults.
    {"Exhaust_HairBelowBottom_Invalid", &pages::exhaustTiming,
     {{"PoorthoogteEdit", "43,50000000000001"}, {"DeckEdit", "0,5"}}, "TimingRadioButton",
     Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Exhaust_InexactDecimalsAtBottom_Invalid", &pages::exhaustTiming,
     {{"PoorthoogteEdit", "43,1"}, {"DeckEdit", "0,1"}}, "TimingRadioButton", Outcome::FloatingPointFault, nullptr,
     kInvalid},
    {"Exhaust_HairAboveDeck_Invalid", &pages::exhaustTiming,
     {{"PoorthoogteEdit", "0,49999999999999"}, {"DeckEdit", "0,5"}}, "TimingRadioButton",
     Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Exhaust_TargetNotANumber_Conversion", &pages::exhaustTiming,
     {{"TimingEdit", "abc"}, {"PoorthoogteEdit", "23"}, {"DeckEdit", "0,5"}}, "TimingRadioButton",
     Outcome::ConversionError, nullptr, "'abc' is not a valid floating point value"},

    // Intake timing page.
    {"Intake_HairBelowBottom_Invalid", &pages::intakeTiming,
     {{"InlaathoogteEdit", "88,50000000000001"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}},
     "TimingRadioButton1", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Intake_HeightAtSkirt_Empty", &pages::intakeTiming,
     {{"InlaathoogteEdit", "45,5"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "TimingRadioButton1",
     Outcome::Computed, "TimingEdit1", ""},
    {"Intake_BottomDeadCentreExact_360", &pages::intakeTiming,
     {{"InlaathoogteEdit", "88,5"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "TimingRadioButton1",
     Outcome::Computed, "TimingEdit1", "360"},
    {"Intake_Timing0_45_5", &pages::intakeTiming,
     {{"TimingEdit1", "0"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "InlaathoogteRadioButton",
     Outcome::Computed, "InlaathoogteEdit", "45,5"},
    {"Intake_Timing360_88_5", &pages::intakeTiming,
     {{"TimingEdit1", "360"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "InlaathoogteRadioButton",
     Outcome::Computed, "InlaathoogteEdit", "88,5"},
    {"Intake_Timing180_69_61", &pages::intakeTiming,
     {{"TimingEdit1", "180"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "InlaathoogteRadioButton",
     Outcome::Computed, "InlaathoogteEdit", "69,61"},
    {"Intake_Timing500_76_65", &pages::intakeTiming,
     {{"TimingEdit1", "500"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "InlaathoogteRadioButton",
     Outcome::Computed, "InlaathoogteEdit", "76,65"},
    {"Intake_Timing220_76_65", &pages::intakeTiming,
     {{"TimingEdit1", "220"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "InlaathoogteRadioButton",
     Outcome::Computed, "InlaathoogteEdit", "76,65"},
    {"Intake_TimingMinus140_61_94", &pages::intakeTiming,
     {{"TimingEdit1", "-140"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}}, "InlaathoogteRadioButton",
     Outcome::Computed, "InlaathoogteEdit", "61,94"},
    {"Intake_Timing0Height45_5_Piston45", &pages::intakeTiming,
     {{"TimingEdit1", "0"}, {"InlaathoogteEdit", "45,5"}, {"DeckEdit2", "0,5"}}, "ZuigerlengteRadioButton",
     Outcome::Computed, "ZuigerlengteEdit", "45"},
    {"Intake_BlankPiston_Invalid", &pages::intakeTiming,
     {{"TimingEdit1", "1"}, {"InlaathoogteEdit", "62"}, {"DeckEdit2", "0,5"}}, "TimingRadioButton1",
     Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Intake_BlankDeck_132_4", &pages::intakeTiming,
     {{"TimingEdit1", "1"}, {"InlaathoogteEdit", "60"}, {"ZuigerlengteEdit", "45"}}, "TimingRadioButton1",
     Outcome::Computed, "TimingEdit1", "132,4"},
    {"Intake_Stroke0_Division", &pages::intakeTiming,
     {{"InlaathoogteEdit", "60"}, {"ZuigerlengteEdit", "45"}, {"DeckEdit2", "0,5"}, {"SlagEdit2", "0"}},
     "TimingRadioButton1", Outcome::FloatingPointFault, nullptr, kDivision},
    {"Intake_BlankRod_Invalid", &pages::intakeTiming,
     {{"TimingEdit1", "180"}, {"InlaathoogteEdit", "62"}, {"ZuigerlengteEdit", "1"}, {"DeckEdit2", "0,5"},
      {"DrijfstangEdit2", ""}},
     "ZuigerlengteRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Intake_Stroke0_PistonIsHeightLessDeck", &pages::intakeTiming,
     {{"TimingEdit1", "77"}, {"InlaathoogteEdit", "62"}, {"DeckEdit2", "0,5"}, {"SlagEdit2", "0"}},
     "ZuigerlengteRadioButton", Outcome::Computed, "ZuigerlengteEdit", "61,5"},

    // Port width page.
    {"Width_Bore0_Division", &pages::portWidth, {{"PoortmapbreedteEdit", "30"}, {"BoringEdit", "0"}},
     "WerkelijkebreedteRadioButton", Outcome::FloatingPointFault, nullptr, kDivision},
    {"Width_Bore0Map0_Invalid", &pages::portWidth, {{"PoortmapbreedteEdit", "0"}, {"BoringEdit", "0"}},
     "WerkelijkebreedteRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Width_BlankBore_Division", &pages::portWidth, {{"WerkelijkebreedteEdit", "30"}, {"PoortmapbreedteEdit", "1"}},
     "PoortmapbreedteRadioButton", Outcome::FloatingPointFault, nullptr, kDivision},
    {"Width_True0Bore0_Invalid", &pages::portWidth, {{"WerkelijkebreedteEdit", "0"}, {"BoringEdit", "0"}},
     "PoortmapbreedteRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Width_WiderThanBore_Invalid", &pages::portWidth, {{"WerkelijkebreedteEdit", "38,01"}, {"BoringEdit", "38"}},
     "PoortmapbreedteRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Width_MinusBore_SameResult", &pages::portWidth, {{"PoortmapbreedteEdit", "30"}, {"BoringEdit", "-38"}},
     "WerkelijkebreedteRadioButton", Outcome::Computed, "WerkelijkebreedteEdit", "26,98"},
    {"Width_MinusWidth_Negated", &pages::portWidth, {{"WerkelijkebreedteEdit", "-30"}, {"BoringEdit", "38"}},
     "PoortmapbreedteRadioButton", Outcome::Computed, "PoortmapbreedteEdit", "-34,58"},
    {"Width_BlankMap_Empty", &pages::portWidth, {{"WerkelijkebreedteEdit", "26,98"}, {"BoringEdit", "38"}},
     "WerkelijkebreedteRadioButton", Outcome::Computed, "WerkelijkebreedteEdit", ""},
    {"Width_HugeBore_Overflow", &pages::portWidth,
     {{"WerkelijkebreedteEdit", "1,7E308"}, {"BoringEdit", "1,7E308"}}, "PoortmapbreedteRadioButton",
     Outcome::FloatingPointFault, nullptr, kOverflow},

    // Road speed page.
    {"Speed_AtStart_TwoBlank", &pages::roadSpeed, {}, "", Outcome::TooManyBlankFields, nullptr, nullptr},
    {"Speed_AtStartChecked_TwoBlank", &pages::roadSpeed, {}, "SnelheidRadioButton", Outcome::TooManyBlankFields,
     nullptr, nullptr},
    {"Speed_Rpm0_Empty", &pages::roadSpeed, {{"ToerenEdit", "0"}}, "SnelheidRadioButton", Outcome::Computed,
     "SnelheidEdit", ""},
    {"Speed_Rear0_Division", &pages::roadSpeed, {{"ToerenEdit", "6000"}, {"AchtertandwielEdit", "0"}},
     "SnelheidRadioButton", Outcome::FloatingPointFault, nullptr, kDivision},
    {"Speed_Rear0Rpm0_Invalid", &pages::roadSpeed, {{"ToerenEdit", "0"}, {"AchtertandwielEdit", "0"}},
     "SnelheidRadioButton", Outcome::FloatingPointFault, nullptr, kInvalid},
    {"Speed_Circumference0_Division", &pages::roadSpeed, {{"SnelheidEdit", "40"}, {"OmtrekEdit", "0"}},
     "ToerenRadioButton", Outcome::FloatingPointFault, nullptr, kDivision},
    {"Speed_Rpm0_FrontDivision", &pages::roadSpeed, {{"SnelheidEdit", "40"}, {"ToerenEdit", "0"}},
     "VoortandwielRadioButton", Outcome::FloatingPointFault, nullptr, kDivision},
    {"Speed_Speed0_RearDivision", &pages::roadSpeed, {{"SnelheidEdit", "0"}, {"ToerenEdit", "6000"}},
     "AchtertandwielRadioButton", Outcome::FloatingPointFault, nullptr, kDivision},
    {"Speed_NegativeRpm_NegativeSpeed", &pages::roadSpeed, {{"ToerenEdit", "-6000"}}, "SnelheidRadioButton",
     Outcome::Computed, "SnelheidEdit", "-39,7"},
    {"Speed_HugeRpm_Overflow", &pages::roadSpeed, {{"ToerenEdit", "1E308"}, {"AchtertandwielEdit", "1E-300"}},
     "SnelheidRadioButton", Outcome::FloatingPointFault, nullptr, kOverflow},
    {"Speed_SprocketOverwritten", &pages::roadSpeed, {{"SnelheidEdit", "45"}, {"ToerenEdit", "7000"}},
     "VoortandwielRadioButton", Outcome::Computed, "VoortandwielEdit", "14,57"},

    // The procedure.
    {"Procedure_NoneChecked_OneBlank", &pages::roadSpeed, {{"ToerenEdit", "6000"}}, "", Outcome::NothingToDo, nullptr,
     nullptr},
    {"Procedure_AllBlank", &pages::portWidth, {}, "WerkelijkebreedteRadioButton", Outcome::TooManyBlankFields, nullptr,
     nullptr},
    {"Procedure_TwoBlankCheckedOne", &pages::portWidth, {{"PoortmapbreedteEdit", "30"}},
     "WerkelijkebreedteRadioButton", Outcome::TooManyBlankFields, nullptr, nullptr},
    {"Procedure_ConversionBeforeBlankCount", &pages::portWidth, {{"BoringEdit", "12,5a"}}, "",
     Outcome::ConversionError, nullptr, "'12,5a' is not a valid floating point value"},
    {"Procedure_SingleBlankIsNoBlankField", &pages::roadSpeed, {{"ToerenEdit", "6000"}, {"SnelheidEdit", " "}},
     "SnelheidRadioButton", Outcome::ConversionError, nullptr, "' ' is not a valid floating point value"},
    {"Procedure_LeadingBlanksKeptInTheMessage", &pages::roadSpeed, {{"ToerenEdit", "  12a"}}, "",
     Outcome::ConversionError, nullptr, "'  12a' is not a valid floating point value"},
    {"Procedure_FirstBadTextInReadingOrder", &pages::roadSpeed, {{"ToerenEdit", "x"}, {"OmtrekEdit", "y"}}, "",
     Outcome::ConversionError, nullptr, "'x' is not a valid floating point value"},
    {"Procedure_TooLargeTextBeforeBlankCount", &pages::portWidth, {{"BoringEdit", "1E400"}}, "",
     Outcome::FloatingPointFault, nullptr, kOverflow},
    {"Procedure_FullStopUnderComma", &pages::exhaustTiming, {{"PoorthoogteEdit", "1.5"}, {"DeckEdit", "0,5"}},
     "TimingRadioButton", Outcome::ConversionError, nullptr, "'1.5' is not a valid floating point value"},
};
// clang-format on

class Edge : public ::testing::TestWithParam<Case> {};
// The procedure rows fix which rule wins when several apply. Reading comes first: "12,5a" beside
// two blank fields reports the conversion error, and of two bad texts the first in reading order
// is named. The blank count comes next, and two blanks are too many even if one of them is the
// field solved for. With one blank and no button checked there is nothing to do. A blank that
// passes the count is taken as 0: exhaust height 28 with a blank deck gives 158,64, just as with
// deck 0. A single space is not blank but a bad number.
TEST_P(Edge, EndsAsTheRulesSay) { expectClick(GetParam(), ","); }
// The geometry rows treat the timing as an angle. Exhaust timings 400 and 320 lie 40 either side
// of 360 and both give 2,1; intake timings 500 and 220 lie 140 either side and both give 76,65.
// Results of zero are written as an empty text, and 0,5 as ",5" without its leading zero. The
// limits depend on binary rounding: height 43,5 with deck 0,5 is exact and computes, whereas 43,1
// with deck 0,1 describes the same distance but rounds just past the limit and faults.
INSTANTIATE_TEST_SUITE_P(AllPages, Edge, ::testing::ValuesIn(kEdges), caseName);

// Opened under a full stop, the road speed page has both a text with a comma and two blank fields.
// The conversion error must win, because the fields are read before the blanks are counted, and
// the box for blank fields must stay away.
TEST(ClickUnderFullStop, ReportsTheCommaTextBeforeTheBlankFields)
{
    FakeWindow window;
    window.texts = textsAtStart(pages::roadSpeed);
    const ClickResult result = click(pages::roadSpeed, window, ".");
    EXPECT_EQ(result.outcome, Outcome::ConversionError);
    EXPECT_EQ(result.message, "'5,04762' is not a valid floating point value");
    EXPECT_EQ(window.blankFieldBoxes, 0);
    // Reading stopped at the failing field.
    EXPECT_EQ(window.reads.back(), "InterneverhoudingEdit");
}

TEST(ClickUnderFullStop, WritesWithTheFullStop)
{
    FakeWindow window;
    window.texts = textsAtStart(pages::roadSpeed);
    // The opening text has a comma here, which would stop the click with the conversion error of
    // the test above, so the decimal texts are typed again with a full stop.
    window.texts["InterneverhoudingEdit"] = "5.04762";
    window.texts["OmtrekEdit"] = "1.67";
    // Leaves the revolutions as the only blank field, so the click passes the blank count.
    window.texts["SnelheidEdit"] = "40";
    window.checked = "ToerenRadioButton";
    EXPECT_EQ(click(pages::roadSpeed, window, ".").outcome, Outcome::Computed);
    // The same digits as the table row for speed 40, which expects "6045,05": the separator
    // changes the spelling and not the result.
    EXPECT_EQ(window.texts["ToerenEdit"], "6045.05");
}

// The road of one click: page 4 as it opens, 6000 typed, road speed checked.
TEST(ClickRoad, ReadsAllSixFieldsInOrderAndWritesOne)
{
    FakeWindow window;
    window.texts = textsAtStart(pages::roadSpeed);
    // The page opens with speed and revolutions blank; filling one of them brings the count down
    // to the single blank that is allowed.
    window.texts["ToerenEdit"] = "6000";
    window.checked = "SnelheidRadioButton";
    EXPECT_EQ(click(pages::roadSpeed, window, ",").outcome, Outcome::Computed);
    // The speed is read first although it is the field solved for, so a bad text in the target
    // stops the click too. The comparison must come before the second click below, which would add
    // its own reads to the list.
    EXPECT_EQ(window.reads, (std::vector<std::string>{"SnelheidEdit", "ToerenEdit", "VoortandwielEdit",
                                                      "AchtertandwielEdit", "InterneverhoudingEdit", "OmtrekEdit"}));
    EXPECT_EQ(window.texts["SnelheidEdit"], "39,7");
    EXPECT_EQ(window.replacements, 1);
    // Clicking again reads the result like any text and writes it again.
    EXPECT_EQ(click(pages::roadSpeed, window, ",").outcome, Outcome::Computed);
    // The text is stable because the speed is calculated afresh from the other fields; the old
    // 39,7 is read but does not enter the result.
    EXPECT_EQ(window.texts["SnelheidEdit"], "39,7");
}

// Follows the effect of a zero result over two clicks. Zero revolutions give speed zero, written
// as an empty text, and the next click cannot tell that from a field never filled in.
TEST(ClickRoad, EmptyResultCountsAsBlankNextTime)
{
    FakeWindow window;
    window.texts = textsAtStart(pages::roadSpeed);
    window.texts["ToerenEdit"] = "0";
    window.checked = "SnelheidRadioButton";
    EXPECT_EQ(click(pages::roadSpeed, window, ",").outcome, Outcome::Computed);
    EXPECT_EQ(window.texts["SnelheidEdit"], "");
    // Now both speed and revolutions are empty. Had the first click written "0", only one blank
    // would remain and the second click would get past the blank count.
    window.texts["ToerenEdit"] = "";
    EXPECT_EQ(click(pages::roadSpeed, window, ",").outcome, Outcome::TooManyBlankFields);
}

// The cases fit a comparison of the last character with '.': a full stop is added when that
// character sorts after it, which takes in digits and the slash as well as letters. The messages
// checked elsewhere in these tests come straight from click() and so have no full stop yet.
TEST(FailureReport, AppendsAFullStopAfterALetter)
{
    EXPECT_EQ(failureReportText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(failureReportText("'12,5a' is not a valid floating point value"),
              "'12,5a' is not a valid floating point value.");
    EXPECT_EQ(failureReportText("Done."), "Done.");
    EXPECT_EQ(failureReportText("Done!"), "Done!"); // '!' sorts before '.'
    // '-' and '/' are the direct neighbours of '.' in ASCII, at 45 and 47 around 46, so these two
    // lines pin the limit from both sides.
    EXPECT_EQ(failureReportText("Done-"), "Done-");
    EXPECT_EQ(failureReportText("Done/"), "Done/.");
    EXPECT_EQ(failureReportText("2"), "2.");
    // An empty message has no last character to look at and must come back empty, not as a lone
    // full stop.
    EXPECT_EQ(failureReportText(""), "");
}

} // namespace
} // namespace tolvana
