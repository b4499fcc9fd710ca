#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the teacher dialog computes and saves, as functions of plain values: the rows of a teacher's
// teaching assignments, the load summary against the slots the school offers, the choice text of
// the assignment picker and the rows it gives back, and the save of the edited teacher.

namespace velmora {

// One row of the assignment list: a class subject named by its subject and its class's full name,
// with its hours per lesson kind over the whole cycle.
struct TeaRow {
    QString km;
    QString ban;
    QList<int> hours;
};

// The row of class subject km of class ban as the model holds it now.
TeaRow TeaRowOf(int ban, int km);
// The class subjects that the teacher teaches, classes in list order, rows in row order.
QList<TeaRow> TeacherRows(const QString &teacher);
// Whether the rows hold class subject km of class ban (by class full name and subject name).
bool IsBanKmListed(const QList<TeaRow> &rows, int ban, int km);

// The load summary: per lesson kind the slots the school offers, S(k), and the hours of the rows,
// H(k). The first line reads "正课[50]:12 早自习[10]:0 ..."; the warnings name every kind with H(k) >
// S(k) followed by "太多了！ ".
struct TeaLoad {
    QString firstLine;
    QString warnings;
};
TeaLoad ShowTeaLoad(const QList<TeaRow> &rows);

// The assignment picker's choice text: every class subject whose name an entry of GpList carries,
// in that list's order, then by class and row; ticked when the rows hold it.
QString AssignChoiceText(const QList<TeaRow> &rows);
// The rows of the ticked entries of a choice text, as the model holds them now.
QList<TeaRow> RowsFromChoice(const QString &choiceText);

// The requirement text with every entry equal to the teacher's own name made empty.
QString DropOwnName(const QString &ts, const QString &teacher);

// The values of the teacher dialog's boxes and list.
struct TeaEdits {
    QString name;
    QString py;
    QString gps;
    int sex = -1; // -1: no picture shown, the stored sex stays
    QString ts;
    QList<TeaRow> rows;
};

// Saves the edits into teacher tea, which must still be the teacher the dialog loaded (loadedName;
// "" for a blank record); otherwise nothing is written. A blank record takes the plain fields
// (groups, pinyin code, sex) only. A named teacher also gives up the class subjects missing from
// the rows (their lessons are cleared), takes the listed ones (from another teacher, whose lessons
// of them are cleared), stores the requirement and, last, takes a new name when no other teacher has
// it. Returns the teacher's index afterwards, or -1 when nothing was written.
int SaveTea(int tea, const QString &loadedName, const TeaEdits &edits);

} // namespace velmora
