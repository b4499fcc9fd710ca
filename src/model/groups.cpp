/*
 * Subject groups (GpList): adding, deleting and renaming them. A group's name is also the subject
 * name that class subject rows, cells, presets, teachers' group lists and merged lessons hold.
 * Deleting and renaming therefore carry the change into each of those. A trailing blank record is
 * reused on add, and a sole record is blanked on delete, so GpList is never empty.
 */
#include "model/entities.h"

#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

namespace velmora {

namespace {

const QString kGroupKey = QStringLiteral("Sgp");
const QChar kListSeparator = QLatin1Char('|');

// A name list with every element equal to oldName replaced by newName.
QString renamedInList(const QString &list, const QString &oldName, const QString &newName)
{
    if (list.isEmpty())
        return list;
    // Elements are separated by "|"; for example, renaming 语文 to 国文 turns "数学|语文" into "数学|国文".
    QStringList names = list.split(kListSeparator);
    for (QString &name : names)
        if (name == oldName)
            name = newName;
    return names.join(kListSeparator);
}

bool anyRowNamed(const QString &name)
{
    for (const Class &c : Sys().BanList)
        for (const ClassSubject &row : c.km)
            if (row.name == name)
                return true;
    return false;
}

} // namespace

int AddGp(const QString &name, const QString &code, int kind, bool isKm)
{
    if (HasListSeparator(name))
        return -1;
    const int found = FindGp(name);
    if (found >= 0)
        return found;
    return AddNewGp(name, code, kind, isKm);
}

int AddNewGp(const QString &name, const QString &code, int kind, bool isKm)
{
    if (HasListSeparator(name))
        return -1;
    QList<SubjectGroup> &groups = Sys().GpList;
    // A trailing record with an empty name is the blank record and is filled in place.
    if (groups.isEmpty() || !groups.last().name.isEmpty())
        groups.append(SubjectGroup());
    const int index = groups.size() - 1;
    SubjectGroup &g = groups[index];
    g.name = name;
    // An empty code is replaced by the code GetPyCode gives for the name.
    g.py = code.isEmpty() ? GetPyCode(name) : code;
    g.kmKind = static_cast<qint16>(kind);
    g.isKm = isKm;
    // A group with an empty name is stored but gets no tree node.
    if (!name.isEmpty())
        treeHost().Treeview1Add(name, kGroupKey, QStringLiteral("Mgp"));
    return index;
}

int DelGp(const QString &name)
{
    // "" is the blank record's name and also the preset of every slot without lessons: taking it
    // as a subject would turn those slots into free ones.
    if (name.isEmpty())
        return -1;
    const int index = FindGp(name);
    if (index < 0)
        return -1;

    TimetableSystem &s = Sys();
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        // Walks the rows from the last down, so a removal never shifts a row not yet visited.
        for (int row = s.BanList[ban].km.size() - 1; row >= 0; --row)
            if (s.BanList[ban].km[row].name == name)
                DelBanKm(ban, name);
        for (Cell &cell : s.BanList[ban].kb)
            if (cell.preset == name)
                cell.preset = kAuto;
    }
    for (QString &preset : s.DefaultPreset)
        if (preset == name)
            preset = kAuto;

    for (Teacher &t : s.TeaList) {
        if (t.gps.isEmpty())
            continue;
        QStringList kept;
        // Empty elements are dropped along with the group; for example, "数学||语文" without 语文
        // becomes "数学".
        for (const QString &gp : t.gps.split(QLatin1Char('|')))
            if (!gp.isEmpty() && gp != name)
                kept.append(gp);
        t.gps = kept.join(QLatin1Char('|'));
    }

    if (s.GpList.size() > 1) {
        s.GpList.removeAt(index);
    } else {
        // Only the names, leader, teaching times and code are cleared; kmKind and isKm keep their
        // values.
        SubjectGroup &g = s.GpList[0];
        g.name.clear();
        g.leader.clear();
        g.teaTs.clear();
        g.py.clear();
    }
    treeHost().TreeView1Remove(name, kGroupKey);
    return index;
}

int RenameGp(int gp, const QString &newName)
{
    TimetableSystem &s = Sys();
    if (gp < 0 || gp >= s.GpList.size())
        return -1;
    const QString oldName = s.GpList[gp].name;
    // The blank record names nothing; carrying "" would rename every empty row, cell and preset.
    if (oldName.isEmpty() || newName.isEmpty() || HasListSeparator(newName) || FindGp(newName) >= 0
        || anyRowNamed(newName))
        return -1;

    s.GpList[gp].name = newName;
    // Checked after this entry is renamed, so only another entry still holding oldName sets the
    // flag.
    bool shared = false;
    for (const SubjectGroup &g : s.GpList)
        shared = shared || g.name == oldName;
    if (shared) {
        // Another entry keeps the old name and everything that names it.
        treeHost().Treeview1Add(newName, kGroupKey, QStringLiteral("Mgp"));
        return gp;
    }

    // Both the rows named after the group and the group lists of every row are rewritten.
    for (Class &c : s.BanList) {
        for (ClassSubject &row : c.km) {
            if (row.name == oldName)
                row.name = newName;
            row.gps = renamedInList(row.gps, oldName, newName);
        }
        for (Cell &cell : c.kb) {
            if (cell.km == oldName)
                cell.km = newName;
            if (cell.preset == oldName)
                cell.preset = newName;
        }
    }
    for (QString &preset : s.DefaultPreset)
        if (preset == oldName)
            preset = newName;
    for (Teacher &t : s.TeaList)
        t.gps = renamedInList(t.gps, oldName, newName);
    for (MergedLesson &m : s.HbList)
        if (m.km == oldName)
            m.km = newName;
    treeHost().TreeView1Rename(oldName, kGroupKey, newName);
    return gp;
}

} // namespace velmora
