/*
 * Counts classes per room and slot. It scans every class's cell, or, while a RoomUseIndex lives,
 * reads a shared table built by the outermost object and adjusted through NoteRoomChange.
 */
#include "model/roomuse.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QHash>
#include <QList>

namespace velmora {

namespace {

struct RoomCounts {
    int users = 0;
    QHash<QString, QList<qint16>> perSlot; // room name -> classes using it, per njs
};
RoomCounts rooms;

void add(const QString &room, int njs, int delta)
{
    if (room.isEmpty() || njs < 0)
        return;
    QList<qint16> &counts = rooms.perSlot[room];
    if (njs >= counts.size())
        counts.resize(njs + 1, 0);
    counts[njs] = static_cast<qint16>(counts[njs] + delta);
}

} // namespace

int ClassesInRoom(const QString &room, int njs)
{
    if (rooms.users > 0) {
        const auto it = rooms.perSlot.constFind(room);
        // A room or slot that was never counted answers 0.
        return it == rooms.perSlot.constEnd() || njs < 0 || njs >= it->size() ? 0 : it->at(njs);
    }
    int n = 0;
    for (const Class &c : std::as_const(Sys()).BanList)
        if (njs >= 0 && njs < c.kb.size() && SameText(c.kb[njs].room, room))
            ++n;
    return n;
}

RoomUseIndex::RoomUseIndex()
{
    // Only the first of nested objects builds the table; inner ones just raise the user count, and
    // the last destructor clears the table.
    if (rooms.users++ > 0)
        return;
    rooms.perSlot.clear();
    for (const Class &c : std::as_const(Sys()).BanList)
        for (int njs = 0; njs < c.kb.size(); ++njs)
            add(c.kb[njs].room, njs, 1);
}

RoomUseIndex::~RoomUseIndex()
{
    if (--rooms.users == 0)
        rooms.perSlot.clear();
}

void NoteRoomChange(int njs, const QString &from, const QString &to)
{
    // Does nothing while no index lives, or when the room text is unchanged under SameText.
    if (rooms.users == 0 || SameText(from, to))
        return;
    add(from, njs, -1);
    add(to, njs, 1);
}

} // namespace velmora
