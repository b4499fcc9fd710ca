#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

// What the mouse does on the grade and whole-school grid. A click on a cell selects it, shows its
// slot in the detail panel and marks where its lesson could go; dragging a lesson onto another cell
// of the same class swaps the two through the engine's manual swap; the right button opens the
// lesson picker of the cell. The object works on the grid's state and knows no widget: the widget
// hands it the events of the cell label under the mouse (or of the pressed one until the release).

namespace velmora {

class LjGridState;

struct LjGridHooks {
    std::function<void(int ban, int njs, bool Isban, int DispZou)> KBClick;
    std::function<void(int ban, int njs)> KBmove;
    // Shows the lesson picker of class ban's cell at njs (modal), km the current choice as
    // GetCellKm gives it. True when the user chose: ban and km then hold the class and the entry
    // (-2 "清空", -1 "自动", 0 or more a row of the class's subjects).
    std::function<bool(int &ban, int njs, int &km)> pickLesson;
    // The whole grid was rebuilt (after a swap): the widget brings its parts in step.
    std::function<void()> rebuilt;
};

class LjGridInteraction {
public:
    LjGridInteraction(LjGridState &state, LjGridHooks hooks);

    // Events of cell label i; pos is in twips from the label's top-left corner. A move passes the
    // buttons held, a press or release the button.
    void cellDown(int i, Qt::MouseButton button, QPoint pos);
    void cellMove(int i, Qt::MouseButtons buttons, QPoint pos);
    void cellUp(int i, Qt::MouseButton button, QPoint pos);

private:
    void drop(int i);
    void click(int i);
    void pick(int i);

    LjGridState &state_;
    LjGridHooks hooks_;
    bool pressed_ = false;
};

} // namespace velmora
