#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

// What the mouse does on the class / teacher grid. A press on a cell selects it and marks where
// its lesson may go; dragging it onto another cell swaps the two through the engine, onto the
// course list removes it; a course dragged from the course list onto a cell is placed when the
// rule check allows it. The object works on the grid's state and knows no widget: the widget
// hands it the events of the label under the mouse (or of the pressed label until the release).
//
// Idle -> Pressed (press on a cell or a course) -> Dragging (first move with the left button)
// -> dropped at the release, back to Idle. A release without a drag is a click.

namespace velmora {

class GridState;

// What the grid reports to its host.
struct GridHooks {
    std::function<void(int ban, int njs, bool Isban, int DispZou)> KBClick;
    std::function<void(int ban, int njs)> KBmove;
    // A right-button release on a cell: show the context menu for the cell MenuCell.
    std::function<void(int cell)> contextMenu;
    // The class's or teacher's property dialog, shown modal; the grid redraws when it returns.
    // Without it the "设置" button and a right-click on the course list do nothing.
    std::function<void(bool isClass, int index)> settings;
};

class GridInteraction {
public:
    enum class Phase { Idle, Pressed, Dragging, CoursePressed, CourseDragging };

    GridInteraction(GridState &state, GridHooks hooks);

    Phase phase() const { return phase_; }

    // Events of the cell label of slot s and of the course label of row r. pos is in twips from
    // the label's top-left corner; a move passes the buttons held, a press or release the button.
    void cellDown(int s, Qt::MouseButton button, QPoint pos);
    void cellMove(int s, Qt::MouseButtons buttons, QPoint pos);
    void cellUp(int s, Qt::MouseButton button, QPoint pos);
    void courseDown(int r, Qt::MouseButton button, QPoint pos);
    void courseMove(int r, Qt::MouseButtons buttons, QPoint pos);
    void courseUp(int r, Qt::MouseButton button, QPoint pos);
    // A release on the course list itself, not on a course.
    void coursePanelUp(Qt::MouseButton button);
    // The "设置" button.
    void settingsClicked();
    void setSettingsHook(std::function<void(bool isClass, int index)> settings);
    bool hasSettings() const { return bool(hooks_.settings); }

private:
    void dropLesson(int &s);
    void removeLesson(int s);
    void dropCourse(int r);
    // The cell label under the centre of a floating label at (left, top) on the control.
    int dropTarget(int left, int top) const;
    // CurNjs for a selected cell: its slot, or when weeks are merged the negated slot index.
    void setCurrentCell(int s) const;

    GridState &state_;
    GridHooks hooks_;
    Phase phase_ = Phase::Idle;
};

} // namespace velmora
