#include "pipe/template_sheets.h"

#include <cmath>

namespace tolvana {

int windowsAlong(double length, double window, double overlap)
{
    if (length <= window)
        return 1;
    const double count = std::ceil((length - overlap) / (window - overlap));
    return count > kMaxSheets ? kMaxSheets + 1 : static_cast<int>(count);
}

Tiling tile(double width, double height, const Paper& paper)
{
    Tiling tiling{};
    tiling.paper = paper;
    tiling.margin = kSheetMargin;
    tiling.drawWidth = paper.width - 2 * kSheetMargin;
    tiling.drawHeight = paper.height - 2 * kSheetMargin - kFooterHeight;
    tiling.footerTop = kSheetMargin + tiling.drawHeight;
    tiling.columns = windowsAlong(width, tiling.drawWidth, kSheetOverlap);
    tiling.rows = windowsAlong(height, tiling.drawHeight, kSheetOverlap);
    if (tiling.rows * tiling.columns > kMaxSheets)
        return tiling;

    const double stepX = tiling.drawWidth - kSheetOverlap, stepY = tiling.drawHeight - kSheetOverlap;
    for (int row = 0; row < tiling.rows; ++row)
        for (int column = 0; column < tiling.columns; ++column) {
            const double top = height - row * stepY;
            tiling.sheets.push_back(
                {row, column, column * stepX, top - tiling.drawHeight, tiling.drawWidth, tiling.drawHeight});
        }
    // A mark in the middle of every overlap, level with the middle of the
    // window it is shared by.
    int number = 0;
    for (int row = 0; row < tiling.rows; ++row)
        for (int column = 0; column + 1 < tiling.columns; ++column) {
            const SheetWindow& w = tiling.sheets[static_cast<std::size_t>(row * tiling.columns + column)];
            tiling.marks.push_back({++number, (column + 1) * stepX + kSheetOverlap / 2, w.bottom + w.height / 2});
        }
    for (int row = 0; row + 1 < tiling.rows; ++row)
        for (int column = 0; column < tiling.columns; ++column) {
            const SheetWindow& w = tiling.sheets[static_cast<std::size_t>(row * tiling.columns + column)];
            tiling.marks.push_back({++number, w.left + w.width / 2, w.bottom + kSheetOverlap / 2});
        }
    return tiling;
}

bool shows(const SheetWindow& sheet, const AlignmentMark& mark)
{
    return mark.x >= sheet.left && mark.x <= sheet.left + sheet.width && mark.y >= sheet.bottom &&
           mark.y <= sheet.bottom + sheet.height;
}

} // namespace tolvana
