#pragma once

#include "engine/checkke.h"
#include "model/lessoncounts.h"
#include "model/roomuse.h"
#include "model/slots.h"

#include <span>

// Small helpers shared by the scheduling runs. A slot group is the W slots of one period of one
// weekday, one per week of the cycle, named by its week-0 slot s (a multiple of W).

namespace velmora {

// Held by a scheduling run from start to end. Nothing but the run changes the model meanwhile,
// and it writes cells only through the cell writes: teachers, room use and lesson counts are
// looked up in indexes, and the rule check's words wait until the run ends.
struct SchedulingScope {
    TeacherNameIndex teachers;
    RoomUseIndex roomUse;
    LessonCountIndex lessonCounts;
    CheckCodesOnly codesOnly;
};

// True when none of the W cells of slot group s holds a lesson. Only such a group is filled by
// the runs, so that a lesson standing in a later week is never overwritten.
bool SlotGroupEmpty(int ban, int s);

// The plain check of a lesson from outside the timetable: may class subject km go into every
// week of slot group s (FitsSlotGroup), or into the one cell njs (FitsCell)?
bool FitsSlotGroup(int ban, int s, int km);
// FitsSlotGroup for a slot group of a block that receives the subject as a whole, the block's
// earlier slot groups (week-0 slots) not written yet: the teacher's day limits count them too.
bool FitsSlotGroupInBlock(int ban, int s, int km, std::span<const int> earlier);
bool FitsCell(int ban, int njs, int km);

// The lesson kind of a slot (0 for a slot beyond the kinds list).
int SlotKind(int njs);

// The last school day of the week, never past Saturday.
int LastSchoolDay();

// Places the fixed preset of one slot: the class subject that the preset names, or, when the class
// has no such subject, an empty cell that keeps its preset text. Slots whose preset is "" or
// "自动" are left alone. Returns true when the slot has a fixed preset.
bool PlaceFixedPreset(int ban, int njs);

} // namespace velmora
