#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The subject list of the class dialog as plain values: what it shows of a class's subject rows and
// what its commands do to it, without a window. The list is the dialog's working copy; only the save
// (saveban.h) writes it into the class.

namespace velmora {

// One row of the list, as the list shows it.
struct BanRow {
    QString km;        // subject
    QString tea;       // teacher, "" = none
    QString room;      // "" = the class's own room
    QString ts;        // special requirement
    QStringList hours; // one text per lesson kind, in the order of KeXZNames

    bool operator==(const BanRow &) const = default;
};

// The rows of class c that have a subject, in order, each with one hours text per lesson kind. Every
// row's hours list in the model is first brought to one entry per lesson kind. Teachers come from class
// ban: when c is another class (a paste), each row shows the teacher of ban's row of that subject.
QList<BanRow> LoadBanRows(int c, int ban);

// The first row of that subject, or -1.
int FindBanRow(const QList<BanRow> &rows, const QString &km);

// The row as the one-subject dialog takes it: class, row, subject, teacher, room, requirement, hours.
QString BanRowToKmset(int ban, int row, const BanRow &r);

// 增加 with the one-subject dialog's result: a new subject is appended; for a subject the list has,
// "这一科目已经存在,是否覆盖现有设置?" decides whether its row is overwritten. Returns the row written,
// -1 when the list stays as it was ("" or an empty subject: the dialog was cancelled).
int AddBanRow(QList<BanRow> &rows, const QString &theSet);

// 修改 of row r with the one-subject dialog's result: renamed to another listed subject, the question
// "这一科目已经存在,是否使用现有设置将其覆盖?" decides whether that row is overwritten instead (row r stays).
// Returns the row written, -1 when the list stays as it was.
int EditBanRow(QList<BanRow> &rows, int r, const QString &theSet);

// 检查: per lesson kind, the slots that class ban's preset offers against the hours the rows plan, one
// line each ("正课: 30 完成。" or "正课: 30/28 失败！"), every line ending in CR LF.
QString CheckBanHours(int ban, const QList<BanRow> &rows);

// The number that begins an hours text, as 检查 reads it (a text that begins with no number is 0).
double LeadingNumber(const QString &text);

} // namespace velmora
