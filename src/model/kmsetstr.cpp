#include "model/kmsetstr.h"

#include "model/entities.h"
#include "model/timetablesystem.h"

#include <QStringList>

namespace velmora {

qint16 ReadKmsetHours(const QString &text, qint16 old)
{
    // "0" in front makes an empty field read as 0.
    bool ok = false;
    const int hours = (QLatin1Char('0') + text).toInt(&ok);
    return ok && hours >= 0 && hours <= 32767 ? static_cast<qint16>(hours) : old;
}

QString KmsetToStr(int banX, int kmX)
{
    const TimetableSystem &s = Sys();
    // A row that does not exist reads as no row.
    if (kmX < 0 || banX < 0 || banX >= s.BanList.size() || kmX >= s.BanList[banX].km.size())
        return QString(s.KeXZNames.size() + kKmsetFirstHoursField, QLatin1Char(','));
    const ClassSubject &row = s.BanList[banX].km[kmX];
    QString text = QString::number(banX) + QLatin1Char(',') + QString::number(kmX);
    for (const QString *field : {&row.name, &row.tea, &row.room, &row.ts})
        text += QLatin1Char(',') + *field;
    for (const KindHours &kind : row.kinds)
        text += QLatin1Char(',') + QString::number(kind.hours);
    return text;
}

int StrtoKmset(int banX, int kmX, const QString &strX)
{
    TimetableSystem &s = Sys();
    const int kinds = s.KeXZNames.size();
    QStringList fields = strX.split(QLatin1Char(','));
    while (fields.size() < kKmsetFirstHoursField + kinds)
        fields.append(QString());

    const QString &subject = fields[kKmsetSubjectField];
    if (subject.trimmed().isEmpty())
        return 0;
    if (banX < 0 || banX >= s.BanList.size())
        return 0;
    if (kmX == -1)
        kmX = AddBanKm(banX, subject, QString());
    // "自动" and names holding a list separator can never be a class subject.
    if (kmX < 0 || kmX >= s.BanList[banX].km.size())
        return 0;

    // Moving the lessons to the same teacher would only take their fixed presets and locks.
    const QString &teacher = fields[kKmsetTeacherField];
    if (s.BanList[banX].km[kmX].tea != teacher)
        ChangeBanKmTea(banX, s.BanList[banX].km[kmX].tea, subject, teacher);

    ClassSubject &row = s.BanList[banX].km[kmX];
    row.room = fields[kKmsetRoomField];
    row.ts = fields[kKmsetTsField];
    while (row.kinds.size() < kinds)
        row.kinds.append(KindHours());
    for (int i = 0; i < kinds; ++i)
        row.kinds[i].hours = ReadKmsetHours(fields[kKmsetFirstHoursField + i], row.kinds[i].hours);
    return kmX;
}

} // namespace velmora
