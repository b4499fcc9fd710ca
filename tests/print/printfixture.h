#pragma once

#include "model/records.h"
#include "platform/sheet/cellref.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmora::test {

// The sample school (一年级 with 一班 and 二班, teachers Odrin, Wemba, Fesko, Yunda; 7 periods of
// which 4 in the morning, Monday to Friday, 2 weeks) with empty timetables, empty print options
// and printed sheets going to a folder of the test's own.
class PrintFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Places a lesson in class ban at period js of weekday xq in week zou (of every week when zou is
    // -1), with its teacher's slot.
    static void Put(int ban, int js, int xq, int zou, const QString &km, const QString &tea = QString(),
                    const QString &room = QString());
    // Keeps one week in the cycle.
    static void OneWeek();

    QTemporaryDir folder_;
};

// The member called name of the workbook file (a ZIP package) at path; empty, with a test failure,
// when it cannot be read.
QByteArray WrittenMember(const QString &path, const QString &name);

// The print area that the workbook file at path gives its first sheet, read from the defined names
// of the package; an invalid range when it gives none or the file cannot be read (a test failure).
CellRange WrittenPrintArea(const QString &path);

} // namespace velmora::test
