#pragma once

#include <QString>

// The text of one timetable slot in the 2.X timetable workbook. A slot of a class covers the W
// weeks of the cycle (W = ZouCount): njs = W * (xq + 7 * js) + zou for zou = 0 … W - 1. One
// value stands for every week; differing weeks are written one line per week, week 0 first,
// joined by CR LF. A reader also takes a line feed alone for a line break, as other spreadsheet
// programs save one, so no slot text may hold a line feed.

namespace velmora {

// The field of Cell that a slot text carries.
enum KbCellField {
    KbCellKm = 1,     // Cell.km
    KbCellTea = 2,    // Cell.tea
    KbCellPreset = 3, // Cell.preset
    KbCellRoom = 4,   // Cell.room
    KbCellLt = 5,     // Cell.lt, as a decimal text
};

enum class KbCellMode { Read, Write };

// The line separator of a slot text that covers several weeks.
inline const QString kKbCellLineBreak = QStringLiteral("\r\n");

// Write: returns the slot text of the field for class ban at weekday xq and period js, and
// changes nothing (value is not used). Read: stores value into the W cells of the slot and
// returns "". An empty value empties every week; a value of one line sets every week; otherwise
// line zou goes to week zou and lines beyond W are ignored. Reading stops at the first week with
// no line, or whose double-period mark is not a 16-bit number, and sets *ok to false: the weeks
// before it keep what was stored, the others their old values. A class or slot outside the
// timetable changes nothing and sets *ok to false.
QString KbCellText(int ban, int xq, int js, int field, const QString &value, KbCellMode mode, bool *ok = nullptr);

// The length of the slot text that KbCellText writes for the field, without making it.
qsizetype KbCellTextSize(int ban, int xq, int js, int field);

} // namespace velmora
