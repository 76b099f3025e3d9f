#include "page_layout.h"

#include "pages/pages.h"

#include <array>

namespace tolvana::layout {
namespace {

// clang-format off
constexpr std::array<Row, 5> kExhaustRows{{
    {"Label12", "Timing:", 8, "TimingEdit", 24, "", "Label17", "graden", "TimingRadioButton", "Bereken timing", 0, 1},
    {"Label13", "Poorthoogte:", 49, "PoorthoogteEdit", 64, "", "Label18", "mm", "PoorthoogteRadioButton", "Bereken poorthoogte", 2, 3},
    {"Label14", "Deck:", 88, "DeckEdit", 104, "", "Label19", "mm", nullptr, nullptr, -1, 4},
    {"Label15", "Slag:", 128, "SlagEdit", 144, "43", "Label20", "mm", nullptr, nullptr, -1, 5},
    {"Label16", "Drijfstanglengte:", 168, "DrijfstanglengteEdit", 184, "90", "Label21", "mm", nullptr, nullptr, -1, 6},
}};

constexpr std::array<Row, 6> kIntakeRows{{
    {"Label32", "Timing:", 8, "TimingEdit1", 24, "", "Label31", "graden", "TimingRadioButton1", "Bereken timing", 0, 1},
    {"Label29", "Inlaathoogte:", 49, "InlaathoogteEdit", 64, "", "Label30", "mm", "InlaathoogteRadioButton", "Bereken inlaathoogte", 2, 3},
    {"Label28", "Zuigerlengte:", 88, "ZuigerlengteEdit", 104, "", "Label27", "mm", "ZuigerlengteRadioButton", "Bereken zuigerlengte", 4, 5},
    {"Label33", "Deck:", 128, "DeckEdit2", 144, "", "Label34", "mm", nullptr, nullptr, -1, 6},
    {"Label25", "Slag:", 168, "SlagEdit2", 184, "43", "Label26", "mm", nullptr, nullptr, -1, 7},
    {"Label24", "Drijfstanglengte:", 208, "DrijfstangEdit2", 224, "90", "Label23", "mm", nullptr, nullptr, -1, 8},
}};

constexpr std::array<Row, 3> kWidthRows{{
    {"Label35", "Werkelijke breedte:", 8, "WerkelijkebreedteEdit", 24, "", "Label39", "mm",
     "WerkelijkebreedteRadioButton", "Bereken werkelijke breedte", 4, 0},
    {"Label36", "Poortmapbreedte:", 48, "PoortmapbreedteEdit", 64, "", "Label40", "mm", "PoortmapbreedteRadioButton", "Bereken poortmapbreedte",
     5, 1},
    {"Label38", "Boring:", 88, "BoringEdit", 104, "", "Label41", "mm", nullptr, nullptr, -1, 2},
}};

constexpr std::array<Row, 6> kSpeedRows{{
    {"Label1", "Snelheid:", 8, "SnelheidEdit", 24, "", "Label7", "km/h", "SnelheidRadioButton", "Bereken snelheid", 0, 1},
    {"Label2", "Toeren:", 48, "ToerenEdit", 64, "", "Label8", "rpm", "ToerenRadioButton", "Bereken toeren", 2, 3},
    {"Label3", "Voortandwiel:", 88, "VoortandwielEdit", 104, "15", "Label9", "tanden", "VoortandwielRadioButton", "Bereken voortandwiel", 4, 5},
    {"Label4", "Achtertandwiel:", 128, "AchtertandwielEdit", 144, "45", "Label10", "tanden",
     "AchtertandwielRadioButton", "Bereken achtertandwiel", 6, 7},
    {"Label5", "Interne verhouding:", 169, "InterneverhoudingEdit", 184, "5,04762", nullptr, nullptr, nullptr, nullptr, -1, 8},
    {"Label6", "Omtrek:", 208, "OmtrekEdit", 224, "1,67", "Label11", "m", nullptr, nullptr, -1, 9},
}};
// clang-format on

const std::array<CalculationPage, 4> kPages{{
    {"TabSheet1", "Spoel-/uitlaattiming", kExhaustRows, "Button1", 216, 7, 4, false, &pages::exhaustTiming},
    {"TabSheet2", "Inlaattiming", kIntakeRows, "Button2", 256, 9, 4, false, &pages::intakeTiming},
    {"TabSheet3", "Poortbreedte", kWidthRows, "Button3", 136, 3, 4, false, &pages::portWidth},
    {"TabSheet4", "Snelheid, toeren", kSpeedRows, "Button4", 256, 10, 2, true, &pages::roadSpeed},
}};

} // namespace

std::span<const CalculationPage> calculationPages() { return kPages; }

} // namespace tolvana::layout
