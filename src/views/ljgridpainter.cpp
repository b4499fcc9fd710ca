/*
 * Draws the grade grid from an LjSheet onto a painter scaled in twips. The whole surface is first
 * filled white, then every text is drawn in black with its own alignment (the half-day names
 * vertically), then the cells, and last the row, column and diagonal lines, so that the lines
 * stand in front of texts and cells.
 */
#include "views/ljgridpainter.h"

#include "grid/gridpainter.h"
#include "views/ljgridlayout.h"

#include <QPainter>

namespace velmora {

void PaintLjGrid(QPainter &painter, TwipScale scale, const LjSheet &sheet)
{
    using namespace ljlayout;
    painter.fillRect(scale.rect(0, 0, sheet.width, sheet.height), Qt::white);
    GridPainter draw(painter, scale);
    // The pen is saved and restored around the texts so that the cells and lines start from the
    // painter's own state.
    painter.save();
    painter.setPen(Qt::black);
    for (const GridText &t : sheet.cornerWords)
        draw.text(t, Qt::AlignLeft | Qt::AlignVCenter);
    for (const GridText &t : sheet.periods)
        draw.text(t, Qt::AlignCenter);
    draw.verticalText(sheet.morning);
    draw.verticalText(sheet.afternoon);
    for (const GridText &t : sheet.weekdays)
        draw.text(t, Qt::AlignLeft | Qt::AlignVCenter);
    for (const GridText &t : sheet.grades)
        draw.text(t, Qt::AlignLeft | Qt::AlignVCenter);
    for (const GridText &t : sheet.classes)
        draw.text(t, Qt::AlignCenter);
    painter.restore();
    PaintPlainCells(painter, scale, sheet.cells, QSize(kCellWidth, kCellHeight));
    draw.lineList(sheet.rowLines);
    draw.lineList(sheet.columnLines);
    draw.smoothLine(sheet.line1);
    draw.smoothLine(sheet.line2);
}

} // namespace velmora
