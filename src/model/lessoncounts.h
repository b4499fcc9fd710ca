#pragma once

// Counts of placed and outstanding lessons, the daily maximum and the span of teaching days.

namespace velmora {

int GetKmCount(int ban, int km, int kind);
int GetKmLeft(int ban, int km, int kind, int njs);
int GetKmDayMax(int ban, int km, int kind);
int GetKeDays(int ban, int kind);

} // namespace velmora
