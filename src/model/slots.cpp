/*
 * Splits slot numbers into period, weekday, week and week-grid index, and finds records of the
 * global system by name, most by a linear scan that returns the first exact match or -1. FindTea
 * answers from a shared hash while any TeacherNameIndex lives, and a user count lets those objects
 * nest. The class-relative lookups turn a cell's text into a subject row or a KmCode value,
 * reading presets from the class itself or from DefaultPreset.
 */
#include "model/slots.h"

#include "model/timetablesystem.h"

#include <QHash>

namespace velmora {

// The week count is at least 1 in every system the program builds; guard anyway so that a
// damaged model never divides by zero.
static int weeks()
{
    int W = Sys().ZouCount;
    return W > 0 ? W : 1;
}

// With W = 2 and njs = 31: njs / W = 15, so js = 15 / 7 = 2, xq = 15 % 7 = 1 and zou = 31 % 2 = 1;
// indeed 1 + 2 × (1 + 7 × 2) = 31.
int NjsToJs(int njs) { return (njs / weeks()) / 7; }
int NjsToXq(int njs) { return (njs / weeks()) % 7; }
int NjsToZou(int njs) { return njs % weeks(); }
int NjsToTsIndex(int njs) { return njs / weeks(); }
// Uses ZouCount unguarded; with KeJsCount 0, as ReSetSystem leaves it, the result is -1 and slot
// lists sized MaxNjs() + 1 are empty.
int MaxNjs() { return Sys().KeJsCount * 7 * Sys().ZouCount - 1; }

namespace {

template <typename List, typename Key>
int findFirst(const List &list, Key key, const QString &text)
{
    for (int i = 0; i < list.size(); ++i)
        if (key(list[i]) == text)
            return i;
    return -1;
}

} // namespace

int FindKeXZ(const QString &name)
{
    return Sys().KeXZNames.indexOf(name);
}

int FindClassRom(const QString &name)
{
    return findFirst(Sys().ClassRomList, [](const Room &r) -> const QString & { return r.name; }, name);
}

namespace {

// The first index of every teacher name, while a TeacherNameIndex lives.
struct NameIndex {
    QHash<QString, int> first;
    int users = 0;
};
NameIndex teacherIndex;

} // namespace

TeacherNameIndex::TeacherNameIndex()
{
    // Only the outermost object builds the hash; nested ones just raise the count and share its
    // names.
    if (teacherIndex.users++ > 0)
        return;
    const QList<Teacher> &list = Sys().TeaList;
    teacherIndex.first.clear();
    teacherIndex.first.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        if (!teacherIndex.first.contains(list[i].name)) // the first of equal names wins
            teacherIndex.first.insert(list[i].name, i);
}

TeacherNameIndex::~TeacherNameIndex()
{
    // The last object to go empties the hash, and FindTea scans the list again.
    if (--teacherIndex.users == 0)
        teacherIndex.first.clear();
}

int FindTea(const QString &name)
{
    if (teacherIndex.users > 0)
        return teacherIndex.first.value(name, -1);
    return findFirst(Sys().TeaList, [](const Teacher &t) -> const QString & { return t.name; }, name);
}

int FindTeaByPy(const QString &code)
{
    return findFirst(Sys().TeaList, [](const Teacher &t) -> const QString & { return t.py; }, code);
}

int FindLj(const QString &name)
{
    return findFirst(Sys().LjList, [](const Grade &g) -> const QString & { return g.name; }, name);
}

int FindBan(const QString &fullName)
{
    const QList<Class> &list = Sys().BanList;
    for (int i = 0; i < list.size(); ++i) {
        const Class &c = list[i];
        // Compare without building the joined text: the search runs inside the engine's loops.
        if (c.lj.size() + c.name.size() == fullName.size() && fullName.startsWith(c.lj)
            && QStringView(fullName).mid(c.lj.size()) == c.name)
            return i;
    }
    return -1;
}

int FindGp(const QString &name)
{
    const QList<SubjectGroup> &list = Sys().GpList;
    // Scans from the end, so among equal names the highest index wins.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i].name == name)
            return i;
    return -1;
}

QString BanFullName(int ban)
{
    const Class &c = Sys().BanList[ban];
    return c.lj + c.name;
}

int GetBanKmIndex(int ban, const QString &km)
{
    const QList<ClassSubject> &rows = Sys().BanList[ban].km;
    for (int i = 0; i < rows.size(); ++i)
        if (SameText(rows[i].name, km))
            return i;
    return -1;
}

int FindBanKmTea(int ban, const QString &tea, const QString &km)
{
    const QList<ClassSubject> &rows = Sys().BanList[ban].km;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].name == km && rows[i].tea == tea)
            return i;
    return -1;
}

int FindBanKm(int ban, const QString &text)
{
    // The empty text is tested before the row search, so "" gives kKmEmpty even when the class has
    // a subject row with an empty name, like the blank row ReSetSystem makes.
    if (text.isEmpty())
        return kKmEmpty;
    if (text == kAuto)
        return kKmAuto;
    int row = GetBanKmIndex(ban, text);
    return row >= 0 ? row : kKmOther;
}

int GetCellKmIndex(int ban, int njs)
{
    const Class &c = Sys().BanList[ban];
    if (njs < 0 || njs >= c.kb.size())
        return -1;
    return GetBanKmIndex(ban, c.kb[njs].km);
}

int GetCellKm(int ban, int njs, bool usePreset)
{
    const Class &c = Sys().BanList[ban];
    const QString &km = c.kb[njs].km;
    int row = GetBanKmIndex(ban, km);
    if (row >= 0)
        return row;
    // A cell whose text names no subject row is then judged by the slot's preset instead of its
    // own text: kAuto gives kKmAuto, "" gives kKmEmpty, anything else kKmOther.
    if (usePreset) {
        QString preset = GetPreset(ban, njs);
        if (preset == kAuto)
            return kKmAuto;
        return preset.isEmpty() ? kKmEmpty : kKmOther;
    }
    return km.isEmpty() ? kKmEmpty : kKmOther;
}

QString GetPreset(int ban, int njs) { return PresetOf(ban, njs); }

const QString &PresetOf(int ban, int njs)
{
    // A negative class or a slot outside the list yields this static empty text rather than a
    // dangling reference.
    static const QString none;
    if (ban < 0)
        return none;
    const TimetableSystem &s = Sys();
    const Class &c = s.BanList[ban];
    if (c.ownPreset)
        return njs >= 0 && njs < c.kb.size() ? c.kb[njs].preset : none;
    return njs >= 0 && njs < s.DefaultPreset.size() ? s.DefaultPreset[njs] : none;
}

} // namespace velmora
