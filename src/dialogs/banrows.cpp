#include "dialogs/banrows.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int kSubjectField = 2;
constexpr int kTeacherField = 3;
constexpr int kRoomField = 4;
constexpr int kTsField = 5;
constexpr int kFirstHoursField = 6;

QStringList kmsetFields(const QString &theSet)
{
    QStringList fields = theSet.split(QLatin1Char(','));
    while (fields.size() < kFirstHoursField + Sys().KeXZNames.size())
        fields.append(QString());
    return fields;
}

// Names the list can hold: a row for "自动" or a name with a list separator could never be saved.
bool isClassSubjectName(const QString &km) { return !km.isEmpty() && km != kAuto && !HasListSeparator(km); }

// Teacher, room, requirement and hours of a row text go into the row.
void writeFields(BanRow &row, const QStringList &fields)
{
    row.tea = fields[kTeacherField];
    row.room = fields[kRoomField];
    row.ts = fields[kTsField];
    row.hours = fields.mid(kFirstHoursField, Sys().KeXZNames.size());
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
        if (subject.name.isEmpty())
            continue;
        subject.kinds.resize(kinds);
        BanRow row;
        row.km = subject.name;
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

// A subject name comes back from the one-subject dialog as typed; the list compares and keeps it
// without blanks at its ends, so that it never holds one subject twice.
int AddBanRow(QList<BanRow> &rows, const QString &theSet)
{
    if (theSet.isEmpty())
        return -1;
    const QStringList fields = kmsetFields(theSet);
    const QString km = fields[kSubjectField].trimmed();
    if (!isClassSubjectName(km))
        return -1;
    int target = FindBanRow(rows, km);
    if (target < 0) {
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
    if (r < 0 || r >= rows.size() || theSet.isEmpty())
        return -1;
    const QStringList fields = kmsetFields(theSet);
    const QString km = fields[kSubjectField].trimmed();
    if (!isClassSubjectName(km))
        return -1;
    int target = FindBanRow(rows, km);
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
    const int lastNjs = ban >= 0 && ban < s.BanList.size() ? MaxNjs() : -1;
    for (int njs = 0; njs <= lastNjs; ++njs) {
        const int kind = s.NjsKeXZ.value(njs, -1);
        if (kind >= 0 && kind < kinds && !GetPreset(ban, njs).isEmpty())
            ++offered[kind];
    }
    QString text;
    for (int k = 0; k < kinds; ++k) {
        // Each addition is rounded to a whole number, halves to the even one.
        double hours = 0;
        for (const BanRow &row : rows)
            hours = std::nearbyint(hours + LeadingNumber(row.hours.value(k)));
        if (hours == 0)
            hours = 0; // no "-0"
        const QString planned = QString::number(hours, 'f', 0);
        text += s.KeXZNames[k] + QStringLiteral(": ") + QString::number(offered[k]);
        if (planned == QString::number(offered[k]))
            text += QStringLiteral(" 完成。");
        else
            text += QLatin1Char('/') + planned + QStringLiteral(" 失败！");
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace velmora
