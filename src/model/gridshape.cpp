/*
 * Brings every per-slot, per-kind and per-class list to the grid's current size. That size is
 * MaxNjs()+1 slots, KeJsCount periods on seven days for merged lessons, and one entry per lesson
 * kind. Entries already present keep their values; only added class cells take the default preset,
 * and out-of-range teacher cells are reset to -1.
 */
#include "model/shape.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

void EnsureGridShape()
{
    TimetableSystem &s = Sys();
    const qsizetype slotCount = MaxNjs() + 1;
    // For example, 8 periods give 56 timetable positions for each merged lesson.
    const qsizetype tsCount = qsizetype(s.KeJsCount) * 7;
    const qsizetype kindCount = s.KeXZNames.size();

    // Periods beyond P that a file lists are kept as it lists them; only missing ones are added.
    if (s.KeJsList.size() < s.KeJsCount)
        s.KeJsList.resize(s.KeJsCount);
    s.DefaultPreset.resize(slotCount);
    s.NjsKeXZ.resize(slotCount);
    for (MergedLesson &m : s.HbList)
        m.kb.resize(tsCount);

    for (qsizetype b = 0; b < s.BanList.size(); ++b) {
        Class &c = s.BanList[b];
        // A class with no subject rows gets one blank row.
        if (c.km.isEmpty())
            c.km.append(ClassSubject());
        for (ClassSubject &row : c.km)
            row.kinds.resize(kindCount);
        const qsizetype had = c.kb.size();
        c.kb.resize(slotCount);
        // Only cells added by the resize take the default preset; existing cells keep theirs.
        for (qsizetype njs = had; njs < slotCount; ++njs)
            c.kb[njs].preset = s.DefaultPreset[njs];
        // Each cell holds its class's index, rewritten here so it equals the class's place.
        for (Cell &cell : c.kb)
            cell.ban = qint16(b);
    }

    for (Teacher &t : s.TeaList) {
        if (t.kb.size() != slotCount)
            t.kb.resize(slotCount, qint16(-1));
        t.hb.resize(slotCount);
        for (qsizetype njs = 0; njs < slotCount; ++njs) {
            // A slot flagged 1 in hb holds an index into HbList, any other slot an index into
            // BanList.
            const qsizetype bound = t.hb[njs] == 1 ? s.HbList.size() : s.BanList.size();
            if (t.kb[njs] < -1 || t.kb[njs] >= bound)
                t.kb[njs] = -1;
        }
    }
}

} // namespace velmora
