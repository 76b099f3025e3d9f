/*
 * Holds the two fixed tables that tie the page to the computation: the port groups, and the fields
 * with their role and group. A group's number is its position in the first table and the field
 * rows refer to it, so inserting or moving a group means renumbering those rows. The order of the
 * field rows is the reading order, which decides which unreadable text is met first. Both tables
 * are constants and are handed out as read-only spans.
 */
#include "cylinder/time_area_fields.h"

namespace tolvana::timearea {
namespace {

// Two exhaust groups (main and auxiliary), three transfer groups (main,
// second, boost) and one intake.
constexpr std::array<GroupEntry, 6> kGroups{{
    {Kind::Exhaust, true, "TaUitlaat1Gegeven", "TaUitlaat1BreedteGegeven"},
    {Kind::Exhaust, false, "TaUitlaat2Gegeven", "TaUitlaat2BreedteGegeven"},
    {Kind::Transfer, true, "TaSpoel1Gegeven", "TaSpoel1BreedteGegeven"},
    {Kind::Transfer, false, "TaSpoel2Gegeven", "TaSpoel2BreedteGegeven"},
    {Kind::Transfer, false, "TaSpoel3Gegeven", "TaSpoel3BreedteGegeven"},
    {Kind::Intake, false, "TaInlaatGegeven", "TaInlaatBreedteGegeven"},
}};

// clang-format off
constexpr FieldEntry kFields[] = {
    {"TaBoringEdit", Role::Bore, kNoGroup},
    {"TaSlagEdit", Role::Stroke, kNoGroup},
    {"TaDrijfstangEdit", Role::Rod, kNoGroup},
    {"TaDeckEdit", Role::Deck, kNoGroup},
    {"TaToerenEdit", Role::Speed, kNoGroup},
    {"TaUitlaat1TimingEdit", Role::Timing, 0},
    {"TaUitlaat1HoogteEdit", Role::Height, 0},
    {"TaUitlaat1AantalEdit", Role::Count, 0},
    {"TaUitlaat1BreedteEdit", Role::Width, 0},
    {"TaUitlaat1PoortmapEdit", Role::MapWidth, 0},
    {"TaUitlaat1VensterEdit", Role::WindowHeight, 0},
    {"TaUitlaat1RadiusEdit", Role::Radius, 0},
    {"TaUitlaat2TimingEdit", Role::Timing, 1},
    {"TaUitlaat2HoogteEdit", Role::Height, 1},
    {"TaUitlaat2AantalEdit", Role::Count, 1},
    {"TaUitlaat2BreedteEdit", Role::Width, 1},
    {"TaUitlaat2PoortmapEdit", Role::MapWidth, 1},
    {"TaUitlaat2VensterEdit", Role::WindowHeight, 1},
    {"TaUitlaat2RadiusEdit", Role::Radius, 1},
    {"TaSpoel1TimingEdit", Role::Timing, 2},
    {"TaSpoel1HoogteEdit", Role::Height, 2},
    {"TaSpoel1AantalEdit", Role::Count, 2},
    {"TaSpoel1BreedteEdit", Role::Width, 2},
    {"TaSpoel1PoortmapEdit", Role::MapWidth, 2},
    {"TaSpoel1VensterEdit", Role::WindowHeight, 2},
    {"TaSpoel1RadiusEdit", Role::Radius, 2},
    {"TaSpoel2TimingEdit", Role::Timing, 3},
    {"TaSpoel2HoogteEdit", Role::Height, 3},
    {"TaSpoel2AantalEdit", Role::Count, 3},
    {"TaSpoel2BreedteEdit", Role::Width, 3},
    {"TaSpoel2PoortmapEdit", Role::MapWidth, 3},
    {"TaSpoel2VensterEdit", Role::WindowHeight, 3},
    {"TaSpoel2RadiusEdit", Role::Radius, 3},
    {"TaSpoel3TimingEdit", Role::Timing, 4},
    {"TaSpoel3HoogteEdit", Role::Height, 4},
    {"TaSpoel3AantalEdit", Role::Count, 4},
    {"TaSpoel3BreedteEdit", Role::Width, 4},
    {"TaSpoel3PoortmapEdit", Role::MapWidth, 4},
    {"TaSpoel3VensterEdit", Role::WindowHeight, 4},
    {"TaSpoel3RadiusEdit", Role::Radius, 4},
    {"TaInlaatTimingEdit", Role::Timing, 5},
    {"TaInlaatHoogteEdit", Role::Height, 5},
    {"TaZuigerlengteEdit", Role::PistonLength, 5},
    {"TaInlaatAantalEdit", Role::Count, 5},
    {"TaInlaatBreedteEdit", Role::Width, 5},
    {"TaInlaatPoortmapEdit", Role::MapWidth, 5},
    {"TaInlaatVensterEdit", Role::WindowHeight, 5},
    {"TaInlaatRadiusEdit", Role::Radius, 5},
    {"TaCompressieruimteEdit", Role::Clearance, kNoGroup},
};
// clang-format on

} // namespace

// The array lives as long as the program, so callers may keep the span and the ids in it. Its 6
// entries limit the group numbers in the field rows to 0 to 5.
std::span<const GroupEntry> groups() { return kGroups; }
// Of the 49 rows, 5 describe the engine, 7 belong to each of groups 0 to 4, 8 to the intake with
// its extra piston length, and the last is the clearance. A role and group pair must not stand
// here twice, since a search that stops at the first match would never reach the second.
std::span<const FieldEntry> fields() { return kFields; }

} // namespace tolvana::timearea
