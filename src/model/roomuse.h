#pragma once

#include <QString>

// How many classes use a special room in a slot, which the rule check asks for every placement of
// a lesson taught in such a room.

namespace velmora {

// The number of classes whose cell njs names the room.
int ClassesInRoom(const QString &room, int njs);

// While an object of this kind lives, ClassesInRoom answers from counts per room and slot taken
// when it was made and kept up to date by the cell writes, instead of reading the cell of every
// class. For the scheduling runs, which change cells only through the cell writes and add or
// remove no class meanwhile; objects may nest.
class RoomUseIndex {
public:
    RoomUseIndex();
    ~RoomUseIndex();
    RoomUseIndex(const RoomUseIndex &) = delete;
    RoomUseIndex &operator=(const RoomUseIndex &) = delete;
};

// The cell writes report here every change of a cell's room.
void NoteRoomChange(int njs, const QString &from, const QString &to);

} // namespace velmora
