#pragma once

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// The preset week-grid control without its widget: where its labels, cells and lines stand (twips,
// relative to the control), what element a point hits, and what a click on a label does to the
// cell texts. Cell d belongs to period d / 7 and weekday d % 7.

namespace velmora {

QRect KbSetDayLabelRect(int xq);
QRect KbSetPeriodLabelRect(int js);
QRect KbSetCellRect(int d);

// Every line of a grid of `periods` rows: the row and column lines, then the four borders.
QList<QLine> KbSetLines(int periods);
// The size the control needs for that many periods.
QSize KbSetSize(int periods);

struct KbSetHit {
    enum Kind { None, Day, Period, Cell } kind = None;
    int index = -1;
};
KbSetHit KbSetHitTest(QPoint twips, int periods);

// The cells after Show: the first 7 x periods texts of the string (missing ones ""); cells beyond
// them, made for a longer day, keep their texts.
void KbSetShowString(QStringList &cells, int periods, const QString &iString);
// The texts of the first 7 x periods cells joined by "|".
QString KbSetString(const QStringList &cells, int periods);
// A period label: the row's Sunday cell decides; empty gives every cell of the row "自动", else "".
void KbSetPeriodClick(QStringList &cells, int js);
// A weekday label: the period-0 cell decides, and every cell of that weekday takes the text.
void KbSetDayClick(QStringList &cells, int xq);

} // namespace velmora
