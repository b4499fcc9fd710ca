#pragma once

#include <QList>
#include <QString>

// Adding, renaming and deleting entities. Each routine returns the index it acted on, or a negative
// code when it refuses (and then changes nothing); none shows a message. Names that contain a
// separator of the stored lists ("," "|" or a line break) are refused with -1.

namespace velmora {

// True when the name holds a character that the stored lists use as a separator.
bool HasListSeparator(const QString &name);

// Grades, classes and class subjects.
int AddLj(const QString &name);
int DelLj(const QString &name);
int RenameLj(const QString &oldName, const QString &newName, const QString &shortName);
int SetLjShortName(const QString &grade, const QString &shortName);
int AddBan(const QString &grade, const QString &name);
int DelBan(int ban);
// Deletes every class whose flag is set (one flag per class) as DelBan would, one class after the
// other from the last, but in one pass over the teachers, cells and merged lessons.
void DelBans(const QList<bool> &remove);
int RenameBan(int ban, const QString &name);
int SetBanShortName(int ban, const QString &shortName);
int AddBanKm(int ban, const QString &km, const QString &room);
int DelBanKm(int ban, const QString &km);
int DelBanKmTea(int ban, const QString &tea, const QString &km);
int ChangeBanKmTea(int ban, const QString &oldTea, const QString &km, const QString &newTea);
int SetBanKmTea(int ban, const QString &tea, const QString &km);

// Teachers, rooms, subjects and groups.
int AddTea(const QString &name, const QString &code);
int RenameTea(const QString &oldName, const QString &newName);
int DelTea(const QString &name);
int SetTeaTs(const QString &teacher, const QString &ts);
int AddClassRom(const QString &name, const QString &code);
// newName receives the trimmed text.
int RenameClassRom(const QString &oldName, QString &newName);
int DelClassRom(const QString &name);
int AddGp(const QString &name, const QString &code, int kind, bool isKm);
int DelGp(const QString &name);
// Renames entry gp of GpList and carries the new name to the class subjects, the lessons and presets
// in the timetables, the school's presets, the teachers' and class subjects' group lists, the merged
// lessons and the tree. Refuses a blank entry, an empty name, a name that an entry or a class subject
// already has. When another entry shares the old name, only this entry takes the new one.
int RenameGp(int gp, const QString &newName);

// The names that AddLj and AddBan give a grade and a class typed as text: trimmed, with "级" or "班"
// appended when it does not end in it; "" for a text of blanks.
QString LjNameOf(const QString &text);
QString BanNameOf(const QString &text);

// The additions above for a name that no record has yet, without searching the list for it: for a
// caller that keeps an index of the names it added (an import of a whole system from many thousand
// rows), so that n additions take n steps, not n². They do all else that the additions do; given a
// name that a record has already, they add a second record of it. AddNewBan adds a class to the
// grade LjList[lj].
int AddNewTea(const QString &name, const QString &code);
int AddNewClassRom(const QString &name, const QString &code);
int AddNewGp(const QString &name, const QString &code, int kind, bool isKm);
int AddNewLj(const QString &name);
int AddNewBan(int lj, const QString &name);
int AddNewBanKm(int ban, const QString &km, const QString &room);

// Rebuilds the main window's tree; first deletes every class whose grade no longer exists.
void WriteTreeview1();

} // namespace velmora
