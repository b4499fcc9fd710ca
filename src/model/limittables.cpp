#include "model/shape.h"

#include "model/timetablesystem.h"

#include <algorithm>

namespace velmora {

namespace {

// The fewest school days found in any (period, week) row of the school preset. Rows without a
// school day (a period used on no day) say nothing about the school week and are passed over;
// with no school day anywhere the basis stays at all seven days.
int schoolDayBasis()
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    int b = 7;
    for (int js = 0; js < s.KeJsCount; ++js)
        for (int zou = 0; zou < W; ++zou) {
            int days = 0;
            for (int xq = 0; xq < 7; ++xq) {
                const int njs = zou + W * (xq + 7 * js);
                if (njs < s.DefaultPreset.size() && !s.DefaultPreset[njs].isEmpty())
                    ++days;
            }
            if (days > 0)
                b = std::min(b, days);
        }
    return b;
}

} // namespace

KsTables DefaultKsTables()
{
    KsTables t;
    const int b = schoolDayBasis();
    for (int j = 1; j < kLimitTableSize; ++j) {
        const int day = (j - 1) / b + 1;
        t.day[j] = static_cast<qint16>(day);
        t.am[j] = static_cast<qint16>((day - 1) / 2 + 1);
        t.pm[j] = t.am[j];
        const int fullPairs = b * (j / (2 * b));
        t.lt[j] = static_cast<qint16>((j - 1) % (2 * b) < b ? fullPairs : fullPairs + j % b);
        t.gap[j] = static_cast<qint16>(std::clamp(b / j - 1, 0, 2));
    }
    return t;
}

void SetDefaultKsTable()
{
    TimetableSystem &s = Sys();
    const KsTables t = DefaultKsTables();
    // Row 0 keeps what it holds.
    for (int j = 1; j < kLimitTableSize; ++j) {
        s.KsDay[j] = t.day[j];
        s.KsAM[j] = t.am[j];
        s.KsPM[j] = t.pm[j];
        s.KsLt[j] = t.lt[j];
        s.KsGap[j] = t.gap[j];
    }
}

} // namespace velmora
