#pragma once

#include "grid/gridsheet.h"
#include "views/ljgridlayout.h"

#include <QList>
#include <QString>

// The state of the grade and whole-school grid and the routines that compute it from the
// timetable system: the complete redraw, the fill of the columns from the scroll position, the
// swap candidates of a selected cell. No widget: the painter draws the sheet, the widget places the
// buttons and the scroll bar.

namespace velmora {

// The text of class c's cell at slot s in display mode `mode` (0 course, 1 teacher, 2 room, 3 the
// initials of course and teacher, 4 the preset), for one week.
QString LjCellText(int c, int s, int mode);

// The text of class c's cell over all weeks of the week-0 slot s: what every week would show
// when the weeks agree, "..." when they differ.
QString LjAllZouText(int c, int s, int mode);

class LjGridState {
public:
    LjGridState();

    // Public variables: the grade shown (below 0, or no grade: the whole school) and the position
    // of the first column shown.
    int lj = 0;
    int StartL = 0;
    // Week shown (0 all weeks merged, k the k-th week) and display mode; kept for the grid's life.
    int DispZou = 0;
    int DispLR = 0;
    // Size of the drawing surface (Picture1), twips; the widget sets it before a redraw.
    int width = 7695, height = 5925;

    QList<int> ColBan;
    LjSheet sheet;
    QString title;
    QList<GridButton> modeButtons; // Command2(0..5), 5 "设置"
    QList<GridButton> weekButtons; // ComZou(0..): "全部", then the weeks
    int scrollMax = 0;             // HScroll1's maximum

    // The dragged lesson (LabMove), on the surface.
    FloatingLabel LabMove;
    int GrabX = 0, GrabY = 0;

    bool wholeSchool() const;
    int weeks() const;
    int periods() const;
    // Positions of the column sequence: school days x classes.
    int positions() const;
    // The week whose slots a one-week view shows (0-based); a week beyond the cycle shows the last.
    int shownWeek() const;
    PlainCell *cell(int i);
    const PlainCell *cell(int i) const;

    void ReWrite();
    void MakeZouButtons();
    void FillCells();
    QString GetAllZouText(int c, int slot) const { return LjAllZouText(c, slot, DispLR); }
    // Marks the selected cell i, the cells showing its text, and its class's cells by the swap check.
    void HighlightSwapTargets(int i);

    // Buttons and scroll bar.
    void clickModeButton(int i);
    void clickWeekButton(int k);
    void scrollTo(int position);
};

} // namespace velmora
