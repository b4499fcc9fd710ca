#pragma once

#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// The cells of the grade and the room / subject-group grids: plain labels with a background colour
// and centred text (no gradient, no padlock), all of one size in a grid.

namespace velmora {

struct PlainCell {
    bool visible = false;
    int left = 0, top = 0; // twips on the drawing surface
    QString caption;
    quint32 back = kVbWhite;
    quint32 fore = kVbBlack;
    QString toolTip;
    // What the cell shows: the class (grade grid; -1 none) and the slot.
    int ban = -1;
    int njs = 0;
};

// The visible cell whose box (size twips) contains the point, or -1. strict: the point must lie
// inside the box, not on its edge (a drop); otherwise the top and left edges belong to the box (the
// mouse over a label).
int PlainCellAt(const QList<PlainCell> &cells, QSize size, QPoint p, bool strict);

// Draws the visible cells, each size twips, filled with its back colour.
void PaintPlainCells(QPainter &painter, TwipScale scale, const QList<PlainCell> &cells, QSize size);

} // namespace velmora
