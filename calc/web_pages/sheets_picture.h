// A pattern's sheets as the sheets module draws them: each sheet's window on
// the pattern with its caption and the alignment marks it shows, and the
// paper's measures. The pipe's sections and the port map tile their outlines
// the same way, so they hand them on the same way.
#pragma once

#include "form/page_click.h"
#include "pipe/template_sheets.h"
#include "json/json.h"

namespace tolvana {

json::Json sheetsPicture(const form::Outputs& out, const Tiling& tiling);

// The picture of a page's sheets: each pattern's entry (its sheets, files and
// lines, `entries`) on `paper`, with the page's words for the title, the
// ruler, printing and the downloads.
json::Json sheetsFigure(const form::Outputs& out, const Paper& paper, json::Json entries);

} // namespace tolvana
