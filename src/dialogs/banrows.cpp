/*
 * Keeps a class's subject dialog rows as BanRow records. LoadBanRows copies the rows from a
 * class's subjects. AddBanRow and EditBanRow parse the one-subject dialog's comma-separated text
 * into a row, and BanRowToKmset builds that text from a row. CheckBanHours compares the hours the
 * rows plan with the slots the class offers for each lesson kind. Subject names key the rows,
 * matched exactly by FindBanRow, and adding or renaming onto a name already used asks before
 * overwriting.
 */
#include "dialogs/banrows.h"

#include "model/entities.h"
#include "model/kmsetstr.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

#include <cmath>

namespace velmora {

namespace {

// The fields of a row text from the one-subject dialog and its subject. A subject name comes back
// as typed; the list compares and keeps it without blanks at its ends, so that it never holds one
// subject twice. False when the text names no subject the list can hold: "" (cancelled), an empty
// subject, "自动" or a name with a list separator, which could never be saved.
bool readKmset(const QString &theSet, QStringList &fields, QString &km)
{
    if (theSet.isEmpty())
        return false;
    fields = theSet.split(QLatin1Char(','));
    // Padded with empty fields so that a short text still yields one hours entry per lesson kind,
    // left empty where the text had none.
    while (fields.size() < kKmsetFirstHoursField + Sys().KeXZNames.size())
        fields.append(QString());
    km = fields[kKmsetSubjectField].trimmed();
    return !km.isEmpty() && km != kAuto && !HasListSeparator(km);
}

// Teacher, room, requirement and hours of a row text go into the row.
void writeFields(BanRow &row, const QStringList &fields)
{
    row.tea = fields[kKmsetTeacherField];
    row.room = fields[kKmsetRoomField];
    row.ts = fields[kKmsetTsField];
    // mid takes exactly one entry per lesson kind and drops any extra fields.
    row.hours = fields.mid(kKmsetFirstHoursField, Sys().KeXZNames.size());
}

} // namespace

QList<BanRow> LoadBanRows(int c, int ban)
{
    TimetableSystem &s = Sys();
    const int kinds = s.KeXZNames.size();
    QList<BanRow> rows;
    if (c < 0 || c >= s.BanList.size())
        return rows;
    for (ClassSubject &subject : s.BanList[c].km) {
        // Unnamed subjects give no row, so row indexes need not match indexes into km.
        if (subject.name.isEmpty())
            continue;
        // Resized in place to the current number of kinds, which adds default-constructed entries
        // or drops surplus ones in the model itself.
        subject.kinds.resize(kinds);
        BanRow row;
        row.km = subject.name;
        // The teacher comes from the subject itself when c is ban. For another valid ban it comes
        // from ban's subject of the same name, and it stays blank when ban has no such subject.
        if (c == ban) {
            row.tea = subject.tea;
        } else if (ban >= 0 && ban < s.BanList.size()) {
            const int own = GetBanKmIndex(ban, subject.name);
            if (own >= 0)
                row.tea = s.BanList[ban].km[own].tea;
        }
        row.room = subject.room;
        row.ts = subject.ts;
        for (const KindHours &k : subject.kinds)
            row.hours << QString::number(k.hours);
        rows << row;
    }
    return rows;
}

int FindBanRow(const QList<BanRow> &rows, const QString &km)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].km == km)
            return i;
    return -1;
}

QString BanRowToKmset(int ban, int row, const BanRow &r)
{
    QStringList fields{QString::number(ban), QString::number(row), r.km, r.tea, r.room, r.ts};
    fields << r.hours;
    return fields.join(QLatin1Char(','));
}

int AddBanRow(QList<BanRow> &rows, const QString &theSet)
{
    QStringList fields;
    QString km;
    if (!readKmset(theSet, fields, km))
        return -1;
    int target = FindBanRow(rows, km);
    if (target < 0) {
        // The new row starts with only its subject; writeFields fills in the rest.
        rows.append(BanRow{km, {}, {}, {}, {}});
        target = rows.size() - 1;
    } else if (prompter().askYesNo(QStringLiteral("这一科目已经存在,是否覆盖现有设置?")) != Answer::Yes) {
        return -1;
    }
    writeFields(rows[target], fields);
    return target;
}

int EditBanRow(QList<BanRow> &rows, int r, const QString &theSet)
{
    QStringList fields;
    QString km;
    if (r < 0 || r >= rows.size() || !readKmset(theSet, fields, km))
        return -1;
    int target = FindBanRow(rows, km);
    // Renaming row r onto another row's subject overwrites that other row after a Yes and leaves r
    // unchanged; otherwise r itself changes.
    if (target >= 0 && target != r) {
        if (prompter().askYesNo(QStringLiteral("这一科目已经存在,是否使用现有设置将其覆盖?")) != Answer::Yes)
            return -1;
    } else {
        target = r;
    }
    rows[target].km = km;
    writeFields(rows[target], fields);
    return target;
}

// Reads the number at the start of the text after spaces and tabs, with an optional sign and
// fraction, and ignores whatever follows: " 3.5h" gives 3.5. A bare sign, a lone dot, no digits or
// a result that is not finite give 0.
double LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype begin = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        ++i;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            ++i;
    }
    bool ok = false;
    const double value = text.mid(begin, i - begin).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString CheckBanHours(int ban, const QList<BanRow> &rows)
{
    const TimetableSystem &s = Sys();
    const int kinds = s.KeXZNames.size();
    QList<int> offered(kinds, 0);
    // When ban is not a class index the loop runs no times, so every kind is offered 0.
    const int lastNjs = ban >= 0 && ban < s.BanList.size() ? MaxNjs() : -1;
    for (int njs = 0; njs <= lastNjs; ++njs) {
        const int kind = s.NjsKeXZ.value(njs, -1);
        // Only slots of this kind that hold a preset for the class count as offered.
        if (kind >= 0 && kind < kinds && !GetPreset(ban, njs).isEmpty())
            ++offered[kind];
    }
    QString text;
    for (int k = 0; k < kinds; ++k) {
        // Each addition is rounded to a whole number, halves to the even one.
        double hours = 0;
        for (const BanRow &row : rows)
            hours = std::nearbyint(hours + LeadingNumber(row.hours.value(k)));
        // A sum such as −0.4 rounds to −0.0, which would print as "-0".
        if (hours == 0)
            hours = 0; // no "-0"
        const QString planned = QString::number(hours, 'f', 0);
        text += s.KeXZNames[k] + QStringLiteral(": ") + QString::number(offered[k]);
        // Compared as text, so the planned sum and the offered count must print alike.
        if (planned == QString::number(offered[k]))
            text += QStringLiteral(" 完成。");
        else
            text += QLatin1Char('/') + planned + QStringLiteral(" 失败！");
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace velmora
