#pragma once

#include "grid/twips.h"

class QPainter;

// Draws the surface of the class / teacher grid (the table and the course list) from its sheet,
// in named steps. The floating labels of a drag are widgets of their own above the surface.

namespace velmora {

struct GridSheet;

class GridPainter {
public:
    GridPainter(QPainter &painter, TwipScale scale) : painter_(painter), scale_(scale) {}

    void paint(const GridSheet &sheet);

    void background(const GridSheet &sheet);
    void lines(const GridSheet &sheet);
    void headers(const GridSheet &sheet);
    void cells(const GridSheet &sheet);
    void courseList(const GridSheet &sheet);

private:
    QPainter &painter_;
    TwipScale scale_;
};

} // namespace velmora
