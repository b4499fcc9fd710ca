#pragma once

#include "support/generated_school.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Fingerprints of a whole-school run, to hold its results fixed while the engine changes: the
// same school and seed must give the same timetables, the same report and the same words.

namespace velmora::bench {

// A school to run: the built-in sample system, or a generated school of the given shape. A
// generated school's computer room takes two classes at a time on all five days, which cannot
// hold the weekly lesson of more than 80 classes of 8 periods: the others stay unplaceable.
// roomLimit (0 = no limit) and roomDays (the first school days the room may be used) change that.
struct RunCase {
    bool sample = false;
    SchoolShape shape;
    int roomLimit = 2;
    int roomDays = 5;
    // A generated school whose teachers have the day limits of a busy school: at most 4 "正课" a
    // day, 3 of them in a morning and 2 in an afternoon (beside the generated limit of all kinds).
    bool dayLimits = false;
    std::uint64_t seed = 1;
};

// The name a case is shown under: "sample", or "school/<classes>/<weeks>w", followed by "-open"
// for a room without limit or "-room<limit>x<days>" for another room, and by "-limits" for the
// teachers' day limits.
QString CaseName(const RunCase &c);

// Replaces the model with the case's school and seeds the random source.
void LoadCase(const RunCase &c);

struct RunFingerprint {
    QByteArray timetables; // every class's cells and day patterns, every teacher's slots
    QByteArray report;     // the run's log, label and result, and the rule check's last words
    int empty = 0;         // slot groups with a preset whose week-0 cell is empty
    int unplaced = 0;      // lessons the class subjects still lack
};

// Loads the case, runs the whole-school scheduling without a window and fingerprints the result.
RunFingerprint RunAndFingerprint(const RunCase &c);

// SHA-1 (hex) of the model's timetables as RunFingerprint::timetables holds it.
QByteArray TimetablesHash();

} // namespace velmora::bench
