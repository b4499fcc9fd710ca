#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The limit table as the limit-table dialog edits it: one row per weekly lesson count n = 1 to 40,
// holding the texts of KsDay(n), KsAM(n), KsPM(n), KsLt(n) and KsGap(n). Element 0 of the tables
// is never shown nor written.

namespace velmora {

inline constexpr int kKsRows = 40;
inline constexpr int kKsColumns = 5;

using KsRow = std::array<QString, kKsColumns>;

struct KsTable {
    QList<KsRow> rows; // rows[n - 1] is weekly count n
    bool allKinds = false;
};

// The column captions of the list, the weekly count first.
const std::array<QString, kKsColumns + 1> &KsColumnCaptions();

KsTable LoadKsTable();

// A cell of the table that is not a number in the range of the tables.
struct KsBadCell {
    int n = 0;      // the weekly count of the row, 1 to 40
    int column = 0; // 0 to 4: 日最大课时 to 间隔天数
};

// Writes the table and the flag when every cell holds a number (blanks around it are ignored, a
// fraction goes to the nearest whole number, a half to the even one). Otherwise writes nothing
// and names the first cell that does not.
std::optional<KsBadCell> SaveKsTable(const KsTable &table);

} // namespace velmora
