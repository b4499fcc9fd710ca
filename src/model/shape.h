#pragma once

#include "model/timetablesystem.h"

#include <QString>
#include <QStringList>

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
// The limit tables that SetDefaultKsTable gives for the school preset as it stands (row 0 is 0).
struct KsTables {
    LimitTable day{}, am{}, pm{}, lt{}, gap{};
};
KsTables DefaultKsTables();
void SetDefaultKsTable();
// The weekdays with at least one preset entry that is not empty: the first and the count up to
// the last. False when there is none.
bool SchoolDays(const QStringList &preset, int weeks, int &firstXq, int &xqCount);

// Brings every list that the program indexes by period, slot or lesson kind into the shape of the
// current grid: at least P periods, MaxNjs + 1 cells and teacher slots, P x 7 merged-lesson slots, one hours
// entry per lesson kind, at least one subject row per class, cells owned by their class, and
// teacher slots that name only classes or merged lessons that exist. The file readers call it
// after reading, since a hand-made or damaged file may hold lists of other lengths.
void EnsureGridShape();

} // namespace velmora
