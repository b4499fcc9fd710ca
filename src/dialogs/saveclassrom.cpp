/*
 * Reads the capacity text, lists the class subjects that use a room, and writes the dialog's
 * fields back into the room they were loaded from.
 */
#include "dialogs/saveclassrom.h"

#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/typednumber.h"

namespace velmora {

std::optional<qint16> ReadBanCount(const QString &text) { return TypedCount(text, Fractions::Rounded); }

QList<RoomUse> RoomUsers(const QString &room)
{
    QList<RoomUse> uses;
    // Without this check, a blank name would match every class subject that has no room.
    if (room.isEmpty())
        return uses;
    const QList<Class> &classes = Sys().BanList;
    for (int ban = 0; ban < classes.size(); ++ban)
        for (const ClassSubject &row : classes[ban].km)
            if (row.room == room)
                uses << RoomUse{BanFullName(ban) + QLatin1Char(' ') + row.name, row.tea};
    return uses;
}

int SaveClassRom(int crom, const QString &loadedName, const QString &ts, qint16 banCount)
{
    QList<Room> &rooms = Sys().ClassRomList;
    if (loadedName.isEmpty())
        return -1;
    // The index is used only while it still names the loaded room. Otherwise the room is found by
    // name, and -1 means it is gone and nothing is written.
    const int a = crom >= 0 && crom < rooms.size() && rooms[crom].name == loadedName ? crom : FindClassRom(loadedName);
    if (a < 0)
        return -1;
    rooms[a].ts = ts;
    rooms[a].banCount = banCount;
    return a;
}

} // namespace velmora
