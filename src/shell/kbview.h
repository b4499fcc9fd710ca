#pragma once

#include <QString>
#include <QWidget>

namespace velmora {

// A timetable view of the main window's right pane. The main window knows a view only through
// this surface: the tree key of what to show, a rebuild from that key and the model, its
// visibility, and the hover over a cell, which the status bar turns into a swap hint.
class KbView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The tree key of what the view shows, prefix included ("Sba" and a class's full name, ...).
    QString czStr;
    virtual void ReWrite() = 0;

signals:
    // The mouse moves without a button over a cell: the cell's class (negative for none) and slot.
    void KBmove(int ban, int njs);
};

// The views of the right pane, one per kind of tree key.
enum class ViewSlot {
    Ban, // BanKB1: a class ("Sba")
    Tea, // TeaKB1: a teacher ("Ste")
    Lj,  // LjKB1: a grade ("Mlj") or the whole school
    Gp,  // GPKB1: a room ("Sjs") or a subject or group ("Sgp")
};

} // namespace velmora
