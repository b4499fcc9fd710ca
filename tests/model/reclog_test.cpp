/*
 * Exercises the undo log returned by RecLog() against cell writes made with SetKb on the sample
 * system. The MoveLog fixture loads the sample and records every notified value in values, and it
 * unregisters that handler in TearDown. setDqPoint(0) starts an operation whose writes are
 * numbered 0, 1, … in DqPoint. MovePre and MoveNext step POINT back or forward over a whole
 * operation. In these checks the notified value equals POINT, so a value below Count means redo is
 * available.
 */
#include "model/cellwrites.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;

namespace {

constexpr int kMon1 = 16, kMon2 = 30;
const QString chinese = QStringLiteral("语文");
const QString maths = QStringLiteral("数学");
const QString music = QStringLiteral("音乐");

// Returns a reference into the live system, so reading it after a write shows the new subject.
const QString &km(int ban, int njs) { return Sys().BanList[ban].kb[njs].km; }

class MoveLog : public testing::Test {
protected:
    void SetUp() override
    {
        LoadSampleSystem();
        handler = RecLog().addValueChangeHandler([this](int v) { values << v; });
    }
    void TearDown() override { RecLog().removeValueChangeHandler(handler); }

    // One operation that swaps two cells, as a manual swap does.
    void swap(int ban, int a, int b)
    {
        // Both names are copied first, because after the first SetKb, km(ban, a) already reads the
        // other subject.
        QString ka = km(ban, a), kb = km(ban, b);
        // Giving both writes one operation lets a single MovePre undo the whole swap.
        RecLog().setDqPoint(0);
        SetKb(ban, a, GetBanKmIndex(ban, kb), false, false);
        SetKb(ban, b, GetBanKmIndex(ban, ka), false, false);
    }

    QList<int> values;
    int handler = 0;
};

} // namespace

TEST_F(MoveLog, AfterClearNothingCanBeUndoneOrRedone)
{
    RecLog().Clear();
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_EQ(RecLog().POINT(), 0);
    EXPECT_EQ(RecLog().DqPoint(), -1);
    EXPECT_TRUE(RecLog().isOpen());
    EXPECT_EQ(values, QList<int>{0});
}

TEST_F(MoveLog, UndoAndRedoMoveOverWholeOperations)
{
    // Writes whose last argument is true are not logged, so Count after the swap covers only its
    // two writes.
    SetKb(0, kMon1, Row(0, chinese), false, true);
    SetKb(0, kMon2, Row(0, maths), false, true);
    swap(0, kMon1, kMon2);
    ASSERT_EQ(RecLog().Count(), 2);
    // Entries are read from index 1, and within one operation DqPoint counts up from 0 per write.
    EXPECT_EQ(RecLog().entries()[1].DqPoint, 0);
    EXPECT_EQ(RecLog().entries()[2].DqPoint, 1);
    EXPECT_EQ(km(0, kMon1), maths);

    values.clear();
    // One step back undoes both writes of the swap, taking POINT from 2 to 0.
    RecLog().MovePre(0);
    EXPECT_EQ(km(0, kMon1), chinese);
    EXPECT_EQ(km(0, kMon2), maths);
    EXPECT_EQ(RecLog().POINT(), 0);
    EXPECT_EQ(values, QList<int>{0}) << "below Count: redo is enabled";

    RecLog().MoveNext(0);
    EXPECT_EQ(km(0, kMon1), maths);
    EXPECT_EQ(km(0, kMon2), chinese);
    EXPECT_EQ(RecLog().POINT(), 2);
}

TEST_F(MoveLog, ANewWriteDiscardsTheRedoTail)
{
    swap(0, kMon1, kMon2);
    RecLog().setDqPoint(0);
    SetKb(0, kMon1, Row(0, music), false, false);
    RecLog().MovePre(0);
    EXPECT_EQ(RecLog().POINT(), 2);
    RecLog().setDqPoint(0);
    // This write follows an undo, so it replaces the undone third entry instead of appending:
    // Count stays 3 and POINT equals it.
    SetKb(0, kMon2, Row(0, maths), false, false);
    EXPECT_EQ(RecLog().Count(), 3);
    EXPECT_EQ(RecLog().POINT(), RecLog().Count());
    EXPECT_EQ(values.last(), RecLog().Count()) << "redo is disabled";
}

TEST_F(MoveLog, EntriesBeforeAnyOperationAreNumberedFromMinusOne)
{
    // Clear leaves DqPoint at -1 with no operation started, so the next two writes are numbered -1
    // and 0 and are undone one at a time.
    RecLog().Clear();
    SetKb(0, kMon1, Row(0, chinese), false, false);
    SetKb(0, kMon2, Row(0, maths), false, false);
    EXPECT_EQ(RecLog().entries()[1].DqPoint, -1);
    EXPECT_EQ(RecLog().entries()[2].DqPoint, 0);
    RecLog().MovePre(0);
    EXPECT_EQ(km(0, kMon2), QString());
    EXPECT_EQ(km(0, kMon1), chinese) << "the second write is an operation of its own";
    RecLog().MovePre(0);
    EXPECT_EQ(km(0, kMon1), QString());
}

TEST_F(MoveLog, UndoOfAWriteIntoAnEmptyCellEmptiesItAgain)
{
    RecLog().setDqPoint(0);
    SetKb(0, kMon1, Row(0, chinese), false, false);
    RecLog().MovePre(0);
    EXPECT_EQ(km(0, kMon1), QString());
    // Undo also restores the cell's preset and frees the teacher's slot, not only the subject
    // name.
    EXPECT_EQ(Sys().BanList[0].kb[kMon1].preset, kAuto);
    EXPECT_EQ(Sys().TeaList[FindTea(QStringLiteral("Odrin"))].kb[kMon1], -1);
}

TEST_F(MoveLog, RedoAtTheEndAndUndoAtTheStartChangeNothing)
{
    RecLog().MoveNext(0);
    EXPECT_EQ(RecLog().POINT(), 0);
    RecLog().setDqPoint(0);
    SetKb(0, kMon1, Row(0, chinese), false, false);
    RecLog().MoveNext(0);
    EXPECT_EQ(RecLog().POINT(), 1);
    RecLog().MovePre(0);
    RecLog().MovePre(0);
    EXPECT_EQ(RecLog().POINT(), 0);
    EXPECT_EQ(km(0, kMon1), QString());
}

TEST_F(MoveLog, AClosedLogRecordsNothingButTheWritesHappen)
{
    RecLog().CloseRec();
    values.clear();
    // With the log closed, the write still lands but adds no entry and sends no notification.
    SetKb(0, kMon1, Row(0, chinese), false, false);
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(km(0, kMon1), chinese);
    RecLog().OpenRec();
    SetKb(0, kMon2, Row(0, chinese), false, false);
    EXPECT_EQ(RecLog().Count(), 1);
}

TEST_F(MoveLog, ReadRecTxtListsTheNewestOperationNewestFirst)
{
    SetKb(0, kMon1 + 1, Row(0, chinese), false, true);
    RecLog().setDqPoint(0);
    SetKb(0, kMon1 + 1, Row(0, maths), false, false); // week 1, Monday, 第一节
    SetKb(1, kMon2, Row(1, music), false, false);
    // Row -1 empties the cell, which is logged as 音乐 with nothing after the arrow.
    SetKb(1, kMon2, -1, false, false);
    // All three writes after setDqPoint form one operation. ReadRecTxt(0) prints each write as
    // class, week, weekday, period and old→new subject, newest first, with CRLF line ends. The
    // unlogged write at kMon1 + 1 shows up only as the old subject of its successor.
    const QString expected = QStringLiteral("一年级二班 0周星期一第二节 音乐→\r\n"
                                            "一年级二班 0周星期一第二节 →音乐\r\n"
                                            "一年级一班 1周星期一第一节 语文→数学\r\n");
    EXPECT_EQ(RecLog().ReadRecTxt(0), expected);
}

TEST_F(MoveLog, ARecordedCourseThatIsGoneEmptiesTheCell)
{
    RecLog().setDqPoint(0);
    SetKb(0, kMon1, Row(0, chinese), false, false);
    RecLog().MovePre(0);
    // After this rename, redo finds no row named 语文, so the cell is left empty.
    Sys().BanList[0].km[Row(0, chinese)].name = QStringLiteral("国语");
    RecLog().MoveNext(0);
    EXPECT_EQ(km(0, kMon1), QString());
}
