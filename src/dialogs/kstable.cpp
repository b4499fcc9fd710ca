/*
 * Moves the system's five limit tables and its all-kinds flag to and from text rows for the
 * limit-table dialog. SaveKsTable converts every cell before it writes any of them, so a table
 * with a bad cell leaves the system as it was.
 */
#include "dialogs/kstable.h"

#include "files/valueconvert.h"
#include "model/timetablesystem.h"

namespace velmora {

namespace {

// The order of this array is the column order: column i of a row is read from and written to the
// i-th table here.
std::array<LimitTable *, kKsColumns> tables(TimetableSystem &s) { return {&s.KsDay, &s.KsAM, &s.KsPM, &s.KsLt, &s.KsGap}; }

} // namespace

const std::array<QString, kKsColumns + 1> &KsColumnCaptions()
{
    static const std::array<QString, kKsColumns + 1> captions = {
        QStringLiteral("周课时"),       QStringLiteral("日最大课时"), QStringLiteral("上午最大课时"),
        QStringLiteral("下午最大课时"), QStringLiteral("连堂次数"),   QStringLiteral("间隔天数")};
    return captions;
}

KsTable LoadKsTable()
{
    TimetableSystem &s = Sys();
    KsTable table;
    table.allKinds = s.KsAllKinds;
    const auto columns = tables(s);
    // Rows are taken from index 1 of each table onward, so element 0 is skipped on load and save
    // alike.
    for (int n = 1; n <= kKsRows; ++n) {
        KsRow row;
        for (int i = 0; i < kKsColumns; ++i)
            row[i] = QString::number((*columns[i])[n]);
        table.rows << row;
    }
    return table;
}

std::optional<KsBadCell> SaveKsTable(const KsTable &table)
{
    std::array<std::array<qint16, kKsColumns>, kKsRows> values{};
    for (int n = 1; n <= kKsRows; ++n)
        for (int i = 0; i < kKsColumns; ++i) {
            // A row missing from the list is read as a row of empty texts.
            const std::optional<qint16> value = ToInt16(table.rows.value(n - 1)[i]);
            if (!value)
                return KsBadCell{n, i};
            values[n - 1][i] = *value;
        }

    TimetableSystem &s = Sys();
    s.KsAllKinds = table.allKinds;
    const auto columns = tables(s);
    for (int n = 1; n <= kKsRows; ++n)
        for (int i = 0; i < kKsColumns; ++i)
            (*columns[i])[n] = values[n - 1][i];
    return std::nullopt;
}

} // namespace velmora
