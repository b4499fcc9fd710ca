#pragma once

#include <span>

// The rule check: may a lesson go into a cell, may two cells of a class exchange their lessons?
// Every result is a CheckCode: 0 allowed, otherwise the number of the refusing rule. The words of
// the last placement check are left in Sys().CheckMsg. Nothing in the model is changed.

namespace velmora {

// Passed as OtherNjs when the lesson comes from outside the timetable (course list, picker, run).
inline constexpr int kNoOtherNjs = -99;

// May row km of class ban go into cell njs? km < 0 stands for an empty lesson. OtherNjs is the cell
// the lesson comes from in an exchange, or negative. Flag18 == 18 skips rule 18; a rule with a gate
// applies only when Level is below it (callers pass -1 for both).
int CheckKe(int ban, int njs, int km, int OtherNjs, int Flag18, int Level);
// CheckKe for the same slot in every week; njs (and OtherNjs) are week-0 cells. The common code,
// or 200 when the weeks disagree.
int CheckKeAllZou(int ban, int njs, int km, int OtherNjs, int Flag18, int Level);
// The plain CheckKeAllZou of a lesson from outside for slot group njs of a block of consecutive
// periods that receives row km as a whole (the halves of a double period): alongside holds the
// week-0 slots of the block's other periods on that weekday, judged but not written yet. The
// teacher's day limits count the lessons of those periods too, so that a block never takes the
// teacher past a limit; every other rule judges njs as CheckKeAllZou does.
int CheckKeAllZouAlongside(int ban, int njs, int km, std::span<const int> alongside);
// May cells A and B (same week) of class ban exchange their lessons?
int CheckSwap(int ban, int A, int B, int Flag18, int Level);
// CheckSwap for every week; A and B are week-0 cells.
int CheckSwapAllZou(int ban, int A, int B, int Flag18, int Level);

// True when CheckKe would refuse row km of class ban, coming from outside, in cell njs whatever
// the class's own lessons were and wherever they stood, the cell being empty: the room is taken by
// other classes or forbids the slot, a requirement of the subject, its groups or its teacher
// forbids it, or the teacher teaches another class or a merged lesson then. A search that only
// moves the class's lessons around cannot make room for the subject there.
bool RefusedInAnyArrangement(int ban, int njs, int km);

// For callers that read the codes only (the scheduling runs, the swap searches): while an object
// of this kind lives, CheckKe keeps what its verdict's words are made of instead of writing them.
// When the last such object ends, CheckMsg receives the words of the last CheckKe call made
// meanwhile, the same words that call would have written. No entity may be added, renamed or
// removed meanwhile, and no requirement of a subject or group changed. Objects may nest.
class CheckCodesOnly {
public:
    CheckCodesOnly();
    ~CheckCodesOnly();
    CheckCodesOnly(const CheckCodesOnly &) = delete;
    CheckCodesOnly &operator=(const CheckCodesOnly &) = delete;
};

// Inside a CheckCodesOnly, for what runs meanwhile without being part of it (the windows while a
// run lets the event loop run): while an object of this kind lives, CheckKe writes its words again.
class CheckWordsMeanwhile {
public:
    CheckWordsMeanwhile();
    ~CheckWordsMeanwhile();
    CheckWordsMeanwhile(const CheckWordsMeanwhile &) = delete;
    CheckWordsMeanwhile &operator=(const CheckWordsMeanwhile &) = delete;

private:
    int codesOnly_;
};

} // namespace velmora
