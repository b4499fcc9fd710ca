/*
 * Tests the lesson-moving engine on the sample system. Plain swaps of one week or of every week go
 * through SwapKb and SwapKbAllZou. MoveKbByUser makes moves that may ask the user first. The chain
 * swap is primed by ResetSwapChain and run by ChainSwapKb, and it moves lessons out of the way.
 * SortKbByKm reorders a class's days by subject row. Each test starts from a freshly loaded sample
 * with a cleared move log. The scripted services record every question and message and hand back
 * prepared answers, so each test checks cells, teacher grids, flags and log entries after the
 * call.
 */
#include "model/cellwrites.h"
#include "engine/chainswap.h"
#include "model/reclog.h"
#include "engine/sortkbbykm.h"
#include "engine/swaps.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>


using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::services;

namespace {

// Weekday indexes as the slot formula uses them: 0 is the day before Monday and 6 is Saturday.
constexpr int kMon = 1, kTue = 2, kWed = 3, kSat = 6;
// A slot of the sample system (two weeks): period js, weekday xq, week zou.
constexpr int sampleSlot(int js, int xq, int zou = 0) { return zou + 2 * (xq + 7 * js); }

// By the formula these are 16, 18 and 20, each with its week-1 twin one above.
const int kMon1 = sampleSlot(1, kMon), kTue1 = sampleSlot(1, kTue), kWed1 = sampleSlot(1, kWed);

// The exact question MoveKbByUser puts before a swap that would disturb other lessons. Tests
// compare the recorded questions with it to tell whether the question was asked at all.
const QString kAsk = QStringLiteral("这两节课交换会改变其它的课，是否继续？");

QString text(const char *s) { return QString::fromUtf8(s); }
Cell &cell(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }
QString km(int ban, int njs) { return cell(ban, njs).km; }
int row(int ban, const char *name) { return test::Row(ban, text(name)); }
// place writes only the given week's cell; placeAllWeeks writes that period in every week. Both go
// through the normal cell writers, so the teacher grid and the move log follow.
void place(int ban, int njs, const char *name) { SetKb(ban, njs, row(ban, name), false, false); }
void placeAllWeeks(int ban, int njs, const char *name) { SetKbAllZou(ban, njs, row(ban, name), false, false); }
// Reads the teacher's grid entry at a slot. The tests expect -1 where the teacher is free and 0
// where the teacher teaches class 0.
int teacherAt(const char *name, int njs) { return Sys().TeaList[FindTea(text(name))].kb[njs]; }

// Writes the cell fields directly instead of going through SetKb, so no teacher grid entry and no
// log entry result. A cell with hb set is what the swap functions refuse to move.
void makeMerged(int ban, int njs)
{
    Cell &c = cell(ban, njs);
    c.km = QStringLiteral("合唱");
    c.tea = QStringLiteral("Fesko");
    c.hb = 1;
}

class Swaps : public testing::Test {
protected:
    void SetUp() override
    {
        LoadSampleSystem();
        // In these tests Count() stays one below entries().size() (the failed all-weeks test
        // asserts this). So the n-th write after a snapshot `before` of Count() sits at
        // entries()[before + n].
        RecLog().Clear();
    }
    const QList<RecEntry> &log() { return RecLog().entries(); }
};

} // namespace

// A move into an empty cell: the lesson, its teacher and the lock all follow the swap, and
// afterwards both cells are unlocked.
TEST_F(Swaps, SwapKbMovesALessonToAnEmptyCell)
{
    place(0, kMon1, "语文");
    cell(0, kMon1).locked = true;
    const int before = RecLog().Count();
    // Returns 0 on success. The first slot argument, the empty Tuesday cell, receives the lesson,
    // and its log entry is written before the one for Monday.
    EXPECT_EQ(SwapKb(0, kTue1, kMon1), 0);
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(km(0, kMon1), QString());
    EXPECT_FALSE(cell(0, kTue1).locked);
    EXPECT_FALSE(cell(0, kMon1).locked);
    EXPECT_EQ(teacherAt("Odrin", kTue1), 0);
    EXPECT_EQ(teacherAt("Odrin", kMon1), -1);
    ASSERT_EQ(RecLog().Count(), before + 2);
    EXPECT_EQ(log()[before + 1].njs, kTue1) << "the first cell is written first";
    EXPECT_EQ(log()[before + 1].KmC, text("语文"));
    EXPECT_EQ(log()[before + 2].KmC, QString());
}

TEST_F(Swaps, MergedLessonsAreNeverSwapped)
{
    makeMerged(0, kMon1);
    place(0, kTue1, "语文");
    const int before = RecLog().Count();
    // Refused with 1 whichever argument holds the merged lesson, and nothing is written to the
    // log.
    EXPECT_EQ(SwapKb(0, kTue1, kMon1), 1);
    EXPECT_EQ(SwapKb(0, kMon1, kTue1), 1);
    EXPECT_EQ(km(0, kMon1), QStringLiteral("合唱"));
    EXPECT_EQ(cell(0, kMon1).hb, 1);
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(RecLog().Count(), before);

    // Over all weeks a merged lesson in one week stops the whole swap.
    LoadSampleSystem();
    placeAllWeeks(0, kTue1, "语文");
    makeMerged(0, kMon1 + 1);
    // The merged lesson sits only in week 1, yet week 0 is left untouched as well, so the check
    // covers every week before anything is written.
    EXPECT_EQ(SwapKbAllZou(0, kMon1, kTue1), 1);
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(km(0, kMon1), QString());
}

TEST_F(Swaps, SwapKbAllZouSwapsEveryWeek)
{
    place(0, kMon1, "语文");
    place(0, kTue1 + 1, "数学");
    EXPECT_EQ(SwapKbAllZou(0, kMon1, kTue1), 0);
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(km(0, kMon1 + 1), text("数学"));
    EXPECT_EQ(km(0, kMon1), QString());
    EXPECT_EQ(km(0, kTue1 + 1), QString());
}

TEST_F(Swaps, OneWeekSwapThatTheCheckAllows)
{
    place(0, kMon1, "语文");
    place(0, kTue1, "数学");
    const int before = RecLog().Count();
    // The tests pass 1 for a one-week move and 0 for a move over all weeks. Because nothing blocks
    // 语文 on Tuesday, no question is asked. The first write carries DqPoint 0 and the second
    // carries 1.
    MoveKbByUser(1, 0, kTue1, kMon1);
    EXPECT_TRUE(services().questions.isEmpty());
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(km(0, kMon1), text("数学"));
    ASSERT_EQ(RecLog().Count(), before + 2);
    EXPECT_EQ(log()[before + 1].DqPoint, 0);
    EXPECT_EQ(log()[before + 1].njs, kTue1);
    EXPECT_EQ(log()[before + 2].DqPoint, 1);
}

// The setup lambda reloads the sample and clears the log, so the declined and the accepted runs
// start from the same cells.
TEST_F(Swaps, OneWeekSwapThatTheCheckRefuses)
{
    // Odrin teaches class 1 on Tuesday: 语文 may not move there in class 0.
    const auto setup = [] {
        LoadSampleSystem();
        RecLog().Clear();
        place(0, kMon1, "语文");
        place(1, kTue1, "语文");
        place(0, kTue1, "数学");
    };

    setup();
    services().answers = {Answer::No};
    const int before = RecLog().Count();
    MoveKbByUser(1, 0, kTue1, kMon1);
    EXPECT_EQ(services().questions, QStringList{kAsk});
    EXPECT_EQ(km(0, kMon1), text("语文"));
    EXPECT_EQ(km(1, kTue1), text("语文"));
    EXPECT_EQ(RecLog().Count(), before);
    place(0, kWed1, "音乐");
    // A write made after the declined move still carries a non-zero DqPoint, so declining left no
    // operation open.
    EXPECT_NE(log().last().DqPoint, 0) << "declining starts no operation";

    setup();
    // Drops the first run's recorded questions so that the second run's single question can be
    // compared on its own.
    services().clear();
    services().answers = {Answer::Yes};
    MoveKbByUser(1, 0, kTue1, kMon1);
    EXPECT_EQ(services().questions, QStringList{kAsk});
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(km(0, kMon1), text("数学"));
    // Accepting clears the arriving teacher's clashing lesson in class 1. After that, the teacher
    // grid shows the teacher with class 0 on Tuesday.
    EXPECT_EQ(km(1, kTue1), QString()) << "the other class's lesson of the arriving teacher goes";
    EXPECT_EQ(teacherAt("Odrin", kTue1), 0);
}

TEST_F(Swaps, ConfirmedSwapOfALockedFixedLesson)
{
    Sys().BanList[0].ownPreset = true;
    place(0, kMon1, "语文");
    cell(0, kMon1).preset = text("语文");
    cell(0, kMon1).locked = true;
    place(0, kTue1, "数学");
    services().answers = {Answer::Yes};
    MoveKbByUser(1, 0, kTue1, kMon1);
    EXPECT_EQ(services().questions.size(), 1);
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(km(0, kMon1), text("数学"));
    for (int njs : {kMon1, kTue1}) {
        EXPECT_FALSE(cell(0, njs).locked);
        // Once the fixed lesson has been moved by confirmation, both cells lose the lock and their
        // preset becomes kAuto.
        EXPECT_EQ(cell(0, njs).preset, kAuto);
    }
}

TEST_F(Swaps, ConfirmedOneWeekSwapOfAMergedLessonIsRefused)
{
    makeMerged(0, kMon1);
    place(0, kTue1, "语文");
    const int before = RecLog().Count();
    services().answers = {Answer::Yes};
    MoveKbByUser(1, 0, kTue1, kMon1);
    EXPECT_EQ(services().questions, QStringList{kAsk});
    // The question is asked and answered yes, and only then is the merged lesson refused, with
    // this message. The log keeps its count.
    EXPECT_EQ(services().messages, QStringList{text("不能换课，原因是 这一节课是合班课，不能Qorvin或者换课.")});
    EXPECT_EQ(km(0, kMon1), QStringLiteral("合唱"));
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(RecLog().Count(), before);
}

TEST_F(Swaps, AllWeeksSwapMovesTheBlockingLessonsFirstAndListsTheChanges)
{
    placeAllWeeks(0, kTue1, "语文");
    placeAllWeeks(1, kMon1, "语文"); // Odrin teaches class 1 on Monday in both weeks
    // Clearing after the placements means log()[1] is the first entry written by the move itself.
    RecLog().Clear();
    services().answers = {Answer::Yes};
    MoveKbByUser(0, 0, kMon1, kTue1);
    EXPECT_EQ(services().questions, QStringList{kAsk});
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(km(0, kMon1 + w), text("语文")) << w;
        EXPECT_EQ(km(0, kTue1 + w), QString()) << w;
        EXPECT_EQ(km(1, kMon1 + w), QString()) << w;
        // Class 1's blocking lesson moves to Wednesday period 1, the first free cell of its week.
        // This happens in both weeks before class 0's lesson takes Monday.
        EXPECT_EQ(km(1, kWed1 + w), text("语文")) << "moved to the first free cell of its week" << w;
    }
    ASSERT_EQ(services().messages.size(), 1);
    // The message shown is the change text that the log itself produces, ReadRecTxt(0).
    EXPECT_EQ(services().messages[0], RecLog().ReadRecTxt(0));
    EXPECT_EQ(services().messages[0].count(QStringLiteral("\r\n")), 8);
    EXPECT_TRUE(services().messages[0].startsWith(text("一年级一班 1周星期二第一节 语文→\r\n")));
    EXPECT_EQ(log()[1].DqPoint, 0);
}

TEST_F(Swaps, AllWeeksSwapDeclined)
{
    placeAllWeeks(0, kTue1, "语文");
    placeAllWeeks(1, kMon1, "语文");
    const int before = RecLog().Count();
    services().answers = {Answer::No};
    MoveKbByUser(0, 0, kMon1, kTue1);
    EXPECT_EQ(RecLog().Count(), before);
    EXPECT_EQ(km(1, kMon1), text("语文"));
    EXPECT_TRUE(services().messages.isEmpty());
}

TEST_F(Swaps, FailedAllWeeksSwapIsTakenBack)
{
    // Week 1 of the target is locked: the chain swap first moves class 1's 语文 out of Odrin's way in
    // both weeks and swaps week 0, then week 1 is refused.
    placeAllWeeks(0, kTue1, "语文");
    placeAllWeeks(1, kMon1, "语文");
    cell(0, kMon1 + 1).locked = true;
    // These are value copies taken before the move, so they can be compared with the state after
    // it is taken back.
    const QList<Class> classes = Sys().BanList;
    const QList<Teacher> teachers = Sys().TeaList;
    const QList<RecEntry> entries = log();

    services().answers = {Answer::Yes};
    MoveKbByUser(0, 0, kMon1, kTue1);

    EXPECT_EQ(services().questions, QStringList{kAsk});
    EXPECT_EQ(services().messages, QStringList{text("不能换课，原因是 此课已经被锁定")});
    for (int ban = 0; ban < 2; ++ban)
        for (int njs = 0; njs <= MaxNjs(); ++njs) {
            const Cell &now = cell(ban, njs), &was = classes[ban].kb[njs];
            EXPECT_TRUE(now.km == was.km && now.lt == was.lt && now.locked == was.locked && now.preset == was.preset)
                << "class " << ban << " cell " << njs;
        }
    for (int t = 0; t < teachers.size(); ++t)
        EXPECT_EQ(Sys().TeaList[t].kb, teachers[t].kb) << t;
    // Everything the failed move wrote is removed again, and POINT equal to Count leaves nothing
    // to redo. The loop starts at 1 because Count runs one below entries().size().
    ASSERT_EQ(RecLog().Count(), entries.size() - 1);
    EXPECT_EQ(RecLog().POINT(), RecLog().Count()) << "nothing of the failed swap is left to redo";
    for (int i = 1; i < entries.size(); ++i)
        EXPECT_TRUE(log()[i].njs == entries[i].njs && log()[i].KmC == entries[i].KmC) << i;
}

TEST_F(Swaps, FailedAllWeeksSwapTakenBackWhileTheLogIsClosed)
{
    placeAllWeeks(0, kTue1, "语文");
    placeAllWeeks(1, kMon1, "语文");
    cell(0, kMon1 + 1).locked = true;
    // With the log closed, the partial swap is still undone: class 1 keeps its Monday lesson and
    // Wednesday stays empty.
    RecLog().CloseRec();
    services().answers = {Answer::Yes};
    MoveKbByUser(0, 0, kMon1, kTue1);
    EXPECT_EQ(km(1, kMon1), text("语文"));
    EXPECT_EQ(km(1, kWed1), QString());
    EXPECT_EQ(km(0, kTue1), text("语文"));
    EXPECT_EQ(services().messages.size(), 1);
}

TEST_F(Swaps, ChainSwapRefusesSlotsItCannotExchange)
{
    placeAllWeeks(0, kTue1, "语文");
    const struct {
        const char *what;
        int a, b;
        void (*setup)();
    } cases[] = {
        {"lesson kinds differ", sampleSlot(0, kMon), kTue1, [] {}},
        {"different weeks", kMon1 + 1, kTue1, [] {}},
        {"a fixed preset", kMon1, kTue1,
         [] {
             Sys().BanList[0].ownPreset = true;
             cell(0, kMon1).preset = text("数学");
         }},
        {"a slot without lessons", sampleSlot(1, 0), kTue1, [] {}},
    };
    // Each case must fail with 1 and leave the log and the Tuesday lesson as they were. ownPreset
    // is reset after every case because the preset case switches it on.
    for (const auto &c : cases) {
        c.setup();
        const int before = RecLog().Count();
        ResetSwapChain(0, c.a, c.b);
        EXPECT_EQ(ChainSwapKb(0, c.a, c.b, true), 1) << c.what;
        EXPECT_EQ(RecLog().Count(), before) << c.what;
        EXPECT_EQ(km(0, kTue1), text("语文")) << c.what;
        Sys().BanList[0].ownPreset = false;
    }
}

TEST_F(Swaps, ChainSwapCountsVisitsPerCell)
{
    const int early = sampleSlot(0, kMon);
    ResetSwapChain(0, early, kTue1);
    ASSERT_EQ(SwapChain().size(), 2);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ChainSwapKb(0, early, kTue1, false), 1); // kinds differ: fails after counting
    EXPECT_EQ(SwapChain()[0].visits, 8);
    EXPECT_EQ(SwapChain()[1].visits, 8);
    EXPECT_EQ(ChainSwapKb(0, early, kTue1, false), 1);
    // After eight visits a cell is refused before it is counted again, so the count stays at 8.
    EXPECT_EQ(SwapChain()[0].visits, 8) << "the ninth entry fails at once";
    // A cell met for the first time gets a row of its own.
    ChainSwapKb(1, early, kTue1, false);
    ASSERT_EQ(SwapChain().size(), 4);
    EXPECT_EQ(SwapChain()[2].ban, 1);
    EXPECT_EQ(SwapChain()[2].njs, early);
    EXPECT_EQ(SwapChain()[2].visits, 1);
}

TEST_F(Swaps, ChainSwapStaysInsideTheTimetable)
{
    // Saturday's last period is a school slot here, the very end of the timetable. A chain swap handed
    // the week-1 cells covers the two weeks of those slots, never the cells after them.
    const int fri6 = sampleSlot(6, 5), sat6 = sampleSlot(6, kSat);
    // sat6 is 2 * (6 + 7 * 6) = 96 and fri6 is 94, so MaxNjs() is 97. The cells handed over, 95
    // and 97, are the week-1 cells of those slots.
    ASSERT_EQ(sat6 + 1, MaxNjs());
    Sys().DefaultPreset[sat6] = Sys().DefaultPreset[sat6 + 1] = kAuto;
    // Period 6 has lesson kind 2 in the sample, so 语文 needs hours of that kind before it can stand
    // there.
    Sys().BanList[0].km[row(0, "语文")].kinds[2].hours = 4;
    placeAllWeeks(0, sat6, "语文");
    ResetSwapChain(0, fri6 + 1, sat6 + 1);
    EXPECT_EQ(ChainSwapKb(0, fri6 + 1, sat6 + 1, true), 0);
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(km(0, fri6 + w), text("语文")) << w;
        EXPECT_EQ(km(0, sat6 + w), QString()) << w;
    }
}

TEST_F(Swaps, ChainSwapOfOneWeekMovesTheBlockingLessonInThatWeek)
{
    place(0, kTue1, "语文");
    place(1, kMon1, "语文");
    place(0, kMon1 + 1, "数学"); // week 1 differs, so the quick path over both weeks is refused
    ResetSwapChain(0, kMon1, kTue1);
    // Week 1 of Monday holds 数学 while Tuesday is empty, so the weeks differ. The one-week chain
    // still moves class 1's blocking lesson to Wednesday in week 0 only.
    EXPECT_EQ(ChainSwapKb(0, kMon1, kTue1, false), 0);
    EXPECT_EQ(km(0, kMon1), text("语文"));
    EXPECT_EQ(km(0, kTue1), QString());
    EXPECT_EQ(km(1, kWed1), text("语文"));
    EXPECT_EQ(km(0, kMon1 + 1), text("数学")) << "week 1 is left alone";
}

TEST_F(Swaps, SortKbByKmOrdersEachDayBySubjectRow)
{
    const int mon2 = sampleSlot(2, kMon), mon3 = sampleSlot(3, kMon);
    placeAllWeeks(0, kMon1, "音乐");
    placeAllWeeks(0, mon2, "语文");
    // Within each day the lessons are ordered by their subject row, and empty cells go after the
    // filled ones.
    SortKbByKm(0);
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(km(0, kMon1 + w), text("语文")) << w;
        EXPECT_EQ(km(0, mon2 + w), text("音乐")) << w;
        EXPECT_EQ(km(0, mon3 + w), QString()) << w;
    }
    EXPECT_EQ(km(0, sampleSlot(0, kMon)), QString()) << "the 早自习 slot stays empty";

    LoadSampleSystem();
    // With QvOpt[3] set to 1, SortKbByKm leaves the day as it is.
    Sys().QvOpt[3] = 1;
    placeAllWeeks(0, kMon1, "音乐");
    placeAllWeeks(0, mon2, "语文");
    SortKbByKm(0);
    EXPECT_EQ(km(0, kMon1), text("音乐"));
    EXPECT_EQ(km(0, mon2), text("语文"));
}

TEST_F(Swaps, SortKbByKmKeepsWhatItMayNotMove)
{
    // Monday's periods 1 to 3 hold 音乐, 语文 and nothing in both weeks before each case.
    const int mon2 = sampleSlot(2, kMon), mon3 = sampleSlot(3, kMon);
    struct Case {
        const char *what;
        void (*setup)();
        const char *expected[3];
    } cases[] = {
        {"sorted by subject row, empty last", [] {}, {"语文", "音乐", ""}},
        {"option row 3 on leaves the day", [] { Sys().QvOpt[3] = 1; }, {"音乐", "语文", ""}},
        {"option row 3 is on only with the flag 1", [] { Sys().QvOpt[3] = 2; }, {"语文", "音乐", ""}},
        {"a fixed preset stays where it is",
         [] {
             Sys().DefaultPreset[kMon1] = Sys().DefaultPreset[kMon1 + 1] = QStringLiteral("音乐");
         },
         {"音乐", "语文", ""}},
        {"a swap the check refuses is not made",
         [] { placeAllWeeks(1, kMon1, "语文"); }, // Odrin teaches class 1 then
         {"音乐", "语文", ""}},
    };
    // Each case reloads the sample and rebuilds Monday: 音乐, then 语文, then nothing, in both weeks.
    // The case's setup runs before sorting.
    for (const Case &c : cases) {
        LoadSampleSystem();
        placeAllWeeks(0, kMon1, "音乐");
        placeAllWeeks(0, mon2, "语文");
        c.setup();
        SortKbByKm(0);
        const int periods[] = {kMon1, mon2, mon3};
        for (int i = 0; i < 3; ++i)
            for (int w = 0; w < 2; ++w)
                EXPECT_EQ(km(0, periods[i] + w), text(c.expected[i])) << c.what << ", period " << i + 1 << ", week " << w;
    }
}
