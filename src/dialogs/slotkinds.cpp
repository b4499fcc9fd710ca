/*
 * Converts between the system's per-slot lesson kinds and the caption grid of the slot-kind
 * dialog. LoadSlotKinds reads week 0 of every slot and records the shape it came from. The Step
 * functions cycle a whole row or column to the next kind. SaveSlotKinds writes the captions back
 * into every week, but only while SlotKindsMatchSystem still finds the same shape.
 */
#include "dialogs/slotkinds.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

SlotKindGrid LoadSlotKinds()
{
    const TimetableSystem &s = Sys();
    SlotKindGrid grid;
    // A negative period count gives an empty grid.
    grid.periods = std::max<int>(s.KeJsCount, 0);
    grid.weeks = s.ZouCount;
    grid.kinds = s.KeXZNames;
    grid.generation = s.generation;
    // In NjsKeXZ the slot a of week w sits at w + W * a, so a * W is week 0. For example, with W =
    // 2, cell 3 reads index 6, and week 1 is index 7. W is at least 1, so a week count of 0 still
    // steps.
    const int W = std::max<int>(s.ZouCount, 1);
    for (int a = 0; a < 7 * grid.periods; ++a) {
        // A kind that no name stands for (a damaged file) shows, and is saved, as kind 0.
        const int kind = s.NjsKeXZ.value(a * W);
        grid.captions << s.KeXZNames.value(kind, s.KeXZNames.value(0));
    }
    return grid;
}

QString NextKeXZ(const QString &caption, const QStringList &kinds)
{
    // indexOf gives -1 for an unknown caption, so k becomes 0, the first kind.
    const qsizetype k = kinds.indexOf(caption) + 1;
    return kinds.value(k < kinds.size() ? k : 0);
}

void StepSlotKindRow(SlotKindGrid &grid, int js)
{
    // Row js holds cells 7 * js to 7 * js + 6, and the first of these is the cell the row steps
    // from.
    const int sunday = 7 * js;
    if (js < 0 || sunday + 6 >= grid.captions.size())
        return;
    const QString kind = NextKeXZ(grid.captions[sunday], grid.kinds);
    for (int xq = 0; xq < 7; ++xq)
        grid.captions[sunday + xq] = kind;
}

void StepSlotKindColumn(SlotKindGrid &grid, int xq)
{
    if (xq < 0 || xq >= grid.captions.size())
        return;
    const QString kind = NextKeXZ(grid.captions[xq], grid.kinds);
    // A step of 7 visits the same weekday in every period.
    for (int a = xq; a < grid.captions.size(); a += 7)
        grid.captions[a] = kind;
}

bool SlotKindsMatchSystem(const SlotKindGrid &grid)
{
    const TimetableSystem &s = Sys();
    return grid.generation == s.generation && grid.periods == s.KeJsCount && grid.weeks == s.ZouCount
           && grid.kinds == s.KeXZNames;
}

bool SaveSlotKinds(const SlotKindGrid &grid)
{
    if (!SlotKindsMatchSystem(grid))
        return false;
    TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    for (int a = 0; a < grid.captions.size(); ++a) {
        // A caption that names no kind is stored as kind 0.
        const int kind = std::max(FindKeXZ(grid.captions[a]), 0);
        for (int w = 0; w < W; ++w) {
            const int njs = w + W * a;
            // Slots past the end of NjsKeXZ are skipped.
            if (njs < s.NjsKeXZ.size())
                s.NjsKeXZ[njs] = static_cast<qint16>(kind);
        }
    }
    return true;
}

} // namespace velmora
