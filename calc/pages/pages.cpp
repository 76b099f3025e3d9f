#include "pages/pages.h"

#include "pages/formulas.h"

#include <array>

namespace tolvana::pages {
namespace {

namespace exhaust {
enum : std::size_t { T, H, D, S, L };
constexpr std::array<std::string_view, 5> fields{"TimingEdit", "PoorthoogteEdit", "DeckEdit", "SlagEdit",
                                                 "DrijfstanglengteEdit"};
constexpr std::array<SolveFor, 2> solveFor{{
    {"TimingRadioButton", T, [](WorkingValues v) { return exhaustTimingFromHeight(v[H], v[D], v[S], v[L]); }},
    {"PoorthoogteRadioButton", H, [](WorkingValues v) { return exhaustHeightFromTiming(v[T], v[D], v[S], v[L]); }},
}};
} // namespace exhaust

namespace intake {
enum : std::size_t { T, H, P, D, S, L };
constexpr std::array<std::string_view, 6> fields{"TimingEdit1", "InlaathoogteEdit", "ZuigerlengteEdit",
                                                 "DeckEdit2",   "SlagEdit2",        "DrijfstangEdit2"};
constexpr std::array<SolveFor, 3> solveFor{{
    {"TimingRadioButton1", T, [](WorkingValues v) { return intakeTimingFromHeight(v[H], v[P], v[D], v[S], v[L]); }},
    {"InlaathoogteRadioButton", H,
     [](WorkingValues v) { return intakeHeightFromTiming(v[T], v[P], v[D], v[S], v[L]); }},
    {"ZuigerlengteRadioButton", P,
     [](WorkingValues v) { return pistonLengthFromTiming(v[T], v[H], v[D], v[S], v[L]); }},
}};
} // namespace intake

namespace width {
enum : std::size_t { W, M, D };
constexpr std::array<std::string_view, 3> fields{"WerkelijkebreedteEdit", "PoortmapbreedteEdit", "BoringEdit"};
constexpr std::array<SolveFor, 2> solveFor{{
    {"WerkelijkebreedteRadioButton", W, [](WorkingValues v) { return trueWidthFromMapWidth(v[M], v[D]); }},
    {"PoortmapbreedteRadioButton", M, [](WorkingValues v) { return mapWidthFromTrueWidth(v[W], v[D]); }},
}};
} // namespace width

namespace gearing {
enum : std::size_t { V, N, ZF, ZR, I, C };
constexpr std::array<std::string_view, 6> fields{
    "SnelheidEdit", "ToerenEdit", "VoortandwielEdit", "AchtertandwielEdit", "InterneverhoudingEdit", "OmtrekEdit"};
constexpr std::array<SolveFor, 4> solveFor{{
    {"SnelheidRadioButton", V, [](WorkingValues v) { return tolvana::roadSpeed(v[N], v[ZF], v[ZR], v[I], v[C]); }},
    {"ToerenRadioButton", N, [](WorkingValues v) { return engineSpeed(v[V], v[ZF], v[ZR], v[I], v[C]); }},
    {"VoortandwielRadioButton", ZF, [](WorkingValues v) { return frontSprocketTeeth(v[V], v[N], v[ZR], v[I], v[C]); }},
    {"AchtertandwielRadioButton", ZR, [](WorkingValues v) { return rearSprocketTeeth(v[V], v[N], v[ZF], v[I], v[C]); }},
}};
} // namespace gearing

} // namespace

const Page exhaustTiming{"Spoel-/uitlaattiming", exhaust::fields, exhaust::solveFor};
const Page intakeTiming{"Inlaattiming", intake::fields, intake::solveFor};
const Page portWidth{"Poortbreedte", width::fields, width::solveFor};
const Page roadSpeed{"Snelheid, toeren", gearing::fields, gearing::solveFor};

} // namespace tolvana::pages
