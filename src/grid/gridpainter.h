#pragma once

#include "platform/widgets/twips.h"

#include <QList>

class QPainter;

// Draws the surface of the class / teacher grid (the table and the course list) from its sheet,
// in named steps. The floating labels of a drag are widgets of their own above the surface.

namespace velmora {

struct GridLine;
struct GridSheet;
struct GridText;

class GridPainter {
public:
    GridPainter(QPainter &painter, TwipScale scale) : painter_(painter), scale_(scale) {}

    void paint(const GridSheet &sheet);

    void background(const GridSheet &sheet);
    void lines(const GridSheet &sheet);
    void headers(const GridSheet &sheet);
    void cells(const GridSheet &sheet);
    void courseList(const GridSheet &sheet);

    // Steps that the other drawn tables share: the visible lines, each as wide as it says, without
    // smoothing (so that they stay sharp); a line drawn smoothed (the corner's diagonals); a text.
    void lineList(const QList<GridLine> &lines);
    void smoothLine(const GridLine &line);
    void text(const GridText &t, int flags);
    void verticalText(const GridText &t);

private:
    QPainter &painter_;
    TwipScale scale_;
};

} // namespace velmora
