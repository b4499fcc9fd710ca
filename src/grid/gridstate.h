#pragma once

#include "grid/gridsheet.h"
#include "grid/gridtexts.h"
#include "model/keptentry.h"
#include "model/records.h"

#include <QList>
#include <QString>

// The state of a class / teacher grid and the routines that compute it from the timetable system:
// the complete redraw, the candidate marks of a press, the lock marks, the ghost lessons of a
// teacher view. No widget: the painter draws the sheet, the widget places the rest.

namespace velmora {

// The week buttons of the scrolling grids: 0 "展开" (every week side by side), 1 "全部" (all weeks
// merged), then one per week of a cycle of `weeks`; buttons past the cycle are hidden, and the button
// of the week scope DispZou turns yellow.
void MakeWeekButtons(QList<GridButton> &buttons, int weeks, int DispZou);
// A click on button i of a row: every button gets the button face, button i turns yellow.
void MarkClickedButton(QList<GridButton> &buttons, int i);

class GridState {
public:
    GridState();

    // Public variables of the grid. Hosts set tea and ban; the buttons set DispZou and DispLR.
    GridView view;
    int Bh = 0; // 0 stands for the default row height
    int Bw = 0; // 0 stands for the default column width

    // Interaction state (kept across drawings).
    int MenuCell = 0;
    int GrabX = 0, GrabY = 0;
    // The class of the lesson pressed last, whose ghosts a teacher view shows; a redraw finds it
    // again by name after a deletion in a dialog renumbers the classes.
    KeptEntry DragBan{KeptEntry::Kind::Class, 0};

    // The drawing surface's place on the control (0 or negative: scrolled).
    int picture1Left = 0;
    int picture1Top = 0;

    GridSheet sheet;
    QString title;
    QList<GridButton> modeButtons; // Command2(0..5)
    QList<GridButton> weekButtons; // ComZou(0..)
    FloatingLabel LabMove;         // the dragged lesson
    FloatingLabel CommandL;        // the dragged course

    int weeks() const;
    int periods() const;
    bool isClassView() const { return view.isClassView(); }
    bool isMergedScope() const { return view.DispZou == kScopeMerged; }
    int cellBan(int s) const { return view.cellBan(s); }
    // The cell label of slot s; nullptr for a slot never drawn.
    CellLabel *cellLabel(int s);
    const CellLabel *cellLabel(int s) const;
    // The subjects of the class of a class view; nullptr in a teacher view or for no class.
    const QList<ClassSubject> *classRows() const;
    // Row r of the class's subjects in a class view; nullptr otherwise.
    const ClassSubject *course(int r) const;

    void ReSetAllKbThis();
    void ReWrite();
    void MakeZouButtons();
    void SyncLockMark(int c, bool allWeeks);
    void ColorCells();
    void ShowKmLeft();
    void HighlightSwapTargets(int s);
    void HighlightPlaceTargets(int r);
    void ShowGhostKe(int c);

    // The button handlers that are pure state: a mode button (0 to 4) and a week button.
    void clickModeButton(int i);
    void clickWeekButton(int i);

private:
    void clearMarks();
    // The cells a marking visits: every slot in a one-week scope, the week-0 slots when merged.
    QList<int> visitedCells() const;
};

} // namespace velmora
