/*
 * Adds, renames and deletes teachers in the global system, carrying a rename or removal into class
 * subject rows and cells, merged lessons and the tree view. Each teacher's ts holds KeJsCount × 7
 * entries joined by "|": "" allowed, "1" forbidden, or the name of a mutually exclusive partner,
 * and SetTeaTs keeps such pairs written on both sides. A teacher with an empty name stands as the
 * blank record; AddNewTea reuses it and DelTea falls back to it rather than empty the list.
 */
#include "model/entities.h"

#include "model/entitylists.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

namespace velmora {

namespace {

const QString kTeacherKey = QStringLiteral("Ste");
const QString kForbidden = QStringLiteral("1");
const QChar kTsSeparator = QLatin1Char('|');

// An entry that is neither "" (allowed) nor "1" (forbidden) names a mutually exclusive teacher.
bool namesTeacher(const QString &entry) { return !entry.isEmpty() && entry != kForbidden; }

QStringList splitTs(const QString &ts, int size)
{
    // Pads with empty entries or truncates: "1||B" at size 5 gives "1", "", "B", "", "".
    QStringList list = ts.split(kTsSeparator);
    list.resize(size);
    return list;
}

QString joinTs(const QStringList &list)
{
    // A teacher without marks stores "" rather than a row of bare separators.
    for (const QString &entry : list)
        if (!entry.isEmpty())
            return list.join(kTsSeparator);
    return QString();
}

} // namespace

int AddTea(const QString &name, const QString &code)
{
    if (HasListSeparator(name))
        return -1;
    // An existing name returns its index, so AddTea never duplicates a name; AddNewTea does not
    // check.
    const int found = FindTea(name);
    if (found >= 0)
        return found;
    return AddNewTea(name, code);
}

int AddNewTea(const QString &name, const QString &code)
{
    if (HasListSeparator(name))
        return -1;
    QList<Teacher> &teachers = Sys().TeaList;
    int index;
    // A blank-named record at the front or back, like the one ReSetSystem leaves, is filled before
    // the list grows.
    if (!teachers.isEmpty() && teachers.first().name.isEmpty()) {
        index = 0;
    } else if (!teachers.isEmpty() && teachers.last().name.isEmpty()) {
        index = teachers.size() - 1;
    } else {
        teachers.append(Teacher());
        index = teachers.size() - 1;
    }

    Teacher &t = teachers[index];
    // The timetable gets -1 and the merged-lesson marks 0 in each slot of the current grid.
    const int slotCount = MaxNjs() + 1;
    t.name = name;
    t.kb = QList<qint16>(slotCount, -1);
    t.hb = QList<qint16>(slotCount, 0);
    t.py = code.isEmpty() ? GetPyCode(name) : code;
    if (!name.isEmpty())
        treeHost().Treeview1Add(name, kTeacherKey, QStringLiteral("Mte"));
    return index;
}

int RenameTea(const QString &oldName, const QString &newName)
{
    // Renaming the blank record would hand every row and cell without a teacher to the new name.
    if (oldName.isEmpty() || HasListSeparator(newName) || FindTea(newName) >= 0)
        return -1;
    const int index = FindTea(oldName);
    if (index < 0)
        return -1;

    TimetableSystem &s = Sys();
    for (Class &c : s.BanList) {
        for (ClassSubject &row : c.km)
            if (row.tea == oldName)
                row.tea = newName;
        for (Cell &cell : c.kb)
            if (cell.tea == oldName)
                cell.tea = newName;
    }
    s.TeaList[index].name = newName;
    // The pinyin code is rebuilt from the new name, dropping any code given when the teacher was
    // added.
    s.TeaList[index].py = GetPyCode(newName);
    for (MergedLesson &m : s.HbList)
        RenameInMergedList(m.teas, oldName, newName);
    treeHost().TreeView1Rename(oldName, kTeacherKey, newName);
    return index;
}

int DelTea(const QString &name)
{
    // The blank record teaches nothing; taking "" for its name would clear every row without a teacher.
    if (name.isEmpty())
        return -1;
    const int index = FindTea(name);
    if (index < 0)
        return -1;

    TimetableSystem &s = Sys();
    for (int ban = 0; ban < s.BanList.size(); ++ban)
        for (int row = 0; row < s.BanList[ban].km.size(); ++row)
            if (s.BanList[ban].km[row].tea == name)
                DelBanKmTea(ban, name, s.BanList[ban].km[row].name);

    // The last teacher is blanked instead of removed, keeping one record; its kb and hb stay as
    // they were.
    if (s.TeaList.size() > 1) {
        s.TeaList.removeAt(index);
    } else {
        Teacher &t = s.TeaList[0];
        t.name.clear();
        t.py.clear();
        t.ts.clear();
        t.gps.clear();
    }
    for (MergedLesson &m : s.HbList)
        RemoveFromMergedList(m.teas, name);
    treeHost().TreeView1Remove(name, kTeacherKey);
    return index;
}

int SetTeaTs(const QString &teacher, const QString &ts)
{
    const int a = FindTea(teacher);
    if (a < 0)
        return -1;
    TimetableSystem &s = Sys();
    const QString self = s.TeaList[a].name;
    const int n = s.KeJsCount * 7;
    const QStringList old = splitTs(s.TeaList[a].ts, n);
    QStringList wanted = splitTs(ts, n);

    for (int i = 0; i < n; ++i) {
        // Only changed entries are handled; a change between "" and "1" passes through wanted
        // untouched.
        if (wanted[i] == old[i])
            continue;
        if (namesTeacher(old[i])) {
            const int c = FindTea(old[i]);
            if (c >= 0) {
                QStringList partner = s.TeaList[c].ts.split(kTsSeparator);
                // The old partner's entry is cleared only while it still names this teacher.
                if (i < partner.size() && partner[i] == self)
                    partner[i].clear();
                s.TeaList[c].ts = joinTs(partner);
            }
        }
        if (namesTeacher(wanted[i])) {
            const QString partnerName = wanted[i];
            wanted[i].clear();
            const int b = FindTea(partnerName);
            if (b >= 0) {
                QStringList partner = splitTs(s.TeaList[b].ts, n);
                // A pair is made only when the partner's slot is free; otherwise, or for an
                // unknown name, the entry is left "". Example: setting slot 3 to B while B's slot
                // 3 is "1" leaves this teacher's slot 3 empty.
                if (partner[i].isEmpty()) {
                    partner[i] = self;
                    wanted[i] = partnerName;
                }
                s.TeaList[b].ts = joinTs(partner);
            }
        }
    }
    s.TeaList[a].ts = joinTs(wanted);
    return a;
}

} // namespace velmora
