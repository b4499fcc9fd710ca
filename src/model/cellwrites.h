#pragma once

// Every change of a lesson in a class timetable goes through these routines. They keep the
// teachers' slots, double-period marks, presets, locks and the move log consistent with the cell,
// and judge nothing: callers ask the rule check first where a verdict is needed.

namespace velmora {

// km: a row of the class's subjects, -1 (empty; with presetFlag the slot becomes "自动") or
// -2 (empty; with presetFlag the slot becomes one without lessons).
int SetKb(int ban, int njs, int km, bool PresetFlag, bool NoLog);
int SetKbAllZou(int ban, int njs, int km, bool PresetFlag, bool NoLog);
int ClearKb(int ban, int njs, bool ResetPreset);
void ClearBanKb(int ban, bool ClearAll);

} // namespace velmora
