/*
 * Helpers shared by the entity routines: the test for the characters that stored lists split on,
 * edits of merged lessons' name lists, and a blank subject row.
 */
#include "model/entitylists.h"

#include "model/entities.h"
#include "model/timetablesystem.h"

namespace velmora {

bool HasListSeparator(const QString &name)
{
    // There are four separator characters; for example, "7|A" returns true and "7A" false.
    for (QChar c : name)
        if (c == QLatin1Char(',') || c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    return false;
}

void RemoveFromMergedList(QStringList &list, const QString &name)
{
    list.removeAll(name);
    // An emptied list gets one "" back, so it is never empty.
    if (list.isEmpty())
        list.append(QString());
}

void RemoveFromMergedList(QStringList &list, const QSet<QString> &names)
{
    list.removeIf([&names](const QString &entry) { return names.contains(entry); });
    if (list.isEmpty())
        list.append(QString());
}

void RenameInMergedList(QStringList &list, const QString &oldName, const QString &newName)
{
    for (QString &entry : list)
        if (entry == oldName)
            entry = newName;
}

ClassSubject BlankClassSubject()
{
    ClassSubject row;
    // Sized from KeXZNames, so the blank row holds one default hours entry for each current lesson
    // kind.
    row.kinds = QList<KindHours>(Sys().KeXZNames.size());
    return row;
}

} // namespace velmora
