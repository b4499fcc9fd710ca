/*
 * Sets up the sample system for tests and maps period, weekday and week, or a class subject, to
 * indices.
 */
#include "support/fixtures.h"

#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <gtest/gtest.h>

namespace velmora::test {

void LoadSampleSystem()
{
    Sys().SchoolName = QStringLiteral("测试学校");
    ReSetSystem();
    CreateDefaultSystem();
    if (Sys().KsDay[40] == 0)
        SetDefaultKsTable();
}

// With ZouCount 2, period 1, weekday 1 and week 0, the slot is 0 + 2 * (1 + 7) = 16.
int Slot(int js, int xq, int zou) { return zou + Sys().ZouCount * (xq + 7 * js); }

int Row(int ban, const QString &km)
{
    int row = GetBanKmIndex(ban, km);
    EXPECT_GE(row, 0) << "class " << ban << " has no subject " << km.toStdString();
    return row;
}

} // namespace velmora::test
