/*
 * Lists the classes of a grade from BanList and saves a grade's short name and name through the
 * grade routines.
 */
#include "dialogs/savelj.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

QList<GradeClass> GradeClasses(const QString &grade)
{
    QList<GradeClass> classes;
    // A blank grade lists nothing rather than the classes whose grade is blank.
    if (grade.isEmpty())
        return classes;
    for (const Class &c : Sys().BanList)
        if (c.lj == grade)
            classes << GradeClass{c.name, c.master};
    return classes;
}

int SaveLj(int lj, const QString &loadedName, const QString &name, const QString &shortName)
{
    const QList<Grade> &grades = Sys().LjList;
    // A blank grade is none: renaming it would give it the bare suffix "级".
    if (loadedName.isEmpty())
        return -1;
    // The index is used only while it still holds the loaded grade; otherwise the grade is looked
    // up by its loaded name.
    const int a = lj >= 0 && lj < grades.size() && grades[lj].name == loadedName ? lj : FindLj(loadedName);
    if (a < 0)
        return -1;
    // The short name is set first, while loadedName still names the grade; the rename after it
    // changes that name.
    if (shortName != grades[a].shortName)
        SetLjShortName(loadedName, shortName);
    const QString typed = name.trimmed();
    if (typed != grades[a].name)
        RenameLj(loadedName, typed, QString());
    return a;
}

} // namespace velmora
