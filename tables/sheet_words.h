// The words of a pattern printed on sheets, the same on every page that
// prints one (the pipe's sections, the port map): the sheets picture
// (calc/web_pages/sheets_picture) writes them from the page's words.
#pragma once

#include "form/description.h"

namespace tolvana::web_pages {

inline constexpr form::Word kSheetWords[] = {
    {.key = "sheetCaption", .text = "Vel {number} van {count} (rij {row}, kolom {column})"},
    {.key = "ruler", .text = "100 mm: meet na dat het vel op werkelijke grootte (100 %) is afgedrukt"},
};

} // namespace tolvana::web_pages
