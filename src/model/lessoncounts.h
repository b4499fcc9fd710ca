#pragma once

#include <QString>

// Counts of placed and outstanding lessons, the daily maximum and the span of teaching days.

namespace velmora {

int GetKmCount(int ban, int km, int kind);
int GetKmLeft(int ban, int km, int kind, int njs);
int GetKmDayMax(int ban, int km, int kind);
int GetKeDays(int ban, int kind);

// While an object of this kind lives, GetKmCount and GetKmLeft answer from counts per class,
// course and lesson kind taken when it was made and kept up to date by the cell writes, instead
// of reading the class's cells. For the scheduling runs, which change cells only through the
// cell writes and change no class, subject or slot kind meanwhile; objects may nest.
class LessonCountIndex {
public:
    LessonCountIndex();
    ~LessonCountIndex();
    LessonCountIndex(const LessonCountIndex &) = delete;
    LessonCountIndex &operator=(const LessonCountIndex &) = delete;
};

// The cell writes report here every change of a cell's course.
void NoteLessonChange(int ban, int njs, const QString &from, const QString &to);

} // namespace velmora
