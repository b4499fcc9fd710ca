#pragma once

#include "platform/widgets/twips.h"

class QPainter;

namespace velmora {

struct LjSheet;

// Draws the grade and whole-school grid from its sheet: texts, cells, then the lines in front.
void PaintLjGrid(QPainter &painter, TwipScale scale, const LjSheet &sheet);

} // namespace velmora
