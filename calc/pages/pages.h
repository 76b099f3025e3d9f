// The four calculation pages as data: fields in reading order, solve-for
// buttons in testing order with their target fields and formulas.
#pragma once

#include "click/click.h"

namespace tolvana::pages {

extern const Page exhaustTiming; // "Spoel-/uitlaattiming", Button1
extern const Page intakeTiming;  // "Inlaattiming", Button2
extern const Page portWidth;     // "Poortbreedte", Button3
extern const Page roadSpeed;     // "Snelheid, toeren", Button4

} // namespace tolvana::pages
