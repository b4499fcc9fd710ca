#pragma once

#include <QList>
#include <QString>

// The texts of the class / teacher grid: the caption of a cell in every display mode and week
// scope, the class label text, tooltips, text colours and the remaining lessons of the course list.
// Pure functions of the timetable system and of what the grid shows.

namespace velmora {

struct Cell;

// Display modes (DispLR) and week scopes (DispZou) of the grid.
inline constexpr int kModeCourse = 0;
inline constexpr int kModeTeacher = 1; // class view: the teacher; teacher view: class and course
inline constexpr int kModeRoom = 2;
inline constexpr int kModeAll = 3;     // class view: course and teacher; teacher view: the class
inline constexpr int kModePreset = 4;
inline constexpr int kScopeEveryWeek = -1;
inline constexpr int kScopeMerged = 0;

inline const QString kMergedWeeksText = QStringLiteral("...");

// Whose timetable the grid shows and how, and the class of every cell.
struct GridView {
    int tea = 0;      // below 0: a class view
    int ban = 0;      // the class of a class view
    int DispZou = 0;  // week scope
    int DispLR = 0;   // display mode
    QList<qint16> CellBan; // per slot: the class whose lesson the cell shows, -1 for none

    bool isClassView() const { return tea < 0; }
    int cellBan(int s) const { return s >= 0 && s < CellBan.size() ? CellBan[s] : -1; }
    // Cell s of the class that the cell of slot s shows; nullptr when there is none.
    const Cell *cell(int s) const;
};

// The class label text: short or full name as KbSimple says; "" for no class.
QString GetBanName(int b);

// The caption of the cell of slot s in a one-week or every-week scope.
QString CellCaption(const GridView &view, int s);

// The caption of the cell of period js and weekday xq when all weeks are merged: week 0's caption
// when every week would show the same, "..." when they differ.
QString GetAllZouText(const GridView &view, int js, int xq);

// The tooltip of the cell label of slot s that shows caption: the caption, or for "..." what the
// weeks from s on show, joined by "/".
QString GetCellToolTip(const GridView &view, int s, const QString &caption);

// The text colour of a cell of slot s (of a period that exists) showing caption.
quint32 CellTextColor(int s, const QString &caption);

// The remaining-lesson text of row `row` of class ban, with its colour.
struct KmLeftText {
    QString text;
    quint32 fore = 0;
};
KmLeftText KmLeftLine(int ban, int row);

// Captions of the display-mode buttons 0 to 4.
QString ModeCaption(bool classView, int mode);

} // namespace velmora
