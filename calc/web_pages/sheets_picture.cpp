#include "web_pages/sheets_picture.h"

#include <string>
#include <utility>

namespace tolvana {

using json::Json;

Json sheetsPicture(const form::Outputs& out, const Tiling& t)
{
    const int count = static_cast<int>(t.sheets.size());
    Json windows = Json::array();
    for (int i = 0; i < count; ++i) {
        const SheetWindow& s = t.sheets[static_cast<std::size_t>(i)];
        Json marks = Json::array();
        for (const AlignmentMark& m : t.marks)
            if (shows(s, m))
                marks.push(Json::object().set("x", m.x).set("y", m.y).set("number", m.number));
        windows.push(Json::object()
                         .set("row", s.row)
                         .set("column", s.column)
                         .set("left", s.left)
                         .set("bottom", s.bottom)
                         .set("width", s.width)
                         .set("height", s.height)
                         .set("caption", out.phrase("sheetCaption", {{"number", std::to_string(i + 1)},
                                                                     {"count", std::to_string(count)},
                                                                     {"row", std::to_string(s.row + 1)},
                                                                     {"column", std::to_string(s.column + 1)}}))
                         .set("marks", std::move(marks)));
    }
    return Json::object()
        .set("paper", t.paper.name)
        .set("width", t.paper.width)
        .set("height", t.paper.height)
        .set("margin", t.margin)
        .set("drawWidth", t.drawWidth)
        .set("drawHeight", t.drawHeight)
        .set("footerTop", t.footerTop)
        .set("rulerLength", kRulerLength)
        .set("rows", t.rows)
        .set("columns", t.columns)
        .set("windows", std::move(windows));
}

Json sheetsFigure(const form::Outputs& out, const Paper& paper, Json entries)
{
    return Json::object()
        .set("title", out.word("sheetsTitle"))
        .set("paper", paper.name)
        .set("rulerCaption", out.word("ruler"))
        .set("print", out.word("print"))
        .set("printHelp", out.word("printHelp"))
        .set("downloadHelp", out.word("downloadHelp"))
        .set("sections", std::move(entries))
        .set("description", Json::array().push(out.word("sheetsTitle")));
}

} // namespace tolvana
