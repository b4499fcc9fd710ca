/*
 * Checks how SetKb, SetKbAllZou, ClearKb and ClearBanKb change a class cell, the teacher's kb
 * entry and the record log together, on the sample system that SetUp reloads. Lessons are written
 * by row index from Row. Undo steps are cut with setDqPoint and replayed with MovePre and
 * MoveNext. The slot constants hold only for the sample's layout of seven periods and two weeks.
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

// Slots of the sample system (7 periods, 2 weeks): Monday, week 0, periods 1 to 4. Periods 1 to 3
// share a double-period tag; period 4 starts the afternoon with another tag.
constexpr int kMon1 = 16, kMon2 = 30, kMon3 = 44, kMon4 = 58;
// With kMon1 = 16, adding kStep gives 30, 44 and 58, the other Monday constants, while adding 1
// instead moves to the same slot in the other week.
constexpr int kStep = 14; // one period further down

const QString chinese = QStringLiteral("语文");
const QString maths = QStringLiteral("数学");

// Returns a reference, so tests can also plant state in a cell directly, without SetKb and without
// a log entry.
Cell &cell(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }
// In these tests the value is the class index of an ordinary lesson, a merged lesson's index when
// hb is set, or -1 for a free slot.
int teacherSlot(const char *name, int njs) { return Sys().TeaList[FindTea(QString::fromUtf8(name))].kb[njs]; }

class CellWrites : public testing::Test {
protected:
    void SetUp() override { LoadSampleSystem(); }
    // Defaults to class 0, so writes to class 1 must pass 1 here as well as to SetKb.
    int row(const QString &km, int ban = 0) { return Row(ban, km); }
};

} // namespace

TEST_F(CellWrites, WritingALessonFillsTheCellAndTheTeachersSlot)
{
    // Only the row index is passed; the teacher and room checked below are taken from that class
    // row.
    SetKb(0, kMon1, row(QStringLiteral("电脑")), false, false);
    const Cell &c = cell(0, kMon1);
    EXPECT_EQ(c.km, QStringLiteral("电脑"));
    EXPECT_EQ(c.tea, QStringLiteral("Yunda"));
    EXPECT_EQ(c.room, QStringLiteral("微机室"));
    EXPECT_EQ(c.preset, kAuto);
    EXPECT_EQ(teacherSlot("Yunda", kMon1), 0);
}

TEST_F(CellWrites, DoublePeriodMarksFollowTheOrderOfWriting)
{
    // lt1 to lt3 are the expected lt marks of periods 1 to 3: 1 marks the upper half of a pair, 2
    // the lower half, 0 an unpaired period.
    struct Case {
        const char *what;
        QList<int> order;
        int lt1, lt2, lt3;
    } cases[] = {
        {"top to bottom", {kMon1, kMon2, kMon3}, 1, 2, 0},
        {"bottom to top", {kMon3, kMon2, kMon1}, 0, 1, 2},
        {"middle last joins the upper one", {kMon1, kMon3, kMon2}, 1, 2, 0},
    };
    for (const Case &c : cases) {
        // SetUp runs once per test, so each case reloads to start without the lessons of the case
        // before.
        LoadSampleSystem();
        // Bottom to top: kMon3 is written alone, then kMon2 pairs above it (1 over 2), so kMon1
        // finds no free neighbour and stays 0.
        for (int njs : c.order)
            SetKb(0, njs, row(chinese), false, false);
        EXPECT_EQ(cell(0, kMon1).lt, c.lt1) << c.what;
        EXPECT_EQ(cell(0, kMon2).lt, c.lt2) << c.what;
        EXPECT_EQ(cell(0, kMon3).lt, c.lt3) << c.what;
    }
}

TEST_F(CellWrites, NoDoubleAcrossPeriodsWithDifferentTags)
{
    SetKb(0, kMon3, row(chinese), false, false);
    // The periods are adjacent but carry different tags, so no pair forms.
    SetKb(0, kMon4, row(chinese), false, false);
    EXPECT_EQ(cell(0, kMon3).lt, 0);
    EXPECT_EQ(cell(0, kMon4).lt, 0);
    // Another week of the same weekday is not a neighbour either.
    SetKb(0, kMon2 + 1, row(chinese), false, false);
    EXPECT_EQ(cell(0, kMon2 + 1).lt, 0);
    EXPECT_EQ(cell(0, kMon3).lt, 0);
}

TEST_F(CellWrites, RewritingHalfADoubleBreaksIt)
{
    SetKb(0, kMon1, row(chinese), false, false);
    SetKb(0, kMon2, row(chinese), false, false);
    // Overwriting the lower half clears both marks, while the upper cell keeps its lesson.
    SetKb(0, kMon2, row(maths), false, false);
    EXPECT_EQ(cell(0, kMon1).lt, 0);
    EXPECT_EQ(cell(0, kMon2).lt, 0);
    EXPECT_EQ(cell(0, kMon1).km, chinese);
    // The new lesson may pair with its lower neighbour.
    SetKb(0, kMon3, row(maths), false, false);
    EXPECT_EQ(cell(0, kMon2).lt, 1);
    EXPECT_EQ(cell(0, kMon3).lt, 2);
}

TEST_F(CellWrites, EmptyingWritesAndPresetFlag)
{
    // -1 on an empty cell without the preset flag: recorded, nothing else.
    SetKb(0, kMon1, kKmAuto, false, false);
    // A write that changes nothing still adds one log entry.
    EXPECT_EQ(RecLog().Count(), 1);
    EXPECT_EQ(cell(0, kMon1).preset, kAuto);

    // -2 with the preset flag on a lesson: the lesson and the teacher go, the slot has no lessons.
    SetKb(0, kMon2, row(maths), false, false);
    cell(0, kMon2).locked = true;
    // With the preset flag, kKmEmpty also drops the lock set by hand above and leaves an empty
    // preset, a slot without lessons.
    SetKb(0, kMon2, kKmEmpty, true, false);
    EXPECT_EQ(cell(0, kMon2).km, QString());
    EXPECT_EQ(cell(0, kMon2).preset, QString());
    EXPECT_FALSE(cell(0, kMon2).locked);
    EXPECT_EQ(teacherSlot("Wemba", kMon2), -1);

    // A lesson written into a slot without lessons makes it free for scheduling again.
    SetKb(0, kMon2, row(maths), false, false);
    EXPECT_EQ(cell(0, kMon2).preset, kAuto);
}

TEST_F(CellWrites, PresetFlagMakesAFixedLessonOnlyForAClassWithItsOwnPresets)
{
    SetKb(0, kMon1, row(maths), true, false);
    // Class 0 has no ownPreset, so the flag leaves kAuto.
    EXPECT_EQ(cell(0, kMon1).preset, kAuto);
    Sys().BanList[1].ownPreset = true;
    SetKb(1, kMon1, row(maths, 1), true, false);
    EXPECT_EQ(cell(1, kMon1).preset, maths);
    EXPECT_EQ(Sys().DefaultPreset[kMon1], kAuto);
}

TEST_F(CellWrites, TheSameTeacherInAnotherClassIsBumpedAndUndoBringsItBack)
{
    SetKb(0, kMon1, row(chinese), false, false);
    // setDqPoint(0) after each write cuts undo steps, so the single MovePre below undoes only the
    // last write, bump included.
    RecLog().setDqPoint(0);
    SetKb(1, kMon1, row(maths, 1), false, false);
    RecLog().setDqPoint(0);
    SetKb(1, kMon1, row(chinese, 1), false, false); // Odrin now teaches 二班 here
    // The teacher of the new lesson held this slot in class 0, so that lesson is removed.
    EXPECT_EQ(cell(0, kMon1).km, QString());
    EXPECT_EQ(cell(0, kMon1).preset, kAuto);
    EXPECT_EQ(teacherSlot("Odrin", kMon1), 1);
    EXPECT_EQ(teacherSlot("Wemba", kMon1), -1);

    RecLog().MovePre(0);
    EXPECT_EQ(cell(0, kMon1).km, chinese);
    EXPECT_EQ(cell(1, kMon1).km, maths);
    EXPECT_EQ(teacherSlot("Odrin", kMon1), 0);
    EXPECT_EQ(teacherSlot("Wemba", kMon1), 1);

    RecLog().MoveNext(0);
    EXPECT_EQ(cell(0, kMon1).km, QString());
    EXPECT_EQ(cell(1, kMon1).km, chinese);
    EXPECT_EQ(teacherSlot("Odrin", kMon1), 1);
}

TEST_F(CellWrites, ClearingFreesOnlyTheTeachersLessonInThisClass)
{
    SetKb(0, kMon1, row(chinese), false, false);
    // A stale cell of class 1 that still names Odrin must not free Odrin's lesson in class 0.
    cell(1, kMon1).km = chinese;
    cell(1, kMon1).tea = QStringLiteral("Odrin");
    // The teacher's slot holds class 0, not class 1, so clearing class 1's stale cell leaves it.
    ClearKb(1, kMon1, true);
    EXPECT_EQ(teacherSlot("Odrin", kMon1), 0);
    // Nor a merged lesson's slot.
    Teacher &odrin = Sys().TeaList[FindTea(QStringLiteral("Odrin"))];
    odrin.kb[kMon2] = 0;
    odrin.hb[kMon2] = 1;
    cell(0, kMon2).tea = QStringLiteral("Odrin");
    cell(0, kMon2).km = chinese;
    ClearKb(0, kMon2, true);
    EXPECT_EQ(odrin.kb[kMon2], 0);
    EXPECT_EQ(odrin.hb[kMon2], 1);
}

TEST_F(CellWrites, ALessonNeverTakesAMergedLessonsTeacherSlot)
{
    Teacher &odrin = Sys().TeaList[FindTea(QStringLiteral("Odrin"))];
    odrin.kb[kMon1] = 0; // merged lesson 0
    odrin.hb[kMon1] = 1;
    SetKb(1, kMon1, row(chinese, 1), false, false);
    EXPECT_EQ(cell(1, kMon1).km, chinese);
    EXPECT_EQ(odrin.kb[kMon1], 0);
    EXPECT_EQ(odrin.hb[kMon1], 1);
}

TEST_F(CellWrites, ClearBanKbKeepsFixedAndMergedLessonsUnlessAllAreCleared)
{
    SetKb(0, kMon1, row(chinese), false, false);
    cell(0, kMon1).locked = true; // a fixed lesson
    cell(0, kMon2).km = QStringLiteral("合唱");
    cell(0, kMon2).hb = 1;
    cell(0, kMon2).locked = true;
    SetKb(0, kMon3, row(maths), false, false);
    SetKb(0, kMon3 + kStep, row(maths), false, false);

    // With false, the locked cell and the cell with hb set survive, and ordinary lessons go
    // together with their teacher slots.
    ClearBanKb(0, false);
    EXPECT_EQ(cell(0, kMon1).km, chinese);
    EXPECT_EQ(cell(0, kMon2).km, QStringLiteral("合唱"));
    EXPECT_EQ(cell(0, kMon3).km, QString());
    EXPECT_EQ(teacherSlot("Wemba", kMon3), -1);
    EXPECT_EQ(teacherSlot("Odrin", kMon1), 0);

    Sys().BanList[0].ownPreset = true;
    // true clears every cell, resets preset to kAuto, unlocks, and turns ownPreset off.
    ClearBanKb(0, true);
    for (const Cell &c : Sys().BanList[0].kb) {
        EXPECT_EQ(c.km, QString());
        EXPECT_EQ(c.preset, kAuto);
        EXPECT_FALSE(c.locked);
    }
    EXPECT_EQ(cell(0, kMon2).hb, 1) << "the merged mark stays";
    EXPECT_FALSE(Sys().BanList[0].ownPreset);
    EXPECT_EQ(teacherSlot("Odrin", kMon1), -1);
}

TEST_F(CellWrites, SetKbAllZouWritesEveryWeekAsEntriesOfTheirOwn)
{
    RecLog().setDqPoint(0);
    SetKbAllZou(0, kMon1, row(maths), false, false);
    EXPECT_EQ(cell(0, kMon1).km, maths);
    EXPECT_EQ(cell(0, kMon1 + 1).km, maths);
    ASSERT_EQ(RecLog().Count(), 2);
    // Count is 2 while the writes sit at entries()[1] and [2], so index 0 of entries() is not
    // counted.
    EXPECT_EQ(RecLog().entries()[1].njs, kMon1);
    EXPECT_EQ(RecLog().entries()[2].njs, kMon1 + 1);
}

TEST_F(CellWrites, WritesOutsideTheTimetableDoNothing)
{
    // Negative or too-large class and slot indices add no log entry; class 5 is outside the sample
    // system too.
    SetKb(-1, kMon1, 0, false, false);
    SetKb(0, -1, 0, false, false);
    SetKb(0, MaxNjs() + 1, 0, false, false);
    SetKb(5, kMon1, 0, false, false);
    ClearKb(0, MaxNjs() + 1, true);
    EXPECT_EQ(RecLog().Count(), 0);
}
