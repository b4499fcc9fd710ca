/*
 * Holds the preset week grid's geometry in twips and the text edits its labels make, as plain
 * functions over a cell list and a period count. Cells, rectangles and hit tests share one
 * indexing: cell d sits in row d / 7 and column d % 7, with columns 840 twips apart and rows 360
 * twips apart. A period or weekday label sets its whole row or column to either empty or the auto
 * text, and one cell of that line decides which.
 */
#include "dialogs/kbsetlayout.h"

#include "model/timetablesystem.h"

#include <QSize>

#include <algorithm>

namespace velmora {

namespace {

constexpr int kColumnStep = 840;
constexpr int kRowStep = 360;
constexpr int kFirstColumnLine = 1680;
constexpr int kFirstRowLine = 840;
// The right border lies on the last column line: 1680 + 6 x 840 = 6720.
constexpr int kRight = kFirstColumnLine + 5040;
constexpr int kHeaderLine = 480;
constexpr int kLabelLine = 840;
constexpr int kLabelWidth = 720;
constexpr int kLabelHeight = 255;
constexpr int kCellWidth = 615;
constexpr int kCellHeight = 255;

// The bottom is the last row line: with 3 periods it is 840 + 2 x 360 = 1560, and with none it
// stays at 840.
int bottomLine(int periods) { return kFirstRowLine + kRowStep * std::max(periods - 1, 0); }

// An empty deciding cell turns the line to auto; any other text, auto or a subject alike, clears
// the line.
QString rowDecides(const QString &text) { return text.isEmpty() ? kAuto : QString(); }

} // namespace

// Day label 2 starts at 960 + 2 x 840 = 2640 twips and is 720 wide.
QRect KbSetDayLabelRect(int xq) { return {960 + kColumnStep * xq, 120, kLabelWidth, kLabelHeight}; }

// A period's name is centred on its row's cells (a label 600 twips down with its text at the top
// would, in a font as tall as the program's, run across the row line).
QRect KbSetPeriodLabelRect(int js) { return {120, 565 + kRowStep * js, kLabelWidth, kLabelHeight}; }

QRect KbSetCellRect(int d)
{
    const int js = d / 7;
    const int xq = d % 7;
    // Cell 9 is period 1, weekday 2: left 1045 + 2 x 840 = 2725, top 565 + 360 = 925.
    return {1045 + kColumnStep * xq, 565 + kRowStep * js, kCellWidth, kCellHeight};
}

QList<QLine> KbSetLines(int periods)
{
    QList<QLine> lines;
    const int bottom = bottomLine(periods);
    for (int js = 0; js < periods; ++js)
        lines << QLine(0, kFirstRowLine + kRowStep * js, kRight, kFirstRowLine + kRowStep * js);
    for (int xq = 0; xq < 7; ++xq)
        lines << QLine(kFirstColumnLine + kColumnStep * xq, 0, kFirstColumnLine + kColumnStep * xq, bottom);
    lines << QLine(0, 0, kRight, 0) << QLine(0, kHeaderLine, kRight, kHeaderLine) << QLine(0, 0, 0, bottom)
          << QLine(kLabelLine, 0, kLabelLine, bottom);
    return lines;
}

QSize KbSetSize(int periods) { return {kRight + 15, bottomLine(periods) + 15}; }

KbSetHit KbSetHitTest(QPoint twips, int periods)
{
    for (int xq = 0; xq < 7; ++xq)
        if (KbSetDayLabelRect(xq).contains(twips))
            return {KbSetHit::Day, xq};
    for (int js = 0; js < periods; ++js)
        if (KbSetPeriodLabelRect(js).contains(twips))
            return {KbSetHit::Period, js};
    for (int d = 0; d < 7 * periods; ++d)
        if (KbSetCellRect(d).contains(twips))
            return {KbSetHit::Cell, d};
    // A point that lies outside every rectangle, such as one on a grid line, gives a None hit with
    // index -1.
    return {};
}

void KbSetShowString(QStringList &cells, int periods, const QString &iString)
{
    const QStringList texts = iString.split(QLatin1Char('|'));
    // With 2 periods the count is 14; texts past the 14th are dropped, and missing ones become
    // empty.
    const int count = 7 * std::max(periods, 0);
    // The list only grows, so cells kept from a longer grid survive a Show with fewer periods.
    while (cells.size() < count)
        cells.append(QString());
    for (int d = 0; d < count; ++d)
        cells[d] = texts.value(d);
}

QString KbSetString(const QStringList &cells, int periods)
{
    // The slice is capped at the list's size, so a list shorter than 7 x periods joins fewer
    // texts.
    return cells.mid(0, std::min<qsizetype>(7 * std::max(periods, 0), cells.size())).join(QLatin1Char('|'));
}

void KbSetPeriodClick(QStringList &cells, int js)
{
    const int sunday = 7 * js;
    // A row whose seven cells are not all in the list is left unchanged.
    if (js < 0 || sunday + 6 >= cells.size())
        return;
    const QString text = rowDecides(cells[sunday]);
    for (int xq = 0; xq < 7; ++xq)
        cells[sunday + xq] = text;
}

void KbSetDayClick(QStringList &cells, int xq)
{
    if (xq < 0 || xq >= cells.size())
        return;
    const QString text = rowDecides(cells[xq]);
    // Steps of seven visit this weekday in every row the list holds, including rows past the
    // current period count.
    for (int d = xq; d < cells.size(); d += 7)
        cells[d] = text;
}

} // namespace velmora
