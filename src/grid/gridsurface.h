#pragma once

#include <QWidget>

// The drawing surface of the class / teacher grid: the table and the course list, drawn from the
// grid's state. Mouse events become events of the cell or course label under the mouse (after a
// press: of the pressed label until the release) and go to the grid's interaction object.

namespace velmora {

class GridState;
class GridInteraction;

// Shows a cell's tooltip for a tooltip event on widget, or hides the tooltip when tip is empty.
void ShowCellToolTip(QWidget *widget, const QPoint &globalPos, const QString &tip);

class GridSurface : public QWidget {
    Q_OBJECT
public:
    GridSurface(GridState &state, GridInteraction &interaction, QWidget *parent = nullptr);

signals:
    // Something the mouse did may have changed the state: the grid brings its widgets in step.
    void stateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    enum class Target { None, Cell, Course, CoursePanel };
    struct Hit {
        Target target = Target::None;
        int index = -1;
        QPoint origin; // the label's top-left corner, surface twips
    };
    Hit hitAt(QPoint twips) const;

    GridState &state_;
    GridInteraction &interaction_;
    Hit captured_; // the label that was pressed keeps the mouse until the last button is up
};

} // namespace velmora
