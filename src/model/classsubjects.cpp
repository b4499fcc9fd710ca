/*
 * Manages the subject rows of a class (BanList[ban].km): adding a row, deleting one, and giving,
 * changing or taking away its teacher. A row's placed lessons are the class cells (kb) whose km
 * equals the row's name. Teacher changes therefore clear those cells with ClearKb and, where the
 * lessons stay, write them back with SetKb. A trailing blank row is reused on add, and a sole row
 * is blanked on delete, so the list is never empty.
 */
#include "model/entities.h"

#include "model/cellwrites.h"
#include "model/entitylists.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

int AddBanKm(int ban, const QString &km, const QString &room)
{
    // A row named "" or "自动" could never be told from an empty or a free cell.
    if (km.isEmpty() || km == kAuto || HasListSeparator(km) || HasListSeparator(room))
        return -1;
    // Only this search separates AddBanKm from AddNewBanKm; an existing row of the name is
    // returned unchanged, room included.
    const int found = FindBanKm(ban, km);
    if (found >= 0)
        return found;
    return AddNewBanKm(ban, km, room);
}

int AddNewBanKm(int ban, const QString &km, const QString &room)
{
    if (km.isEmpty() || km == kAuto || HasListSeparator(km) || HasListSeparator(room))
        return -1;
    QList<ClassSubject> &rows = Sys().BanList[ban].km;
    // A trailing row with an empty name is the list's blank record and is filled in place rather
    // than followed by a new one.
    if (rows.isEmpty() || !rows.last().name.isEmpty())
        rows.append(ClassSubject());
    const int row = rows.size() - 1;
    rows[row].name = km;
    rows[row].room = room;
    // Resets the hours to one default entry per lesson kind, so a reused blank keeps nothing from
    // before.
    rows[row].kinds = BlankClassSubject().kinds;
    return row;
}

int DelBanKm(int ban, const QString &km)
{
    const int row = FindBanKm(ban, km);
    if (row < 0)
        return row;
    QList<ClassSubject> &rows = Sys().BanList[ban].km;
    // The row's lessons are cleared while the row still exists; DelBanKmTea looks the row up by
    // teacher and name itself.
    DelBanKmTea(ban, rows[row].tea, km);
    // The last row is blanked rather than removed, so the class keeps one row.
    if (rows.size() == 1)
        rows[0] = BlankClassSubject();
    else
        rows.removeAt(row);
    return row;
}

int DelBanKmTea(int ban, const QString &tea, const QString &km)
{
    const int row = FindBanKmTea(ban, tea, km);
    if (row < 0)
        return -1;
    Class &c = Sys().BanList[ban];
    // A blank row has no lessons: its "" would match every empty cell.
    if (!km.isEmpty()) {
        for (int njs = 0; njs < c.kb.size(); ++njs)
            if (c.kb[njs].km == km)
                ClearKb(ban, njs, true);
    }
    c.km[row].tea.clear();
    return row;
}

int ChangeBanKmTea(int ban, const QString &oldTea, const QString &km, const QString &newTea)
{
    const int row = FindBanKmTea(ban, oldTea, km);
    if (row < 0)
        return -1;
    Class &c = Sys().BanList[ban];
    // Records the slots cleared for the old teacher, so the same slots can be written again once
    // the row names the new one.
    QList<int> moved;
    if (!km.isEmpty()) {
        for (int njs = 0; njs < c.kb.size(); ++njs) {
            if (c.kb[njs].km == km && c.kb[njs].tea == oldTea) {
                ClearKb(ban, njs, true);
                moved.append(njs);
            }
        }
    }
    // Stored between the clearing and the rewrite, so SetKb works from the updated row.
    c.km[row].tea = newTea;
    for (int njs : moved)
        SetKb(ban, njs, FindBanKm(ban, km), false, true);
    return row;
}

int SetBanKmTea(int ban, const QString &tea, const QString &km)
{
    const int found = FindBanKmTea(ban, tea, km);
    if (found >= 0)
        return found;
    const int row = GetBanKmIndex(ban, km);
    if (row < 0)
        return -1;
    Class &c = Sys().BanList[ban];
    // Refuses a row that already has a teacher, since replacing one goes through ChangeBanKmTea,
    // and refuses a teacher not in TeaList.
    if (!c.km[row].tea.isEmpty() || FindTea(tea) < 0)
        return -1;

    c.km[row].tea = tea;
    // Rewriting hands the lessons already placed to the teacher's timetable.
    if (!km.isEmpty()) {
        for (int njs = 0; njs < c.kb.size(); ++njs)
            if (c.kb[njs].km == km)
                SetKb(ban, njs, FindBanKm(ban, km), false, true);
    }
    return row;
}

} // namespace velmora
