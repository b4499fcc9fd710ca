#pragma once

#include <cstdint>

// A whole school of a chosen size, for benchmarks and tests of the engine on realistic data.

namespace velmora::bench {

struct SchoolShape { int classes = 60; int teachers = 120; int periods = 8; int days = 5; int weeks = 2; };

// Replaces the model with a generated school: grades of about 10 classes, a realistic set of subjects
// per class whose weekly hours fill most of the school days' periods, each subject row with a teacher
// (each teacher teaching a few classes), default presets "自动" on the school days, limit tables filled.
void GenerateSchool(const SchoolShape &shape, std::uint64_t seed = 1);

// Places lessons greedily where the rule check allows them: every class, its cells in a random order,
// the first subject row (from a random start) that CheckKe accepts. Nothing is recorded in the move
// log. Returns the number of lessons placed.
int PlaceLessonsGreedily(std::uint64_t seed = 1);

} // namespace velmora::bench
