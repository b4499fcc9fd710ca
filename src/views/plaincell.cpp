/*
 * Hit-tests and paints a list of cells that share one size and are placed in twips. Both the hit
 * test and the painting skip any cell whose visible flag is false.
 */
#include "views/plaincell.h"

#include <QPainter>

namespace velmora {

int PlainCellAt(const QList<PlainCell> &cells, QSize size, QPoint p, bool strict)
{
    for (int i = 0; i < cells.size(); ++i) {
        const PlainCell &c = cells[i];
        if (!c.visible)
            continue;
        // With left 100 and width 50, x 100 hits only when not strict, and x 150 hits in neither
        // mode, because the right and bottom edges lie outside the box.
        const bool inside = strict ? c.left < p.x() && p.x() < c.left + size.width() && c.top < p.y()
                                         && p.y() < c.top + size.height()
                                   : c.left <= p.x() && p.x() < c.left + size.width() && c.top <= p.y()
                                         && p.y() < c.top + size.height();
        // Where cells overlap, the first match in list order wins.
        if (inside)
            return i;
    }
    return -1;
}

void PaintPlainCells(QPainter &painter, TwipScale scale, const QList<PlainCell> &cells, QSize size)
{
    painter.save();
    for (const PlainCell &c : cells) {
        if (!c.visible)
            continue;
        const QRectF r = scale.rect(c.left, c.top, size.width(), size.height());
        // White cells are not filled, so the surface beneath them shows through.
        if (c.back != kVbWhite)
            painter.fillRect(r, VbColor(c.back));
        painter.setPen(VbColor(c.fore));
        painter.drawText(r, Qt::AlignCenter, c.caption);
    }
    painter.restore();
}

} // namespace velmora
