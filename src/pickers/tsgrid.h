#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The weekly slot grids of the special requirements, without a window: the requirement text read
// into one entry per slot and written back, the cells a click selects and what the commands do to
// them, what a cell shows, and the grid's geometry in twips.
//
// A requirement text holds one entry per tsIndex = weekday + 7 * period (weekday 0 = Sunday),
// joined by "|": "" allowed, "1" forbidden (in a merged lesson's grid: the lesson takes place),
// in a teacher's list any other text the name of a mutually exclusive teacher.

namespace velmora {

// The entries of a requirement text for P periods: split at "|", the first P * 7 pieces, missing
// ones "".
QStringList ReadTsString(const QString &ts, int periods);
// The entries joined by "|"; "" when every entry is empty.
QString WriteTsString(const QStringList &cells);

// The cells a click selects: one cell; the seven cells of a period, Sunday first; the P cells of a
// weekday, first period first.
QList<int> TsCellSelection(int cell);
QList<int> TsPeriodSelection(int period);
QList<int> TsWeekdaySelection(int weekday, int periods);

// A left click on a cell: a non-empty entry becomes "", an empty one "1".
void ToggleTsCell(QStringList &cells, int cell);
// A row or column toggle, decided by the first selected cell alone: all "" when it is set, else
// all "1".
void ToggleTsCells(QStringList &cells, const QList<int> &selection);
// 允许 (""), 禁止 ("1") and 互斥教师 (a name) on every selected cell.
void SetTsCells(QStringList &cells, const QList<int> &selection, const QString &value);

// The one name that 互斥教师 writes, from what the teacher picker returned: its first non-empty
// piece between "|" (a confirmed text box may hold several), or "".
QString ExclusiveTeacherEntry(const QString &pickerResult);

// What a cell shows. Teacher grid: "1" "×", "" nothing, a name "?". The other grids: "1" the
// mark, anything else nothing.
QString TsCellText(const QString &entry, bool teacherGrid, const QString &mark);

// The teacher grid's feedback for a cell under the pointer.
struct TsHover {
    quint32 colour = 0; // 0xBBGGRR
    QString text;
};
TsHover TsHoverOf(const QString &entry);

// The two designs: the teacher grid, and the subject / room grid (also the merged-lesson grid).
enum class TsDesign { Teacher, Subject };

// What is under a point of the grid.
struct TsHit {
    enum Kind { None, Cell, PeriodHeader, WeekdayHeader } kind = None;
    int index = -1; // the cell's tsIndex, the period or the weekday
};

// The grid's geometry in twips, from the window's client area: the headers, the cells, the lines
// and the footer.
class TsGridLayout {
public:
    TsGridLayout(TsDesign design, int periods);

    int periods() const { return periods_; }
    int clientWidth() const;
    int clientHeight() const;

    int topLine() const;
    int headerLine() const;
    // The line under the row of period i.
    int rowLine(int period) const;
    int lastRowLine() const { return rowLine(periods_ - 1); }
    int leftEdge() const;
    int rightEdge() const;

    QRect weekdayHeader(int weekday) const;
    QRect periodHeader(int period) const;
    // The cell's label, where its text shows.
    QRect cellLabel(int cell) const;
    // The part of the grid a click on the cell may hit: its column in its row.
    QRect cellArea(int cell) const;

    int footerTop() const;
    int footerHeight() const;
    QRect okButton() const;
    QRect cancelButton() const;
    QRect footerLabel() const;

    TsHit hitTest(int x, int y) const;

private:
    TsDesign design_;
    int periods_;
};

} // namespace velmora
