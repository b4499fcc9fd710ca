#include "model/entities.h"

#include "model/reclog.h"
#include "model/entitylists.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

namespace velmora {

namespace {

const QString kBanSuffix = QStringLiteral("班");
const QString kClassKey = QStringLiteral("Sba");

constexpr int kClassImage = 2;
constexpr int kClassSelectedImage = 3;

bool isMergedSlot(const Teacher &t, int njs) { return njs < t.hb.size() && t.hb[njs] == 1; }

// The class's lessons leave the teachers and the classes after it move down one place; merged-lesson
// slots hold merged-lesson indexes, which a class deletion leaves alone.
void dropClassFromTeachers(int ban, int classCount)
{
    for (Teacher &t : Sys().TeaList) {
        for (int njs = 0; njs < t.kb.size(); ++njs) {
            if (isMergedSlot(t, njs))
                continue;
            qint16 &v = t.kb[njs];
            if (v == ban)
                v = -1;
            else if (v > ban && v < classCount)
                --v;
        }
    }
}

void freeAllTeacherSlots()
{
    for (Teacher &t : Sys().TeaList)
        for (int njs = 0; njs < t.kb.size(); ++njs)
            if (!isMergedSlot(t, njs))
                t.kb[njs] = -1;
}

void setCellOwner(Class &c, int ban)
{
    for (Cell &cell : c.kb)
        cell.ban = static_cast<qint16>(ban);
}

} // namespace

int AddBan(const QString &grade, const QString &name)
{
    const QString lj = grade.trimmed();
    QString ban = name.trimmed();
    const int g = FindLj(lj);
    if (g < 0 || lj.isEmpty() || ban.isEmpty() || HasListSeparator(lj) || HasListSeparator(ban))
        return -1;
    if (!ban.endsWith(kBanSuffix))
        ban += kBanSuffix;
    const int found = FindBan(lj + ban);
    if (found >= 0)
        return found;

    TimetableSystem &s = Sys();
    int index = -1;
    for (int i = 0; i < s.BanList.size() && index < 0; ++i)
        if (s.BanList[i].name.isEmpty())
            index = i;
    if (index < 0) {
        s.BanList.append(Class());
        index = s.BanList.size() - 1;
    }

    Class &c = s.BanList[index];
    const int cells = MaxNjs() + 1;
    c.kb = QList<Cell>(cells);
    c.km = {BlankClassSubject()};
    c.lj = lj;
    c.ljShort = s.LjList[g].shortName;
    c.name = ban;
    c.shortName = QString(ban).remove(kBanSuffix);
    for (int njs = 0; njs < cells; ++njs) {
        c.kb[njs].ban = static_cast<qint16>(index);
        c.kb[njs].preset = s.DefaultPreset.value(njs);
    }
    treeHost().addNode(QStringLiteral("Mlj") + lj, kClassKey + lj + ban, ban, kClassImage, kClassSelectedImage);
    return index;
}

int DelBan(int ban)
{
    TimetableSystem &s = Sys();
    const QString fullName = BanFullName(ban);
    const int count = s.BanList.size();
    if (count > 1) {
        dropClassFromTeachers(ban, count);
        s.BanList.removeAt(ban);
        for (int i = ban; i < s.BanList.size(); ++i)
            setCellOwner(s.BanList[i], i);
    } else {
        freeAllTeacherSlots();
        Class &c = s.BanList[0];
        c.lj.clear();
        c.ljShort.clear();
        c.name.clear();
        c.shortName.clear();
        c.kb = QList<Cell>(MaxNjs() + 1);
        c.km = {BlankClassSubject()};
    }
    for (MergedLesson &m : s.HbList)
        RemoveFromMergedList(m.bans, fullName);
    treeHost().TreeView1Remove(fullName, kClassKey);
    s.BanClip = -1;
    // The move log names classes by index: after the renumbering its entries would reach the
    // wrong class. A closed log is empty already and stays closed.
    if (RecLog().isOpen())
        RecLog().Clear();
    return 0;
}

int RenameBan(int ban, const QString &name)
{
    QString newName = name.trimmed();
    if (newName.isEmpty() || HasListSeparator(newName))
        return -1;
    if (!newName.endsWith(kBanSuffix))
        newName += kBanSuffix;
    TimetableSystem &s = Sys();
    Class &c = s.BanList[ban];
    if (newName == c.name)
        return ban;
    const QString oldFull = c.lj + c.name;
    const QString newFull = c.lj + newName;
    if (FindBan(newFull) >= 0)
        return -1;

    treeHost().setNode(kClassKey + oldFull, kClassKey + newFull, newName);
    c.name = newName;
    for (MergedLesson &m : s.HbList)
        RenameInMergedList(m.bans, oldFull, newFull);
    return ban;
}

int SetBanShortName(int ban, const QString &shortName)
{
    const QString text = shortName.trimmed();
    if (text.isEmpty() || HasListSeparator(text))
        return -1;
    Sys().BanList[ban].shortName = text;
    return ban;
}

void WriteTreeview1()
{
    TimetableSystem &s = Sys();
    for (int ban = s.BanList.size() - 1; ban >= 0; --ban)
        if (FindLj(s.BanList[ban].lj) < 0)
            DelBan(ban);
    treeHost().rebuild();
}

} // namespace velmora
