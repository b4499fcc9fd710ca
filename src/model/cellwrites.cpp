/*
 * Writes and clears lessons in the class timetables of the shared Sys() data. Each teacher's kb
 * slot holds the class teaching there or -1, unless hb marks a merged lesson there. For a double
 * period, a cell's lt is 1 and the cell one step (7 × ZouCount) later has lt 2. SetKb clears the
 * target cell and the teacher's clashing lesson before writing, ClearKb releases pairing and
 * teacher ownership, and ClearBanKb clears a whole class.
 */
#include "model/cellwrites.h"

#include "model/lessoncounts.h"
#include "model/reclog.h"
#include "model/roomuse.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

namespace {

bool validCell(int ban, int njs)
{
    const TimetableSystem &s = Sys();
    return ban >= 0 && ban < s.BanList.size() && njs >= 0 && njs < s.BanList[ban].kb.size();
}

// The class index that teacher t teaches at njs, or -1 when the slot is free, a merged lesson's,
// or outside the teacher's list.
int teacherClassAt(const Teacher &t, int njs)
{
    if (njs < 0 || njs >= t.kb.size())
        return -1;
    if (njs < t.hb.size() && t.hb[njs] == 1)
        return -1;
    return t.kb[njs];
}

bool periodTagsEqual(int js1, int js2)
{
    const QList<Period> &periods = Sys().KeJsList;
    // Out-of-range periods never compare equal, so no pairing is made for them.
    if (js1 < 0 || js2 < 0 || js1 >= periods.size() || js2 >= periods.size())
        return false;
    return periods[js1].lt == periods[js2].lt;
}

} // namespace

int SetKb(int ban, int njs, int km, bool PresetFlag, bool NoLog)
{
    // Always returns 0; a bad cell, or a km past the class's subject rows, changes nothing.
    if (ban < 0 || njs < 0 || !validCell(ban, njs))
        return 0;
    TimetableSystem &s = Sys();
    if (km >= s.BanList[ban].km.size())
        return 0;

    const QString newKm = km < 0 ? QString() : s.BanList[ban].km[km].name;
    // The log gets the new and old subject names before anything changes.
    if (!NoLog)
        RecLog().Add(ban, njs, newKm, s.BanList[ban].kb[njs].km);

    if (km < 0) {
        if (!s.BanList[ban].kb[njs].km.isEmpty())
            ClearKb(ban, njs, true);
        // kKmAuto sets the preset to kAuto and kKmEmpty clears it; both unlock the cell.
        if (PresetFlag && (km == kKmAuto || km == kKmEmpty)) {
            Cell &cell = s.BanList[ban].kb[njs];
            cell.preset = km == kKmAuto ? kAuto : QString();
            cell.locked = false;
        }
        return 0;
    }

    if (!s.BanList[ban].kb[njs].km.isEmpty())
        ClearKb(ban, njs, true);

    const ClassSubject row = s.BanList[ban].km[km];
    const int t = row.tea.isEmpty() ? -1 : FindTea(row.tea);
    if (t >= 0) {
        int other = teacherClassAt(s.TeaList[t], njs);
        if (other >= 0 && other < s.BanList.size() && njs < s.BanList[other].kb.size()) {
            // The teacher's lesson in another class at this time goes. It is recorded as part of
            // the same operation so that undo brings it back.
            if (!NoLog)
                RecLog().Add(other, njs, QString(), s.BanList[other].kb[njs].km);
            ClearKb(other, njs, true);
        }
    }

    Cell &cell = s.BanList[ban].kb[njs];
    // Lesson and room changes are noted with old and new values before the cell takes them.
    NoteLessonChange(ban, njs, cell.km, row.name);
    cell.km = row.name;
    cell.tea = row.tea;
    NoteRoomChange(njs, cell.room, row.room);
    cell.room = row.room;
    // An existing preset is kept; only an empty one becomes kAuto, and the cell is unlocked.
    if (cell.preset.isEmpty()) {
        cell.preset = kAuto;
        cell.locked = false;
    }

    const int W = s.ZouCount;
    const int step = 7 * W;
    const int js = NjsToJs(njs);
    QList<Cell> &kb = s.BanList[ban].kb;
    // The cell pairs first with the cell a step earlier, else with the one a step later, when the
    // subject matches, neither is paired and their period tags agree. With ZouCount 1 the step is
    // 7: cell 9 looks at 2, then at 16.
    bool paired = false;
    if (njs >= step) {
        Cell &above = kb[njs - step];
        if (above.km == kb[njs].km && above.lt == 0 && kb[njs].lt == 0 && periodTagsEqual(js, js - 1)) {
            kb[njs].lt = 2;
            above.lt = 1;
            paired = true;
        }
    }
    if (!paired && njs + step < kb.size()) {
        Cell &below = kb[njs + step];
        if (below.km == kb[njs].km && below.lt == 0 && kb[njs].lt == 0 && periodTagsEqual(js, js + 1)) {
            kb[njs].lt = 1;
            below.lt = 2;
        }
    }

    if (t >= 0) {
        Teacher &teacher = s.TeaList[t];
        // A slot taken by a merged lesson keeps it: the merged lessons are fixed, and the slot must
        // stay readable as a merged-lesson index.
        if (njs < teacher.kb.size() && !(njs < teacher.hb.size() && teacher.hb[njs] == 1))
            teacher.kb[njs] = static_cast<qint16>(ban);
    }

    // For a class with ownPreset, a preset write stores the subject name itself.
    if (PresetFlag && s.BanList[ban].ownPreset)
        kb[njs].preset = row.name;
    return 0;
}

int SetKbAllZou(int ban, int njs, int km, bool PresetFlag, bool NoLog)
{
    const int W = Sys().ZouCount;
    // Writes the same row into ZouCount cells from njs on.
    for (int w = 0; w < W; ++w)
        SetKb(ban, njs + w, km, PresetFlag, NoLog);
    return 0;
}

int ClearKb(int ban, int njs, bool ResetPreset)
{
    if (!validCell(ban, njs))
        return 0;
    TimetableSystem &s = Sys();
    QList<Cell> &kb = s.BanList[ban].kb;
    const int t = kb[njs].tea.isEmpty() ? -1 : FindTea(kb[njs].tea);
    const int step = 7 * s.ZouCount;

    // The partner of a double period loses its mark, so it stands as a single lesson.
    if (kb[njs].lt == 1 && njs + step < kb.size())
        kb[njs + step].lt = 0;
    else if (kb[njs].lt == 2 && njs - step >= 0)
        kb[njs - step].lt = 0;

    Cell &cell = kb[njs];
    NoteLessonChange(ban, njs, cell.km, QString());
    cell.km.clear();
    cell.tea.clear();
    NoteRoomChange(njs, cell.room, QString());
    cell.room.clear();
    // The lock always goes; ResetPreset decides whether the preset returns to kAuto.
    cell.locked = false;
    cell.lt = 0;
    if (ResetPreset)
        cell.preset = kAuto;

    // Only the teacher's lesson in this class is freed: the slot may hold another class's lesson
    // or a merged lesson, which this cell never owned.
    if (t >= 0 && teacherClassAt(s.TeaList[t], njs) == ban)
        s.TeaList[t].kb[njs] = -1;
    return 0;
}

void ClearBanKb(int ban, bool ClearAll)
{
    TimetableSystem &s = Sys();
    if (ban < 0 || ban >= s.BanList.size())
        return;
    const int cells = s.BanList[ban].kb.size();
    for (int njs = 0; njs < cells; ++njs) {
        Cell &cell = s.BanList[ban].kb[njs];
        // Merged-lesson and locked cells are skipped here. The rest are cleared when ClearAll is
        // set or their preset is kAuto or empty, freeing this class from every teacher's slot.
        if (cell.hb != 1 && !cell.locked) {
            const QString preset = GetPreset(ban, njs);
            if (ClearAll || preset == kAuto || preset.isEmpty()) {
                NoteLessonChange(ban, njs, cell.km, QString());
                cell.km.clear();
                NoteRoomChange(njs, cell.room, QString());
                cell.room.clear();
                cell.tea.clear();
                cell.lt = 0;
                for (Teacher &t : s.TeaList)
                    if (teacherClassAt(t, njs) == ban)
                        t.kb[njs] = -1;
            }
        }
        // With ClearAll, every cell, merged and locked ones included, also passes through ClearKb,
        // which resets presets to kAuto.
        if (ClearAll)
            ClearKb(ban, njs, true);
    }
    if (ClearAll)
        s.BanList[ban].ownPreset = false;
}

} // namespace velmora
