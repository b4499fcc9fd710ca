#pragma once

#include <QList>
#include <QString>

#include <optional>

// What the special classroom dialog computes and saves, as functions of plain values.

namespace velmora {

// The field of the capacity, as the dialog's label names it.
inline const QString kBanCountField = QStringLiteral("“能同时上课的班数”");

// The capacity typed into the dialog: the decimal number at the start of the text (blanks
// ignored), rounded to the nearest whole number with halves to the even one ("2.5" 2, "3.5" 4,
// "12abc" 12); 0 (no limit) for an empty box. Nothing for a text that begins with no number or a
// number outside 0 to 32767: such a text is refused, never saved as "no limit".
std::optional<qint16> ReadBanCount(const QString &text);

// One class subject taught in a room: "class full name, blank, subject" and its teacher.
struct RoomUse {
    QString subject;
    QString tea;
};
QList<RoomUse> RoomUsers(const QString &room);

// Saves the requirement and the capacity into room crom, which must still be the room the dialog
// loaded (loadedName); nothing is written into a blank room or one that is gone. Returns the room's
// index, or -1 when nothing was written.
int SaveClassRom(int crom, const QString &loadedName, const QString &ts, qint16 banCount);

} // namespace velmora
