#pragma once

#include "grid/gridsheet.h"
#include "views/plaincell.h"

#include <QList>
#include <QString>
#include <QStringList>

// The state of the room and subject-group grid and the routines that compute it from the timetable
// system: for every slot, how many classes have a lesson in the room (or of the subject) and which.
// No widget: the painter draws the table and the cells, the widget places the bars.

namespace velmora {

namespace gplayout {
inline constexpr int kCellWidth = 615, kCellHeight = 225;
inline constexpr int kCellInsetX = 80, kCellInsetY = 60;
} // namespace gplayout

// Kinds of what the grid shows (Gpxz).
inline constexpr int kGpSubject = 0; // a subject or teaching group of GpList
inline constexpr int kGpRoom = 1;    // a room of ClassRomList

class GpGridState {
public:
    GpGridState();

    // Public variables of the grid; a new grid shows all weeks merged, "课程" highlighted.
    int Gpxz = 0;
    int GpNo = 0;
    int DispZou = 0; // -1 every week side by side, 0 all weeks merged, k week k alone
    int DispLR = 0;
    int Bh = 0;      // 0 stands for 360
    int Bw = 0;      // 0 stands for 800

    // Per slot: the number of lessons found ("" for none) and the list of them.
    QStringList KbCount;
    QStringList KbTip;
    QString title;
    GridSheet sheet;          // the table: lines, weekday and period labels, the surface size
    QList<PlainCell> cells;   // LabKB(njs)
    QList<GridButton> modeButtons; // Command2(0..5), 5 "设置"
    QList<GridButton> weekButtons; // ComZou(0..): "展开", "全部", the weeks
    int picture1Left = 0, picture1Top = 0;

    int weeks() const;
    // The name of the room or subject shown; "" when GpNo names none.
    QString shownName() const;
    // True when GpNo names a room (Gpxz 1) or a subject or group (Gpxz 0).
    bool showsRecord() const;

    void ReSetAllKbThis();
    QString GetAllZouCount(int njs) const;
    void MakeZouButtons();
    void ReWrite();
    // A click on cell i: it turns green, every other cell white.
    void clickCell(int i);
    void clickWeekButton(int i);
};

} // namespace velmora
