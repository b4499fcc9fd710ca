#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are kept as the 32-bit values that the layouts give: below 0x80000000 a plain colour
// 0xBBGGRR (red in the low byte), 0x80000000 + n the window system's colour n.

namespace velmora {

inline constexpr quint32 kVbBlack = 0x000000;
inline constexpr quint32 kVbWhite = 0xFFFFFF;
inline constexpr quint32 kVbBlue = 0xFF0000;
inline constexpr quint32 kVbGrey = 0xC0C0C0;
inline constexpr quint32 kVbYellow = 0x00FFFF;
inline constexpr quint32 kVbButtonFace = 0x8000000F;
inline constexpr quint32 kVbButtonText = 0x80000012;

// Candidate marks of the grids.
inline constexpr quint32 kMarkSelected = 0x66FF66;    // the selected cell, the picked course
inline constexpr quint32 kMarkSameLesson = 0xAAFFAA;  // shows the same lesson as the selection
inline constexpr quint32 kMarkAllowed = 0xC0C0FF;     // the check allows it (code 0)
inline constexpr quint32 kMarkTeacherBusy = 0xDFDFFF; // refused only for a busy teacher (code 30)

// Text colours of the grids.
inline constexpr quint32 kTextDragged = 0xE0E0E0; // the pressed cell while its lesson is dragged
inline constexpr quint32 kTextGhost = 0xFF88FF;   // a ghost lesson of a teacher view
inline constexpr quint32 kTextOtherKind = kVbBlue; // a slot whose lesson kind is not 正课

// The colour a value stands for. A system colour that the window system does not know, like an
// untranslatable value, comes out white.
QColor VbColor(quint32 value);

// The plain colour value (0xBBGGRR) of a colour.
quint32 VbValue(const QColor &colour);

} // namespace velmora
