// Time-area of a two-stroke cylinder at one engine speed: how long, and how
// wide, each kind of port stands open, in the measures of the design
// literature (G. P. Blair, "Design and Simulation of Two-Stroke Engines",
// SAE 1996: time-area and specific time-area).
//
// Geometry is the crank and slider of the timing pages: crank radius r = S/2,
// crank angle phi after top dead centre, the crown D + r + L - y below the
// cylinder top with y = r cos(phi) + sqrt(L^2 - r^2 sin^2(phi)). An exhaust
// or transfer window, top edge at depth H, is uncovered to x = crown - H; an
// intake window, lower edge at depth H, is uncovered by the skirt's lower
// edge (P below the crown) to x = H - (crown + P).
//
// Several groups of one kind (a main and an auxiliary exhaust, main and boost
// transfers) add their open areas at every crank angle; the kind opens with
// its earliest group and closes with its latest. Computed in double with the
// true pi; the quadrature's bound is in quadrature.h.
#pragma once

#include "cylinder/port_window.h"

#include <span>
#include <vector>

namespace tolvana::timearea {

struct Engine {
    double bore, stroke, rod, deck; // mm
    double rpm;
};

enum class Kind { Exhaust, Transfer, Intake };

// A group of `count` equal windows whose first edge lies at depth `edge`
// below the cylinder top, open for `timing` crank degrees.
struct PortGroup {
    Kind kind;
    double edge;             // top edge (exhaust, transfer) or lower edge (intake), mm
    double timing;           // degrees, 0 to 360
    double pistonLength = 0; // intake: crown to the skirt's lower edge, mm
    double count = 1;
    PortWindow window;
};

// Crank angles (degrees after top dead centre) at which a group opens and
// closes. The intake opens before top dead centre: its opening is negative
// here (-T/2), and written as 360 - T/2.
double opensAt(const PortGroup& group);
double closesAt(const PortGroup& group);

// Depth of the crown below the cylinder top at crank angle phi (degrees).
double crownDepth(const Engine& engine, double phi);

// Open area (mm^2) of the whole group at crank angle phi (degrees).
double groupArea(const Engine& engine, const PortGroup& group, double phi);

// Integral of the group's open area over [from, to] (degrees): mm^2 deg.
double angleArea(const Engine& engine, const PortGroup& group, double from, double to);

// Swept volume pi/4 B^2 S, in cm^3.
double sweptVolume(const Engine& engine);

// The measures of one port (a group, or all groups of a kind).
struct PortFigures {
    double opens, closes; // degrees after top dead centre, as written: 0 to 360
    double duration;      // degrees
    double milliseconds;  // duration at the engine speed
    double angleArea;     // mm^2 deg
    double timeArea;      // mm^2 s
    double specific;      // time-area / swept volume: s mm^2/cm^3 = s/m
};

struct KindFigures {
    Kind kind;
    PortFigures total;
    std::vector<PortFigures> groups; // in the order given
};

// Blowdown: from the exhaust's opening to the transfers' opening, with the
// exhaust's area over that interval. transfersFirst: the transfers open
// before the exhaust, and no figures are given. The page writes the blowdown
// in hundredths of a degree; openings closer than half of one (the same
// angle as written, however each was computed) are a blowdown of 0.
inline constexpr double kSameOpening = 0.005; // degrees
struct Blowdown {
    bool transfersFirst;
    double degrees, milliseconds, angleArea, timeArea, specific;
};

struct Compression {
    double geometric; // (Vs + Vc) / Vc
    double trapped;   // (Vt + Vc) / Vc, Vt swept after the highest exhaust edge closes
};

// The volume the piston sweeps above an exhaust edge `exhaustEdge` below the
// cylinder top, from the port's closing to top dead centre: pi/4 B^2 (H - D),
// in cm^3.
double trappedVolume(const Engine& engine, double exhaustEdge);

// Milliseconds for `degrees` of crank rotation at `rpm`: t = theta / (6 N) s.
double milliseconds(double degrees, double rpm);

KindFigures kindFigures(const Engine& engine, Kind kind, std::span<const PortGroup> groups);
Blowdown blowdown(const Engine& engine, std::span<const PortGroup> groups);
// The ratios with the charge trapped when the exhaust edge at depth
// `exhaustEdge` closes; clearance volume in cm^3.
Compression compression(const Engine& engine, double exhaustEdge, double clearanceVolume);
// With several exhaust groups, the highest (the one that closes last) traps.
Compression compression(const Engine& engine, std::span<const PortGroup> groups, double clearanceVolume);

// Area of all groups of a kind against crank angle, for the picture: every
// whole degree in the open period plus each opening, closing and edge
// crossing. Angles run on from the kind's written opening, so the intake's
// pass 360 (290 to 430 for a timing of 140).
struct CurvePoint {
    double angle, area;
};
std::vector<CurvePoint> areaCurve(const Engine& engine, Kind kind, std::span<const PortGroup> groups);

} // namespace tolvana::timearea
