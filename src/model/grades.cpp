/*
 * Grades (LjList): turning typed text into a grade name, then adding, deleting and renaming grades
 * and setting their short names. Classes name their grade in lj and copy its short name into
 * ljShort, so renames and short-name changes must rewrite every class of the grade. Merged lessons
 * list classes by grade name plus class name, so a grade rename rewrites those entries too.
 */
#include "model/entities.h"

#include "model/entitylists.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

namespace velmora {

namespace {

const QString kJi = QStringLiteral("级");
const QString kNianJi = QStringLiteral("年级");
const QString kDot = QStringLiteral(".");

constexpr int kGradeImage = 6;

QString withGradeSuffix(const QString &name) { return name.endsWith(kJi) ? name : name + kJi; }

// "年级" is replaced before "级"; for example, "高一年级" gives "高一." and not "高一年.".
QString gradeShortName(const QString &name)
{
    QString shortName = name;
    return shortName.replace(kNianJi, kDot).replace(kJi, kDot);
}

} // namespace

QString LjNameOf(const QString &text)
{
    const QString grade = text.trimmed();
    return grade.isEmpty() ? grade : withGradeSuffix(grade);
}

int AddLj(const QString &name)
{
    const QString grade = LjNameOf(name);
    if (grade.isEmpty() || HasListSeparator(grade))
        return -1;
    const int found = FindLj(grade);
    if (found >= 0)
        return found;
    return AddNewLj(grade);
}

int AddNewLj(const QString &name)
{
    const QString grade = LjNameOf(name);
    if (grade.isEmpty() || HasListSeparator(grade))
        return -1;
    QList<Grade> &grades = Sys().LjList;
    // Reuses the blank record whose name is empty, if there is one, before appending.
    int index = FindLj(QString());
    if (index < 0) {
        grades.append(Grade());
        index = grades.size() - 1;
    }
    grades[index].name = grade;
    grades[index].shortName = gradeShortName(grade);
    treeHost().addNode(QString(), QStringLiteral("Mlj") + grade, grade, kGradeImage, kGradeImage);
    return index;
}

int DelLj(const QString &name)
{
    const int index = FindLj(name);
    if (index < 0)
        return -1;
    TimetableSystem &s = Sys();
    // One flag per class marks the classes of this grade, so DelBans removes them all in one pass
    // before the grade goes.
    QList<bool> remove(s.BanList.size(), false);
    for (int ban = 0; ban < s.BanList.size(); ++ban)
        remove[ban] = s.BanList[ban].lj == name;
    DelBans(remove);
    // The only grade is reset to a blank record rather than removed, so LjList keeps one entry.
    if (s.LjList.size() > 1)
        s.LjList.removeAt(index);
    else
        s.LjList[0] = Grade();
    treeHost().TreeView1Remove(name, QStringLiteral("Mlj"));
    return index;
}

int RenameLj(const QString &oldName, const QString &newName, const QString &shortName)
{
    // An empty name would leave the grade with the bare suffix "级".
    if (newName.trimmed().isEmpty())
        return -1;
    const QString grade = withGradeSuffix(newName);
    if (HasListSeparator(grade) || HasListSeparator(shortName))
        return -1;
    const int index = FindLj(oldName);
    // FindLj(grade) is also found when the new name equals the old one, so renaming a grade to
    // itself returns -1.
    if (index < 0 || FindLj(grade) >= 0)
        return -1;

    TimetableSystem &s = Sys();
    // Classes are moved to the new name first, because SetLjShortName finds the grade's classes by
    // comparing lj with the grade's current name.
    for (Class &c : s.BanList)
        if (c.lj == oldName)
            c.lj = grade;
    s.LjList[index].name = grade;
    // If SetLjShortName refuses, for example because another grade holds that short name, the
    // rename still succeeds with the old short name.
    if (!shortName.isEmpty() && shortName != s.LjList[index].shortName)
        SetLjShortName(grade, shortName);

    // Merged lessons hold class full names: for example, "高一级1班" becomes "高二级1班" for each class of
    // the grade.
    for (const Class &c : s.BanList) {
        if (c.lj != grade)
            continue;
        for (MergedLesson &m : s.HbList)
            RenameInMergedList(m.bans, oldName + c.name, grade + c.name);
    }
    WriteTreeview1();
    return index;
}

int SetLjShortName(const QString &grade, const QString &shortName)
{
    if (HasListSeparator(shortName))
        return -1;
    // The short name is normalised to end in "."; for example, "高二" and "高二级" both become "高二.".
    QString normalised = gradeShortName(shortName);
    if (!normalised.endsWith(kDot))
        normalised += kDot;
    const int index = FindLj(grade);
    if (index < 0)
        return -1;
    TimetableSystem &s = Sys();
    // The check includes this grade itself, so setting a grade's present short name again returns
    // -1.
    for (const Grade &g : s.LjList)
        if (g.shortName == normalised)
            return -1;
    for (Class &c : s.BanList)
        if (c.lj == s.LjList[index].name)
            c.ljShort = normalised;
    s.LjList[index].shortName = normalised;
    return index;
}

} // namespace velmora
