/*
 * Adds, deletes and renames classes in the shared BanList, keeping teachers' slots, merged
 * lessons' class lists, tree nodes and the move log in step. A class's full name is its grade name
 * followed by its own name, and names made here end in 班. Tree nodes are keyed by "Sba" plus the
 * full name, under "Mlj" plus the grade. DelBans does all deletion, for DelBan and WriteTreeview1
 * as well.
 */
#include "model/entities.h"

#include "model/reclog.h"
#include "model/entitylists.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

#include <QSet>

namespace velmora {

namespace {

const QString kBanSuffix = QStringLiteral("班");
const QString kClassKey = QStringLiteral("Sba");

constexpr int kClassImage = 2;
constexpr int kClassSelectedImage = 3;

bool isMergedSlot(const Teacher &t, int njs) { return njs < t.hb.size() && t.hb[njs] == 1; }

void freeAllTeacherSlots()
{
    for (Teacher &t : Sys().TeaList)
        for (int njs = 0; njs < t.kb.size(); ++njs)
            if (!isMergedSlot(t, njs))
                t.kb[njs] = -1;
}

// Each cell records its class index, so every cell of a class that moves must be rewritten.
void setCellOwner(Class &c, int ban)
{
    for (Cell &cell : c.kb)
        cell.ban = static_cast<qint16>(ban);
}

} // namespace

QString BanNameOf(const QString &text)
{
    const QString ban = text.trimmed();
    // Trims the text and appends 班 unless it is empty or already ends in 班: "3" gives "3班", and
    // "3班" stays.
    return ban.isEmpty() || ban.endsWith(kBanSuffix) ? ban : ban + kBanSuffix;
}

int AddBan(const QString &grade, const QString &name)
{
    const QString lj = grade.trimmed();
    const QString ban = BanNameOf(name);
    const int g = FindLj(lj);
    // Returns -1 for an unknown or empty grade, an empty name or a list separator; an existing
    // class with the same full name is returned instead of a second one.
    if (g < 0 || lj.isEmpty() || ban.isEmpty() || HasListSeparator(lj) || HasListSeparator(ban))
        return -1;
    const int found = FindBan(lj + ban);
    if (found >= 0)
        return found;
    return AddNewBan(g, ban);
}

int AddNewBan(int lj, const QString &name)
{
    TimetableSystem &s = Sys();
    if (lj < 0 || lj >= s.LjList.size())
        return -1;
    const QString grade = s.LjList[lj].name;
    const QString ban = BanNameOf(name);
    if (grade.isEmpty() || ban.isEmpty() || HasListSeparator(grade) || HasListSeparator(ban))
        return -1;

    // The first class with an empty name, such as class 0 emptied by DelBans, is reused before the
    // list grows.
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
    c.lj = grade;
    c.ljShort = s.LjList[lj].shortName;
    c.name = ban;
    // The short name drops every 班: "12班" gives "12".
    c.shortName = QString(ban).remove(kBanSuffix);
    for (int njs = 0; njs < cells; ++njs) {
        c.kb[njs].ban = static_cast<qint16>(index);
        c.kb[njs].preset = s.DefaultPreset.value(njs);
    }
    treeHost().addNode(QStringLiteral("Mlj") + grade, kClassKey + grade + ban, ban, kClassImage, kClassSelectedImage);
    return index;
}

int DelBan(int ban)
{
    QList<bool> remove(Sys().BanList.size(), false);
    remove[ban] = true;
    DelBans(remove);
    return 0;
}

void DelBans(const QList<bool> &remove)
{
    TimetableSystem &s = Sys();
    const int count = s.BanList.size();
    // Where each class moves to; -1 when it goes.
    QList<int> newIndex(count, -1);
    int kept = 0;
    QStringList removed; // full names, first class first
    for (int ban = 0; ban < count; ++ban) {
        // A remove list shorter than BanList keeps the classes past its end. With four classes and
        // remove {false, true, false, true}, newIndex becomes {0, -1, 1, -1}.
        if (ban < remove.size() && remove[ban])
            removed.append(BanFullName(ban));
        else
            newIndex[ban] = kept++;
    }
    if (kept == count)
        return;

    if (kept == 0) {
        // The last class is never removed from the list: class 0 stays, emptied.
        freeAllTeacherSlots();
        s.BanList.resize(1);
        Class &c = s.BanList[0];
        c.lj.clear();
        c.ljShort.clear();
        c.name.clear();
        c.shortName.clear();
        c.kb = QList<Cell>(MaxNjs() + 1);
        c.km = {BlankClassSubject()};
    } else {
        // The classes' lessons leave the teachers and the classes after them move down; merged-lesson
        // slots hold merged-lesson indexes, which a class deletion leaves alone.
        for (Teacher &t : s.TeaList) {
            for (int njs = 0; njs < t.kb.size(); ++njs) {
                qint16 &v = t.kb[njs];
                // Slots of removed classes become -1 and later classes shift down; merged slots
                // and values outside 0..count-1 are untouched.
                if (!isMergedSlot(t, njs) && v >= 0 && v < count)
                    v = qint16(newIndex[v]);
            }
        }
        QList<Class> classes;
        classes.reserve(kept);
        for (int ban = 0; ban < count; ++ban)
            if (newIndex[ban] >= 0)
                classes.append(std::move(s.BanList[ban]));
        s.BanList = std::move(classes);
        // Only moved classes need their cells' owner index rewritten.
        for (int ban = 0; ban < count; ++ban)
            if (newIndex[ban] >= 0 && newIndex[ban] != ban)
                setCellOwner(s.BanList[newIndex[ban]], newIndex[ban]);
    }
    // Removed full names leave every merged lesson's class list.
    const QSet<QString> names(removed.cbegin(), removed.cend());
    for (MergedLesson &m : s.HbList)
        RemoveFromMergedList(m.bans, names);
    // Tree nodes are removed from the last removed class back to the first.
    for (qsizetype i = removed.size() - 1; i >= 0; --i)
        treeHost().TreeView1Remove(removed[i], kClassKey);
    s.BanClip = -1;
    // The move log names classes by index: after the renumbering its entries would reach the
    // wrong class. A closed log is empty already and stays closed.
    if (RecLog().isOpen())
        RecLog().Clear();
}

// Returns ban when renamed or unchanged, and -1 for an empty name, a list separator or a full name
// already taken; the grade and short name stay as they were.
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

    // The tree node's key and text, and every merged list, follow the new full name.
    treeHost().setNode(kClassKey + oldFull, kClassKey + newFull, newName);
    c.name = newName;
    for (MergedLesson &m : s.HbList)
        RenameInMergedList(m.bans, oldFull, newFull);
    return ban;
}

int SetBanShortName(int ban, const QString &shortName)
{
    const QString text = shortName.trimmed();
    // There is no uniqueness check, so two classes may share a short name.
    if (text.isEmpty() || HasListSeparator(text))
        return -1;
    Sys().BanList[ban].shortName = text;
    return ban;
}

void WriteTreeview1()
{
    const TimetableSystem &s = Sys();
    QSet<QString> grades;
    for (const Grade &g : s.LjList)
        grades.insert(g.name);
    QList<bool> remove(s.BanList.size(), false);
    // Every class whose grade no longer exists is deleted before the tree is rebuilt.
    for (int ban = 0; ban < s.BanList.size(); ++ban)
        remove[ban] = !grades.contains(s.BanList[ban].lj);
    DelBans(remove);
    treeHost().rebuild();
}

} // namespace velmora
