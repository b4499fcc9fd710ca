#include "dialogs/saveclassrom.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

#include <cmath>

namespace velmora {

namespace {

// The number at the start of the text, blanks removed first: sign, digits, fraction, exponent.
QString numberAtStart(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\t'));
    int i = 0;
    const auto digits = [&] {
        const int start = i;
        while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
            ++i;
        return i > start;
    };
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    bool any = digits();
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        any = digits() || any;
    }
    if (!any)
        return QString();
    const int mantissaEnd = i;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        if (!digits())
            i = mantissaEnd;
    }
    return t.left(i);
}

} // namespace

qint16 ParseBanCount(const QString &text)
{
    const QString number = numberAtStart(text);
    if (number.isEmpty())
        return 0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !(value > 0))
        return 0;
    if (value >= 32767)
        return 32767;
    return static_cast<qint16>(std::nearbyint(value)); // the default rounding sends halves to even
}

QList<RoomUse> RoomUsers(const QString &room)
{
    QList<RoomUse> uses;
    if (room.isEmpty())
        return uses;
    const QList<Class> &classes = Sys().BanList;
    for (int ban = 0; ban < classes.size(); ++ban)
        for (const ClassSubject &row : classes[ban].km)
            if (row.room == room)
                uses << RoomUse{BanFullName(ban) + QLatin1Char(' ') + row.name, row.tea};
    return uses;
}

int SaveClassRom(int crom, const QString &loadedName, const QString &ts, const QString &banCount)
{
    QList<Room> &rooms = Sys().ClassRomList;
    if (loadedName.isEmpty())
        return -1;
    const int a = crom >= 0 && crom < rooms.size() && rooms[crom].name == loadedName ? crom : FindClassRom(loadedName);
    if (a < 0)
        return -1;
    rooms[a].ts = ts;
    rooms[a].banCount = ParseBanCount(banCount);
    return a;
}

} // namespace velmora
