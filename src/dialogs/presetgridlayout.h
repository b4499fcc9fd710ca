#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The weekly preset grid of the settings dialog without its buttons: where each button stands
// (twips, on the grid's canvas) and what a click does to the dialog's preset copy. A cell c
// (c = weekday + 7 * period) shows week 0 of its slot and an edit writes every week of it.

namespace velmora {

inline constexpr int kPresetLeft = 1080;       // left edge of the first cell and weekday header
inline constexpr int kPresetCellWidth = 735;
inline constexpr int kPresetCellHeight = 375;
inline constexpr int kPresetHeaderTop = 120;
inline constexpr int kPresetFirstRowTop = 600;
inline constexpr int kPresetAfternoonGap = 100;
inline constexpr int kPresetRowHeaderWidth = 975;
inline constexpr int kPresetCanvasWidth = 6255;
inline constexpr int kPresetPageHeight = 4215;

struct PresetGridLayout {
    QList<int> rowTops;   // the top edge of every row's cells and header
    int canvasHeight = 0;
    int scrollMax = 0;    // 0: the grid fits the page and the scroll bar is hidden
};

// The rows of the period list by their half-days ("上午课" or "下午课"): the afternoon rows stand
// 100 twips lower than the morning ones.
PresetGridLayout LayoutPresetGrid(const QStringList &halfDays, int pageHeight = kPresetPageHeight);
QRect PresetDayHeaderRect(int xq);
QRect PresetRowHeaderRect(int rowTop);
QRect PresetCellRect(int xq, int rowTop);

// The subjects a left click steps through, in list order.
QStringList PresetSubjects();
// A left click: the next subject, then "", then "自动", then the first subject again; a text that
// is none of these becomes the first.
QString NextPresetText(const QString &caption, const QStringList &subjects);
// Any other button: "" becomes "自动", anything else "".
QString TogglePresetText(const QString &caption);

// The cell's text: its slot's entry of week 0.
QString PresetCellText(const QStringList &copy, int weeks, int c);
// Writes the text into every week of the cell's slot.
void StorePresetCell(QStringList &copy, int weeks, int c, const QString &text);
// A row header: the Sunday cell toggles and the whole row takes its text.
void SetPresetRow(QStringList &copy, int weeks, int row);
// A weekday header: the period-0 cell toggles and every cell of that weekday in the first `rows`
// rows takes its text (the rows that the grid has ever had, shown or not).
void SetPresetColumn(QStringList &copy, int weeks, int xq, int rows);

} // namespace velmora
