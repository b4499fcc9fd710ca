#pragma once

#include <QString>
#include <QStringList>

// What the subject and group dialog computes and saves, as functions of plain values.

namespace velmora {

// The fields of one entry of GpList as the dialog shows them.
struct GpFields {
    QString name;
    QString py;
    bool isKm = false;
    QString kmTs;  // subject side
    QString teaTs; // teacher side
};

// The entry's fields; empty fields for an index outside the list.
GpFields GpFieldsOf(int gp);

// Who belongs to an entry. A subject: upper = one line "class full name, blank, subject" per class
// subject of that name; lower = their teachers, each once. A group: lower = the teachers whose group
// list names it; upper = the class subjects whose group list names it.
struct GpMembers {
    QStringList upper;
    QStringList lower;
};
GpMembers ListGpMembers(int gp);

// Saves the fields into entry gp, which must still be the entry the dialog loaded (loadedName);
// nothing is written into a blank entry or one that is gone. A changed name is taken through
// RenameGp, which refuses an empty name and one that is in use (the old name stays); a pinyin code
// left as loaded then follows the new name. Returns the entry's index, or -1 when nothing was
// written.
int SaveGp(int gp, const QString &loadedName, const QString &loadedPy, const GpFields &fields);

// The names of a 新建 answer: split at "|", trimmed, empty pieces dropped.
QStringList NewGpNames(const QString &answer);

// The text of the dialog's 帮助.
QString SetGroupHelpText();

} // namespace velmora
