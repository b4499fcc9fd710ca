#pragma once

#include "model/records.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Small pieces shared by the entity routines: the name lists that merged lessons hold, and the
// blank records that keep a list from ever becoming empty.

namespace velmora {

// Removes every entry equal to name; a list that loses its last entry keeps one empty entry.
void RemoveFromMergedList(QStringList &list, const QString &name);
// The same for every entry that is one of names.
void RemoveFromMergedList(QStringList &list, const QSet<QString> &names);

// Replaces every entry equal to oldName by newName.
void RenameInMergedList(QStringList &list, const QString &oldName, const QString &newName);

// An empty subject row with one KindHours per lesson kind.
ClassSubject BlankClassSubject();

} // namespace velmora
