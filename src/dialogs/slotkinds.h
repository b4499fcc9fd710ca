#pragma once

#include <QString>
#include <QStringList>

// The lesson kind of every slot of the week as the slot-kind dialog edits it: one caption (a kind
// name) per cell a = weekday + 7 * period, taken from week 0 of the slot and written into every
// week of it.

namespace velmora {

struct SlotKindGrid {
    QStringList captions; // 7 x periods
    // What the grid was built from; 确定 writes only into a system of the same shape.
    int periods = 0;
    int weeks = 1;
    QStringList kinds;
    quint32 generation = 0;
};

SlotKindGrid LoadSlotKinds();

// The kind after the caption's; after the last, or for a caption that is no kind, kind 0.
QString NextKeXZ(const QString &caption, const QStringList &kinds);
// A period button: the row's Sunday cell steps on and the whole row takes its kind.
void StepSlotKindRow(SlotKindGrid &grid, int js);
// A weekday button: the column's period-0 cell steps on and the whole column takes its kind.
void StepSlotKindColumn(SlotKindGrid &grid, int xq);

// True when the periods, weeks, kinds and system are still those the grid was built from.
bool SlotKindsMatchSystem(const SlotKindGrid &grid);
// Writes every cell's kind into NjsKeXZ for every week of its slot; writes nothing and returns
// false when the grid no longer matches the system.
bool SaveSlotKinds(const SlotKindGrid &grid);

} // namespace velmora
