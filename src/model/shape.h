#pragma once

#include <QString>

// The shape of the time grid, fixed presets, merged lessons, locks, day patterns and limit tables.

namespace velmora {

int AddKeJs(const QString &name, bool lt, int sx, int keXZ);
void SetKeXZList(const QString &text);
void SetKeJsCount(int n);
// Asks before it changes the week count; returns true when the count was changed.
bool SetZouCount(int newW);
void ReWriteTsKe();
void ApplyBanPreset(int ban, int keepLocks);
void ApplyAllPresets(int keepLocks);
void ClearBanLocks(int ban);
QString MakeKmDayPattern(int ban, int km);
void SetDefaultKsTable();

} // namespace velmora
