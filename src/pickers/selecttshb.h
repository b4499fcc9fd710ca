#pragma once

#include "pickers/selecttssj.h"

namespace velmora {

// The time grid of a merged lesson: the subject grid, in which "1" marks a slot where the lesson
// takes place. Its caller sets goORca to "√" and the caption once the grid is built.
class selectTsHB : public selectTsSJ {
    Q_OBJECT
public:
    using selectTsSJ::selectTsSJ;
};

} // namespace velmora
