#pragma once

#include <QString>
#include <QStringList>

// What the creation dialogs do with the names typed or pasted into their name box, without a window.
// Names are separated by "|"; the teacher dialog also takes line breaks and tabs, so that a column or
// a row of cells copied from a spreadsheet can be pasted as it is. Each name goes to the model's add
// routine, which also puts the new entity into the main window's tree and returns an entity that
// exists already instead of making a second one.

namespace velmora {

// The text with blanks removed at both ends; line breaks and tabs stay.
QString TrimBlanks(const QString &text);

// The names of a text split at "|". Empty pieces, and pieces of blanks only (a trailing or doubled
// "|", a pasted column ending in a line break), name nothing and are left out.
QStringList SplitNewNames(const QString &text);

// A pasted spreadsheet column or row as one "|"-separated list: every line break (CR LF, LF or CR)
// and every tab becomes "|".
QString JoinPastedCells(const QString &text);

// What one press of 创建 did.
struct NewNamesResult {
    // The name box's text afterwards.
    QString boxText;
    // A refusal to show; the dialog then stays open.
    QString message;
    // True when the dialog closes: the names were handed to the add routine.
    bool done = false;
    // The index that the add routine gave for the last name that named an entity, made now or found;
    // -1 when none did.
    int last = -1;
};

// Classes of one grade ("" or blanks only: nothing happens; a grade that does not exist:
// "没有找到你提供的年级！").
NewNamesResult CreateBans(const QString &grade, const QString &names);
// Teaching groups (isKm false) or subjects, of kind 0.
NewNamesResult CreateGroups(const QString &names, bool isKm);
// Teachers.
NewNamesResult CreateTeachers(const QString &names);

} // namespace velmora
