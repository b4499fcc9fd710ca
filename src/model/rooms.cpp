/*
 * Adds, renames and deletes entries of the room list, keeping the room names held in class subject
 * rows and class cells in step and mirroring changes in the tree view under the room key. Names
 * containing the list separator are refused with -1.
 */
#include "model/entities.h"

#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

namespace velmora {

namespace {

const QString kRoomKey = QStringLiteral("Sjs");

} // namespace

int AddClassRom(const QString &name, const QString &code)
{
    if (HasListSeparator(name))
        return -1;
    const int found = FindClassRom(name);
    if (found >= 0)
        return found;
    return AddNewClassRom(name, code);
}

int AddNewClassRom(const QString &name, const QString &code)
{
    if (HasListSeparator(name))
        return -1;
    QList<Room> &rooms = Sys().ClassRomList;
    // An empty last room is filled in place; otherwise a new one is appended, so the new room is
    // always the last.
    if (rooms.isEmpty() || !rooms.last().name.isEmpty())
        rooms.append(Room());
    const int index = rooms.size() - 1;
    rooms[index].name = name;
    // Without a given code, the letter code is derived from the name.
    rooms[index].py = code.isEmpty() ? GetPyCode(name) : code;
    if (!name.isEmpty())
        treeHost().Treeview1Add(name, kRoomKey, QStringLiteral("Mjs"));
    return index;
}

int RenameClassRom(const QString &oldName, QString &newName)
{
    const QString old = oldName.trimmed();
    newName = newName.trimmed();
    if (newName.isEmpty() || old.isEmpty() || HasListSeparator(newName))
        return -1;
    const int index = FindClassRom(old);
    // Fails when the old room is unknown or the new name is already taken, before anything is
    // changed.
    if (index < 0 || FindClassRom(newName) >= 0)
        return -1;

    TimetableSystem &s = Sys();
    // Only rows and cells holding exactly the trimmed old name follow the rename.
    for (Class &c : s.BanList) {
        for (ClassSubject &row : c.km)
            if (row.room == old)
                row.room = newName;
        for (Cell &cell : c.kb)
            if (cell.room == old)
                cell.room = newName;
    }
    s.ClassRomList[index].name = newName;
    s.ClassRomList[index].py = GetPyCode(newName);
    treeHost().TreeView1Rename(old, kRoomKey, newName);
    return index;
}

int DelClassRom(const QString &name)
{
    const int index = FindClassRom(name);
    if (index < 0)
        return -1;

    TimetableSystem &s = Sys();
    for (Class &c : s.BanList) {
        for (ClassSubject &row : c.km)
            if (row.room == name)
                row.room.clear();
        for (Cell &cell : c.kb)
            if (cell.room == name)
                cell.room.clear();
    }
    // The only remaining room is blanked instead of removed, so this function never empties the
    // list.
    if (s.ClassRomList.size() > 1) {
        s.ClassRomList.removeAt(index);
    } else {
        Room &r = s.ClassRomList[0];
        r.name.clear();
        r.py.clear();
        r.ts.clear();
    }
    treeHost().TreeView1Remove(name, kRoomKey);
    return index;
}

} // namespace velmora
