/*
 * Computes where the preset grid's headers and cells stand, in twips, and applies header and cell
 * clicks to the dialog's preset copy. The copy is a flat list in which week w of cell c sits at
 * index w + weeks * c. The layout is computed once per rebuild from the half-day list. A click
 * function reads a cell's week-0 entry, derives the new text from it and writes that text into
 * every week of the slot through StorePresetCell.
 */
#include "dialogs/presetgridlayout.h"

#include "dialogs/systemsettings.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

PresetGridLayout LayoutPresetGrid(const QStringList &halfDays, int pageHeight)
{
    PresetGridLayout layout;
    // The gap falls under the first `morning` rows, counted, wherever the 上午课 entries stand in the
    // list; {上午课, 上午课, 下午课} gives tops 600, 975 and 1450.
    const int morning = static_cast<int>(std::count(halfDays.begin(), halfDays.end(), kMorning));
    for (int r = 0; r < halfDays.size(); ++r)
        layout.rowTops << kPresetFirstRowTop + kPresetCellHeight * r + (r >= morning ? kPresetAfternoonGap : 0);
    const int lastTop = layout.rowTops.isEmpty() ? kPresetFirstRowTop : layout.rowTops.last();
    // The canvas ends 100 twips under the last row. With no rows it is 600 + 375 + 100 = 1075,
    // which on a 4215-twip page gives a scroll maximum of 0.
    layout.canvasHeight = lastTop + kPresetCellHeight + 100;
    layout.scrollMax = std::max(layout.canvasHeight - pageHeight, 0);
    return layout;
}

QRect PresetDayHeaderRect(int xq)
{
    return {kPresetLeft + kPresetCellWidth * xq, kPresetHeaderTop, kPresetCellWidth, kPresetCellHeight};
}

QRect PresetRowHeaderRect(int rowTop) { return {0, rowTop, kPresetRowHeaderWidth, kPresetCellHeight}; }

QRect PresetCellRect(int xq, int rowTop)
{
    return {kPresetLeft + kPresetCellWidth * xq, rowTop, kPresetCellWidth, kPresetCellHeight};
}

QStringList PresetSubjects()
{
    QStringList subjects;
    // A blank record names nothing; as a candidate it would stand twice beside the entry "".
    for (const SubjectGroup &g : Sys().GpList)
        if (g.isKm && !g.name.isEmpty())
            subjects << g.name;
    return subjects;
}

QString NextPresetText(const QString &caption, const QStringList &subjects)
{
    const QStringList candidates = subjects + QStringList{QString(), kAuto};
    // With no subjects the candidates are only "" and 自动, so "" steps to 自动 and 自动 back to "".
    // With {语文, 数学}, 数学 steps to "".
    const qsizetype at = candidates.indexOf(caption);
    // A caption that is not a candidate (-1) and the last candidate, 自动, both wrap to the first.
    if (at < 0 || at == candidates.size() - 1)
        return candidates.first();
    return candidates[at + 1];
}

QString TogglePresetText(const QString &caption) { return caption.isEmpty() ? kAuto : QString(); }

QString PresetCellText(const QStringList &copy, int weeks, int c) { return copy.value(weeks * c); }

void StorePresetCell(QStringList &copy, int weeks, int c, const QString &text)
{
    for (int w = 0; w < weeks; ++w) {
        const int i = w + weeks * c;
        // Indices past the copy's end are skipped, so a short copy is never grown.
        if (i < copy.size())
            copy[i] = text;
    }
}

void SetPresetRow(QStringList &copy, int weeks, int row)
{
    // The toggle reads weekday 0 of the row only. If that cell is "", the whole row becomes 自动;
    // otherwise the whole row becomes "".
    const QString text = TogglePresetText(PresetCellText(copy, weeks, 7 * row));
    for (int xq = 0; xq < 7; ++xq)
        StorePresetCell(copy, weeks, xq + 7 * row, text);
}

void SetPresetColumn(QStringList &copy, int weeks, int xq, int rows)
{
    const QString text = TogglePresetText(PresetCellText(copy, weeks, xq));
    // The period-0 cell exists from the start, even before the grid has a row.
    for (int r = 0; r < std::max(rows, 1); ++r)
        StorePresetCell(copy, weeks, xq + 7 * r, text);
}

} // namespace velmora
