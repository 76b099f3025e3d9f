// Compression above the piston and below it: the ratios from the measured
// volumes, and the volumes a wanted ratio or clearance gives. Volumes in cm^3,
// lengths in mm, the exhaust timing in degrees; computed in double, as the
// time-area page's ratios are (one function serves both pages).
#pragma once

#include "cylinder/squish.h"
#include "cylinder/time_area.h"

namespace tolvana::head {

using timearea::Compression;

// The exhaust's top edge below the cylinder top for its timing T, by the
// timing page's formula (pages/formulas.h), stored as the time-area page
// stores it. The port closes 180 + T/2 degrees after top dead centre.
double exhaustEdge(const Engine& engine, double exhaustTiming);

// Geometric (Vs + Vc)/Vc and trapped (Vt + Vc)/Vc, Vt swept above the
// exhaust's edge: timearea::compression with the edge above.
//   B 40, S 39.2, L 85, D 0.5, T 185, Vc 5.2 -> 10.47 and 6.082
Compression compressionRatios(const Engine& engine, double exhaustTiming, double chamberVolume);

// The chamber a ratio R needs: (V + Vc)/Vc = R gives Vc = V / (R - 1), V the
// swept volume or the trapped one. R above 1.
double chamberForGeometric(const Engine& engine, double ratio);
double chamberForTrapped(const Engine& engine, double exhaustTiming, double ratio);

// The chamber once the head's face is skimmed until the squish clearance is
// c_t: the disc of the whole bore between crown and band loses c - c_t of its
// height, the bowl above it keeps its volume,
//   Vc' = Vc - A (c - c_t);
// a c_t above c is a thicker gasket and adds A (c_t - c).
double chamberAtClearance(double bore, const Head& head, double targetClearance);

// How deep a cut of the head's face makes a chamber change (cm^3; below 0 a
// smaller chamber): -change / A, in mm; below 0, the head raised as much.
double skimFor(double bore, double change);

// The crankcase below the piston at bottom dead centre, Vcc measured there:
// primary compression (Vcc + Vs)/Vcc, and the Vcc = Vs / (R - 1) a ratio R needs.
double primaryCompression(const Engine& engine, double crankcaseVolume);
double crankcaseForPrimary(const Engine& engine, double ratio);

} // namespace tolvana::head
