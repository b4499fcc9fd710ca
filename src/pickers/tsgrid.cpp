#include "pickers/tsgrid.h"

namespace velmora {

namespace {

constexpr int kDays = 7;
const QChar kSeparator = QLatin1Char('|');
const QString kForbidden = QStringLiteral("1");

// Columns: weekday k's header at 1080 + 720 k, its cells at 960 + 720 k; a column's left edge is
// 200 twips left of its cells.
constexpr int kColumnStep = 720;
constexpr int kCellLeft = 960;
constexpr int kHeaderLeft = 1080;
constexpr int kColumnLeft = kCellLeft - 200;
constexpr int kRowHeight = 360;
constexpr int kHeaderInset = 30; // a header name from the lines of its row
constexpr int kWeekdayHeaderWidth = 615;
constexpr int kPeriodHeaderLeft = 240;
constexpr int kPeriodHeaderWidth = 735;
constexpr int kButtonHeight = 375;
constexpr int kOkLeft = 3720;
constexpr int kCancelLeft = 4920;
// The grid's edges: the right one leaves room for the last weekday's name, which would otherwise
// end against it, and as much margin to the window's edge as the left one has.
constexpr int kLeftEdge = 120, kRightEdge = 6120;
// The subject grid's explanation stands on a line of its own over the buttons, as wide as the
// grid: beside them it had to break into two lines.
constexpr int kNoteHeight = 300, kNoteGap = 60;
// The window heights of the designs count the caption and the borders, which the window system adds.
constexpr int kFrameHeight = 480;

} // namespace

QStringList ReadTsString(const QString &ts, int periods)
{
    QStringList cells = ts.split(kSeparator);
    cells.resize(qMax(periods, 0) * kDays);
    return cells;
}

QString WriteTsString(const QStringList &cells)
{
    for (const QString &entry : cells)
        if (!entry.isEmpty())
            return cells.join(kSeparator);
    return QString();
}

QList<int> TsCellSelection(int cell) { return {cell}; }

QList<int> TsPeriodSelection(int period)
{
    QList<int> cells;
    for (int xq = 0; xq < kDays; ++xq)
        cells << xq + kDays * period;
    return cells;
}

QList<int> TsWeekdaySelection(int weekday, int periods)
{
    QList<int> cells;
    for (int js = 0; js < periods; ++js)
        cells << weekday + kDays * js;
    return cells;
}

void ToggleTsCell(QStringList &cells, int cell)
{
    if (cell < 0 || cell >= cells.size())
        return;
    cells[cell] = cells[cell].isEmpty() ? kForbidden : QString();
}

void ToggleTsCells(QStringList &cells, const QList<int> &selection)
{
    if (selection.isEmpty() || selection.first() < 0 || selection.first() >= cells.size())
        return;
    SetTsCells(cells, selection, cells[selection.first()].isEmpty() ? kForbidden : QString());
}

void SetTsCells(QStringList &cells, const QList<int> &selection, const QString &value)
{
    for (int k : selection)
        if (k >= 0 && k < cells.size())
            cells[k] = value;
}

QString ExclusiveTeacherEntry(const QString &pickerResult)
{
    for (const QString &piece : pickerResult.split(kSeparator))
        if (!piece.isEmpty())
            return piece;
    return QString();
}

QString TsCellText(const QString &entry, bool teacherGrid, const QString &mark)
{
    if (entry == kForbidden)
        return teacherGrid ? QStringLiteral("×") : mark;
    if (teacherGrid && !entry.isEmpty())
        return QStringLiteral("?");
    return QString();
}

TsHover TsHoverOf(const QString &entry)
{
    if (entry.isEmpty())
        return {0x00FF00, QStringLiteral("可以上课")};
    if (entry == kForbidden)
        return {0x0000FF, QStringLiteral("禁止上课")};
    return {0x00FFFF, QStringLiteral("不能和") + entry + QStringLiteral("同时上课")};
}

// --- Geometry ------------------------------------------------------------------------------------

TsGridLayout::TsGridLayout(TsDesign design, int periods) : design_(design), periods_(qMax(periods, 0)) {}

int TsGridLayout::clientWidth() const { return kRightEdge + kLeftEdge; }

int TsGridLayout::clientHeight() const
{
    const int below = design_ == TsDesign::Teacher ? 800 : 840;
    return lastRowLine() + below + footerHeight() - kFrameHeight;
}

int TsGridLayout::leftEdge() const { return kLeftEdge; }

int TsGridLayout::rightEdge() const { return kRightEdge; }

int TsGridLayout::topLine() const { return design_ == TsDesign::Teacher ? 45 : 165; }

int TsGridLayout::headerLine() const { return design_ == TsDesign::Teacher ? 405 : 525; }

int TsGridLayout::rowLine(int period) const { return headerLine() + kRowHeight * (period + 1); }

// The names stand centred in their rows, clear of the lines above and below.
QRect TsGridLayout::weekdayHeader(int weekday) const
{
    const int top = topLine() + kHeaderInset;
    return {kHeaderLeft + kColumnStep * weekday, top, kWeekdayHeaderWidth, headerLine() - kHeaderInset - top};
}

QRect TsGridLayout::periodHeader(int period) const
{
    return {kPeriodHeaderLeft, rowLine(period) - kRowHeight + kHeaderInset, kPeriodHeaderWidth,
            kRowHeight - 2 * kHeaderInset};
}

QRect TsGridLayout::cellLabel(int cell) const
{
    const bool teacher = design_ == TsDesign::Teacher;
    const int width = teacher ? 435 : 495, height = teacher ? 195 : 200;
    const int bottom = rowLine(cell / kDays) - 40;
    return {kCellLeft + kColumnStep * (cell % kDays), bottom - height, width, height};
}

QRect TsGridLayout::cellArea(int cell) const
{
    const int row = cell / kDays;
    const int top = row == 0 ? headerLine() : rowLine(row - 1);
    return {kColumnLeft + kColumnStep * (cell % kDays), top, kColumnStep, rowLine(row) - top};
}

int TsGridLayout::footerTop() const { return lastRowLine() + (design_ == TsDesign::Teacher ? 60 : 40); }

int TsGridLayout::footerHeight() const
{
    return design_ == TsDesign::Teacher ? kButtonHeight : kNoteHeight + kNoteGap + kButtonHeight;
}

QRect TsGridLayout::okButton() const
{
    if (design_ == TsDesign::Teacher)
        return {kOkLeft, footerTop(), 1095, kButtonHeight};
    return {kOkLeft, footerTop() + kNoteHeight + kNoteGap, 975, kButtonHeight};
}

QRect TsGridLayout::cancelButton() const
{
    QRect r = okButton();
    r.moveLeft(kCancelLeft);
    return r;
}

QRect TsGridLayout::footerLabel() const
{
    if (design_ == TsDesign::Teacher)
        return {leftEdge(), footerTop(), kOkLeft - 60 - leftEdge(), footerHeight()};
    return {leftEdge(), footerTop(), rightEdge() - leftEdge(), kNoteHeight};
}

TsHit TsGridLayout::hitTest(int x, int y) const
{
    for (int xq = 0; xq < kDays; ++xq)
        if (weekdayHeader(xq).contains(x, y))
            return {TsHit::WeekdayHeader, xq};
    for (int js = 0; js < periods_; ++js)
        if (periodHeader(js).contains(x, y))
            return {TsHit::PeriodHeader, js};
    for (int k = 0; k < periods_ * kDays; ++k)
        if (cellArea(k).contains(x, y))
            return {TsHit::Cell, k};
    return {};
}

} // namespace velmora
