#pragma once

#include "grid/gridsheet.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace velmora {

// What the scrolling timetables share around their drawing surface: the display-mode buttons and
// the title in the top bar, the print and week buttons and the horizontal scroll bar in the bottom
// bar, the vertical scroll bar at the right edge. The scroll bars move the surface; a surface that
// its owner puts back (a redraw) takes the scroll bars with it, so the two always agree. The class
// and teacher grid and the room and subject-group grid are built on it.
class GridFrame : public QWidget {
    Q_OBJECT
public:
    explicit GridFrame(QWidget *parent = nullptr);

    QWidget *surface() const { return surface_; }
    QLabel *titleLabel() const { return title_; }
    // Command2(i): the display modes 0 to 4 and "设置" (5).
    QPushButton *modeButton(int i) const { return modeButtons_.value(i); }
    QPushButton *printButton() const { return printButton_; }
    QPushButton *weekButton(int k) const { return weekButtons_.value(k); }
    QScrollBar *hScroll() const { return hScroll_; }
    QScrollBar *vScroll() const { return vScroll_; }
    // Where the surface stands on the control, in twips (0 or negative: scrolled).
    QPoint surfacePlace() const { return place_; }

signals:
    void modeClicked(int i);
    void weekClicked(int k);
    void printClicked();
    // A scroll bar moved the surface; place is its new top-left corner in twips.
    void surfaceMoved(QPoint place);

protected:
    // Makes the buttons of the top bar (captions and places from modes) and takes the surface.
    void setUpFrame(const QList<GridButton> &modes, QWidget *surface);
    // Brings the widgets in step with the owner's state: the title, the buttons (week buttons are
    // made as needed), the surface at place with its size (twips) and the bars for a cycle of
    // `weeks`. A place beyond the new scroll range is brought back into it (surfaceMoved follows).
    void syncFrame(const QString &title, const QList<GridButton> &modes, const QList<GridButton> &weeks, int cycle,
                   QPoint place, QSize surfaceSize);
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutBars();
    void moveSurface(QPoint place);

    QWidget *surface_ = nullptr;
    QWidget *topBar_ = nullptr;
    QWidget *bottomBar_ = nullptr;
    QLabel *title_ = nullptr;
    QList<QPushButton *> modeButtons_;
    QList<QPushButton *> weekButtons_;
    QPushButton *printButton_ = nullptr;
    QScrollBar *hScroll_ = nullptr;
    QScrollBar *vScroll_ = nullptr;
    QPoint place_;
    QSize surfaceSize_;
    int cycle_ = 1;
    bool syncing_ = false;
};

// The buttons of the drawn grids: graphical style, so that a back colour shows, and no focus.
QPushButton *MakeGridButton(QWidget *parent, const QString &name, const QString &caption, int left);
// Gives a button the back colour value (0xBBGGRR or a system colour).
void PaintGridButton(QPushButton *button, quint32 back);
// Brings the week buttons of a bar in step with their states, making the missing ones (ComZou_k,
// whose click calls clicked(k)).
void SyncWeekButtons(QWidget *bar, QList<QPushButton *> &buttons, const QList<GridButton> &states,
                     const std::function<void(int)> &clicked);
// A rectangle in twips as logical pixels.
QRect TwipsRectToPx(const QRect &twips);

} // namespace velmora
