#pragma once

#include <QList>
#include <QString>

// What the grade dialog computes and saves, as functions of plain values.

namespace velmora {

// One class of a grade: its name and its head teacher.
struct GradeClass {
    QString name;
    QString master;
};
QList<GradeClass> GradeClasses(const QString &grade);

// Saves the short name and then the name of grade lj, which must still be the grade the dialog
// loaded (loadedName); nothing is written for a blank grade or one that is gone. Each goes through
// the grade routines, which refuse, silently, a short name or a name that a grade already has.
// Returns the grade's index, or -1 when nothing was written.
int SaveLj(int lj, const QString &loadedName, const QString &name, const QString &shortName);

} // namespace velmora
