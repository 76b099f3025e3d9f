// The formulas of the four calculation pages, each in the exact order of its
// steps, every intermediate in extended precision. A formula returns the
// unrounded result; the click procedure rounds it to double when it stores it.
// A fault (0/0, x/0, square root of a negative number) is thrown at its step.
#pragma once

#include "arithmetic/extended.h"

namespace tolvana {

// Exhaust and transfer ports open about bottom dead centre. H: port top edge
// below the cylinder top, D: deck, S: stroke, L: rod length (mm); T in degrees.
Extended exhaustTimingFromHeight(double H, double D, double S, double L);
Extended exhaustHeightFromTiming(double T, double D, double S, double L);

// The intake port is opened by the skirt's lower edge about top dead centre.
// H: port lower edge below the cylinder top, P: piston length on the intake side.
Extended intakeTimingFromHeight(double H, double P, double D, double S, double L);
Extended intakeHeightFromTiming(double T, double P, double D, double S, double L);
Extended pistonLengthFromTiming(double T, double H, double D, double S, double L);

// A port width on a flat port map is an arc of the bore; the true width its chord.
Extended trueWidthFromMapWidth(double mapWidth, double bore);
Extended mapWidthFromTrueWidth(double trueWidth, double bore);

// Gearing: v in km/h, n in rpm, zf and zr sprocket teeth, i the internal
// ratio, c the wheel circumference in metres. 3/50 turns m/min into km/h.
Extended roadSpeed(double n, double zf, double zr, double i, double c);
Extended engineSpeed(double v, double zf, double zr, double i, double c);
Extended frontSprocketTeeth(double v, double n, double zr, double i, double c);
Extended rearSprocketTeeth(double v, double n, double zf, double i, double c);

} // namespace tolvana
