/*
 * Tests the settings model without widgets. LoadSettings copies Sys() into a SystemSettings value,
 * the test edits that value, and SaveSettings validates and commits it, returning a SaveOutcome
 * and speaking through the scripted services. Kinds and limits are checked before anything is
 * written. Fewer than two periods refuse only the period plan and let the other pages save. A
 * change of week count asks first, and settings loaded from a system that was replaced in the
 * meantime are not saved at all; the period-row and preset-copy helpers are tested on their own at
 * the end.
 */
#include "dialogs/systemsettings.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::services;

const QString kChinese = QStringLiteral("语文");

// Everything a save may write, to tell a refused save from one that changed something.
struct Snapshot {
    QStringList kinds;
    qint16 periods;
    QStringList names;
    QStringList preset;
    QList<qint16> slotKinds;
    qint16 weeks, firstXq, xqCount, teaMaxAll;
    QString qvOpt, printOpt, kbName;
    QStringList firstClass; // its cells' courses

    // Copies the stored values in field order. names and firstClass are filled afterwards from the
    // period list and class 0's cells, because those come from lists of structs.
    static Snapshot take()
    {
        const TimetableSystem &s = Sys();
        Snapshot snap{s.KeXZNames, s.KeJsCount, {}, s.DefaultPreset, s.NjsKeXZ, s.ZouCount, s.FirstXq, s.XqCount,
                      s.TeaDayLimits.TeaMaxAll, s.QvOptStr, s.PrintOptStr, s.KbName, {}};
        for (const Period &p : s.KeJsList)
            snap.names << p.name;
        for (const Cell &cell : s.BanList[0].kb)
            snap.firstClass << cell.km;
        return snap;
    }
    // Member-wise equality, so one comparison covers every field a save could touch.
    bool operator==(const Snapshot &) const = default;
};

class SystemSettingsSave : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        Sys().KbName = QStringLiteral("2006-2007学年度第一学期");
    }
    // The preset copy's index of period js, weekday xq, week zou.
    static int copyIndex(const SystemSettings &v, int js, int xq, int zou)
    {
        // The copy holds presetWeeks entries per slot, and slots run weekday within period. For
        // example, with presetWeeks 2, period 3, Monday (xq 1), week 1 gives 1 + 2 * (1 + 21) =
        // 45.
        return zou + v.presetWeeks * (xq + 7 * js);
    }
};

TEST_F(SystemSettingsSave, LoadsTheSampleSystem)
{
    // With the print text cleared, the checks below read the default flags.
    Sys().PrintOptStr.clear();
    const SystemSettings v = LoadSettings();
    EXPECT_EQ(v.kbName, QStringLiteral("2006-2007学年度第一学期"));
    EXPECT_EQ(v.weeks, 2);
    EXPECT_EQ(v.kinds, QStringLiteral("正课,早自习,晚自习"));
    ASSERT_EQ(v.periods.size(), 7);
    EXPECT_EQ(v.periods[0], (PeriodRow{QStringLiteral("早自习"), kMorning, kFalseText, {}, {}}));
    EXPECT_EQ(v.periods[6], (PeriodRow{QStringLiteral("晚自习"), kAfternoon, kTrueText, {}, {}}));
    EXPECT_EQ(v.presetWeeks, 2);
    // The copy has room for 210 slots per week, more than the sample's 7 periods by 7 days, so
    // rows beyond the day read empty.
    EXPECT_EQ(v.presetCopy.size(), 2 * 210);
    EXPECT_EQ(v.presetCopy[copyIndex(v, 3, 1, 1)], kAuto);
    EXPECT_EQ(v.presetCopy[copyIndex(v, 3, 0, 0)], QString());
    EXPECT_EQ(v.presetCopy[copyIndex(v, 7, 1, 0)], QString()); // beyond the day: empty
    // The limits are held as texts so they can be edited freely and validated on save.
    EXPECT_EQ(v.teaMax[0], QStringLiteral("0"));
    // An empty print text reads as 100100100100: every course box, nothing else.
    EXPECT_EQ(PrintOptText(v.print), QStringLiteral("1001001001000"));
    // The generation is captured at load so that a later save can be matched against the system it
    // came from.
    EXPECT_EQ(v.generation, Sys().generation);
}

TEST_F(SystemSettingsSave, CommitsEveryPageInItsOrder)
{
    SystemSettings v = LoadSettings();
    // Full-width commas and a trailing space, both undone by the save, as the check on v.kinds
    // shows.
    v.kinds = QStringLiteral("正课，早自习，晚自习，补课 ");
    ASSERT_TRUE(AddPeriodRow(v.periods)); // 第8节, 下午课, True like the row before it
    v.periods[1].name = QStringLiteral("第一课");
    // A fixed lesson on Tuesday's second period, in week 0 of the copy only; every other slot of
    // Sunday gets a lesson, Saturday stays empty.
    v.presetCopy[copyIndex(v, 1, 2, 0)] = kChinese;
    v.presetCopy[copyIndex(v, 7, 0, 1)] = kAuto;
    // The limits in order are all kinds, 正课, morning and afternoon. 2.5 is saved as 2 and 3.5 as
    // 4, as rounding halves to even gives, and -1 is kept.
    v.teaMax = {QStringLiteral("6"), QStringLiteral(" 2.5 "), QStringLiteral("3.5"), QStringLiteral("-1")};
    v.options = {true, false, false, true, false, false};
    // ReadPrintOpts turns the thirteen-character text into the flags that the print page edits.
    v.print = ReadPrintOpts(QStringLiteral("0111110001101"));
    v.kbName = QStringLiteral("  新学期  ");

    const SaveResult result = SaveSettings(v);

    const TimetableSystem &s = Sys();
    EXPECT_EQ(result.outcome, SaveOutcome::Saved);
    EXPECT_TRUE(services().messages.isEmpty());
    EXPECT_TRUE(services().questions.isEmpty()) << "the week count did not change";
    // The save writes the cleaned kinds text back into v.
    EXPECT_EQ(v.kinds, QStringLiteral("正课,早自习,晚自习,补课"));
    EXPECT_EQ(s.KeXZNames.size(), 4);
    // Each class subject gets one kind entry per kind name, so the fourth kind reaches the classes
    // too.
    EXPECT_EQ(s.BanList[0].km[0].kinds.size(), 4);
    EXPECT_EQ(s.KeJsCount, 8);
    EXPECT_EQ(s.KeJsList[1].name, QStringLiteral("第一课"));
    EXPECT_EQ(s.KeJsList[7].name, QStringLiteral("第8节"));
    // The added row copied sx 1 and lt from row 7, the sample's afternoon 晚自习.
    EXPECT_EQ(s.KeJsList[7].sx, 1);
    EXPECT_TRUE(s.KeJsList[7].lt);
    EXPECT_FALSE(s.KeJsList[0].lt);
    // The preset and slot-kind lists are resized to MaxNjs()+1 cells for eight periods.
    EXPECT_EQ(s.DefaultPreset.size(), MaxNjs() + 1);
    EXPECT_EQ(s.NjsKeXZ.size(), MaxNjs() + 1);
    EXPECT_EQ(s.DefaultPreset[test::Slot(1, 2, 0)], kChinese);
    EXPECT_EQ(s.DefaultPreset[test::Slot(7, 0, 1)], kAuto);
    // The school days span from Sunday, the new entry, to Friday, the sample's last day with an
    // entry: FirstXq 0 and XqCount 6.
    EXPECT_EQ(s.FirstXq, 0);
    EXPECT_EQ(s.XqCount, 6);
    EXPECT_EQ(s.TeaDayLimits.TeaMaxAll, 6);
    EXPECT_EQ(s.TeaDayLimits.TeaMaxZk, 2);
    EXPECT_EQ(s.TeaDayLimits.TeaMaxZkAm, 4);
    EXPECT_EQ(s.TeaDayLimits.TeaMaxZkPm, -1);
    EXPECT_EQ(s.QvOptStr, QStringLiteral("1|0|0|1|0|0"));
    EXPECT_EQ(s.QvOpt[0], 1);
    EXPECT_EQ(s.QvOpt[1], 0);
    EXPECT_EQ(s.QvOpt[3], 1);
    // The course positions are on, whatever the text said.
    EXPECT_EQ(s.PrintOptStr, QStringLiteral("1111111001101"));
    // The stored name is trimmed.
    EXPECT_EQ(s.KbName, QStringLiteral("新学期"));
    // The fixed preset is placed and locked (in the second class, which takes the teacher that both
    // classes share).
    EXPECT_EQ(s.BanList[1].kb[test::Slot(1, 2, 0)].km, kChinese);
    EXPECT_TRUE(s.BanList[1].kb[test::Slot(1, 2, 0)].locked);
}

TEST_F(SystemSettingsSave, RefusedSavesChangeNothing)
{
    // Each case pairs one refusal with edits to other pages (no periods, one week, a new name).
    // The snapshot proves none of them is written, and no question is asked.
    const struct {
        const char *name;
        const char *kinds;
        const char *limit;
        SaveOutcome outcome;
        const char *message;
    } cases[] = {
        {"blank before 正课", " 正课,早自习", "0", SaveOutcome::KindsRefused, "课类型的第一种必须为正课！"},
        {"no 正课", "早自习,正课", "0", SaveOutcome::KindsRefused, "课类型的第一种必须为正课！"},
        {"letters in a limit", "正课", "3节", SaveOutcome::LimitsRefused, "教师一天中的课时必须填写整数（0表示不限制）！"},
        {"empty limit", "正课", "", SaveOutcome::LimitsRefused, "教师一天中的课时必须填写整数（0表示不限制）！"},
        {"limit out of range", "正课", "40000", SaveOutcome::LimitsRefused, "教师一天中的课时必须填写整数（0表示不限制）！"},
    };
    // Each case reloads the system and clears the services so that earlier cases leave nothing
    // behind. 40000 is refused because it lies outside the qint16 range of the limit fields.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::LoadSampleSystem();
        services().clear();
        const Snapshot before = Snapshot::take();
        SystemSettings v = LoadSettings();
        v.kinds = QString::fromUtf8(c.kinds);
        // teaMax[2] is the morning 正课 limit.
        v.teaMax[2] = QString::fromUtf8(c.limit);
        v.periods.clear();
        v.weeks = 1;
        v.kbName = QStringLiteral("另一个");
        EXPECT_EQ(SaveSettings(v).outcome, c.outcome);
        EXPECT_EQ(services().messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(services().questions.isEmpty());
        EXPECT_TRUE(Snapshot::take() == before);
    }
}

TEST_F(SystemSettingsSave, FullWidthCommasAreReplacedBeforeTheCheck)
{
    SystemSettings v = LoadSettings();
    v.kinds = QStringLiteral("正课，早自习，晚自习");
    EXPECT_EQ(SaveSettings(v).outcome, SaveOutcome::Saved);
    EXPECT_EQ(Sys().KeXZNames, QStringList({kZhengKe, QStringLiteral("早自习"), QStringLiteral("晚自习")}));
}

TEST_F(SystemSettingsSave, FewerThanTwoPeriodsKeepThePlanAndSaveTheRest)
{
    // With zero or one row, the period page is refused but the name still saves, and the stored
    // seven periods ending with 晚自习 stay.
    for (int rows : {0, 1}) {
        test::LoadSampleSystem();
        services().clear();
        SystemSettings v = LoadSettings();
        v.periods = v.periods.mid(0, rows);
        v.kbName = QStringLiteral("另一个");
        EXPECT_EQ(SaveSettings(v).outcome, SaveOutcome::PeriodsRefused);
        EXPECT_EQ(services().messages, QStringList{QStringLiteral("课时保存失败，至少要有二节课！")});
        EXPECT_EQ(Sys().KeJsCount, 7);
        EXPECT_EQ(Sys().KeJsList[6].name, QStringLiteral("晚自习"));
        EXPECT_EQ(Sys().KbName, QStringLiteral("另一个"));
    }
    SystemSettings v = LoadSettings();
    v.periods = v.periods.mid(0, 2);
    EXPECT_EQ(SaveSettings(v).outcome, SaveOutcome::Saved);
    EXPECT_EQ(Sys().KeJsCount, 2);
    // Two periods, seven days and two weeks give each class's kb 2 * 7 * 2 = 28 cells.
    EXPECT_EQ(Sys().BanList[0].kb.size(), 2 * 7 * 2);
}

TEST_F(SystemSettingsSave, SchoolDaysSpanFromTheFirstToTheLastDayWithAnEntry)
{
    const struct {
        const char *name;
        QList<int> days;
        int firstXq, xqCount;
    } cases[] = {
        {"Monday and Wednesday", {1, 3}, 1, 3},
        {"every day", {0, 1, 2, 3, 4, 5, 6}, 0, 7},
        {"Saturday only", {6}, 6, 1},
        // No school day at all: the days stay as they were (never a negative count).
        {"none", {}, 1, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::LoadSampleSystem();
        SystemSettings v = LoadSettings();
        // Clears every preset so that only the case's days have an entry. The entries sit in
        // period 4 of week 1, with Wednesday fixed to 语文 and the other days kAuto.
        v.presetCopy.fill(QString());
        for (int xq : c.days)
            v.presetCopy[copyIndex(v, 4, xq, 1)] = xq == 3 ? kChinese : kAuto;
        EXPECT_EQ(SaveSettings(v).outcome, SaveOutcome::Saved);
        // FirstXq is the first day with an entry and XqCount reaches to the last one. For Monday
        // and Wednesday this gives 1 and 3, counting Tuesday in between.
        EXPECT_EQ(Sys().FirstXq, c.firstXq);
        EXPECT_EQ(Sys().XqCount, c.xqCount);
    }
}

TEST_F(SystemSettingsSave, PrintOptionsAreThirteenFlags)
{
    const struct {
        const char *stored;
        const char *saved;
    } cases[] = {
        {"", "1001001001000"},
        {"1", "1001001001000"},
        {"011111111111111111111", "1111111111111"},
        {"0000000000001", "1001001001001"},
    };
    // Short texts are padded with zeros and long ones cut to 13, and then flags 0, 3, 6 and 9 are
    // set. For example, 011111111111111111111 keeps its first 13 characters and its leading 0
    // becomes 1.
    for (const auto &c : cases) {
        Sys().PrintOptStr = QString::fromUtf8(c.stored);
        SystemSettings v = LoadSettings();
        EXPECT_EQ(Sys().PrintOptStr, QString::fromUtf8(c.stored)) << "loading leaves the text alone";
        SaveSettings(v);
        EXPECT_EQ(Sys().PrintOptStr, QString::fromUtf8(c.saved)) << c.stored;
    }
}

TEST_F(SystemSettingsSave, AllSixOptions)
{
    SystemSettings v = LoadSettings();
    v.options.fill(true);
    SaveSettings(v);
    EXPECT_EQ(Sys().QvOptStr, QStringLiteral("1|1|1|1|1|1"));
    for (int row = 0; row < kQvOptRows; ++row)
        EXPECT_EQ(Sys().QvOpt[row], 1);
}

TEST_F(SystemSettingsSave, ChangingTheWeekCountAsksAndCarriesWeekZero)
{
    const QString question = QStringLiteral("注意，修改了循环Qorvin的周数，会清空你目前所有班的课表！是否继续修改？");
    TimetableSystem &s = Sys();
    // A lesson in class 0's week 0 shows whether the timetables were emptied.
    s.BanList[0].kb[test::Slot(2, 1, 0)].km = kChinese;

    // No: the cycle and the timetables stay; the next save asks again.
    services().answers = {Answer::No};
    SystemSettings v = LoadSettings();
    v.weeks = 4;
    v.presetCopy[copyIndex(v, 1, 2, 0)] = kChinese;
    v.presetCopy[copyIndex(v, 1, 3, 1)] = kChinese; // week 1 only: a one-week edit is lost
    // Answering No still returns Saved, but ZouCount and the timetables are left as they were.
    EXPECT_EQ(SaveSettings(v).outcome, SaveOutcome::Saved);
    EXPECT_EQ(services().questions, QStringList{question});
    EXPECT_EQ(s.ZouCount, 2);
    EXPECT_EQ(s.BanList[0].kb[test::Slot(2, 1, 0)].km, kChinese);

    services().answers = {Answer::Yes};
    // The same v asks again because Sys() still has two weeks. Answering Yes empties the
    // timetables and spreads week 0 of the copy over the four weeks.
    EXPECT_EQ(SaveSettings(v).outcome, SaveOutcome::Saved);
    EXPECT_EQ(services().questions.size(), 2);
    EXPECT_EQ(s.ZouCount, 4);
    EXPECT_EQ(s.BanList[0].kb[test::Slot(2, 1, 0)].km, QString()) << "the timetables were emptied";
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(s.DefaultPreset[test::Slot(1, 2, w)], kChinese);
        // Slot (1, 3) had only the week-1 edit, so every week gets its week-0 kAuto.
        EXPECT_EQ(s.DefaultPreset[test::Slot(1, 3, w)], kAuto);
        // The presets of the final system are placed.
        EXPECT_EQ(s.BanList[1].kb[test::Slot(1, 2, w)].km, kChinese);
    }
    // The copy now has the new cycle's layout, so saving it again changes nothing.
    EXPECT_EQ(v.presetWeeks, 4);
    const QStringList preset = s.DefaultPreset;
    // The week count now matches, so no second question is asked.
    EXPECT_EQ(SaveSettings(v).outcome, SaveOutcome::Saved);
    EXPECT_EQ(services().questions.size(), 2);
    EXPECT_EQ(s.DefaultPreset, preset);
}

TEST_F(SystemSettingsSave, SettingsOfAReplacedSystemAreNotSaved)
{
    SystemSettings v = LoadSettings();
    v.kbName = QStringLiteral("旧课表");
    v.weeks = 1;
    test::LoadSampleSystem(); // another system is opened meanwhile
    const Snapshot before = Snapshot::take();
    // The snapshot is unchanged, including the week count, so the week question is not asked
    // either.
    EXPECT_EQ(SaveSettings(v).outcome, SaveOutcome::SystemReplaced);
    EXPECT_TRUE(Snapshot::take() == before);
    EXPECT_TRUE(services().questions.isEmpty());
}

TEST(PeriodRows, AddCopiesTheLastRowAndStopsAtThirty)
{
    QList<PeriodRow> rows;
    // In an empty list the first row is 第1节, morning, with flag True and no times.
    ASSERT_TRUE(AddPeriodRow(rows));
    EXPECT_EQ(rows[0], (PeriodRow{QStringLiteral("第1节"), kMorning, kTrueText, {}, {}}));
    rows[0] = {QStringLiteral("晚自习"), kAfternoon, kFalseText, QStringLiteral("19:00"), QStringLiteral("20:00")};
    // A new row copies the half-day, flag and start time of the row before it, takes the name 第N节
    // and leaves the end time empty.
    ASSERT_TRUE(AddPeriodRow(rows));
    EXPECT_EQ(rows[1], (PeriodRow{QStringLiteral("第2节"), kAfternoon, kFalseText, QStringLiteral("19:00"), {}}));
    while (rows.size() < kMaxPeriodsPerDay)
        ASSERT_TRUE(AddPeriodRow(rows));
    EXPECT_EQ(rows.last().name, QStringLiteral("第30节"));
    // At kMaxPeriodsPerDay rows, the thirty-first add returns false and leaves the list unchanged.
    EXPECT_FALSE(AddPeriodRow(rows));
    EXPECT_EQ(rows.size(), kMaxPeriodsPerDay);
}

TEST(PeriodRows, EditedHalfDayKeepsMorningsFirst)
{
    // Builds eight rows, the first four morning and the rest afternoon.
    const auto eight = [] {
        QList<PeriodRow> rows;
        for (int i = 0; i < 8; ++i) {
            AddPeriodRow(rows);
            rows.last().half = i < 4 ? kMorning : kAfternoon;
        }
        return rows;
    };
    const struct {
        int idx;
        const char *half;
        const char *expected; // M or A per row
    } cases[] = {{3, "下午课", "MMAAAAAA"}, {6, "上午课", "MMMMMMAA"}, {1, "下午课", "AAAAAAAA"}, {8, "上午课", "MMMMMMMM"}};
    // Making row idx (counted from 1) afternoon also turns every later row afternoon, and making
    // it morning turns every earlier row morning. So 3 set to 下午课 gives MMAAAAAA and 6 set to 上午课
    // gives MMMMMMAA.
    for (const auto &c : cases) {
        QList<PeriodRow> rows = eight();
        // PeriodRowJsStr gives the '|' fields that SetKeJs edits: number, name, flag, half-day and
        // two times.
        const QString text = PeriodRowJsStr(rows, c.idx);
        EXPECT_EQ(text, QStringLiteral("%1|第%1节|True|%2||").arg(c.idx).arg(rows[c.idx - 1].half));
        QStringList fields = text.split(QLatin1Char('|'));
        fields[1] = QStringLiteral("改名");
        fields[2] = kFalseText;
        fields[3] = QString::fromUtf8(c.half);
        // The edited text goes back with a trailing separator appended to the joined fields.
        ApplyPeriodJsStr(rows, c.idx, fields.join(QLatin1Char('|')) + QLatin1Char('|'));
        QString halves;
        for (const PeriodRow &row : rows)
            halves += row.half == kMorning ? QLatin1Char('M') : QLatin1Char('A');
        EXPECT_EQ(halves, QString::fromUtf8(c.expected)) << c.idx;
        EXPECT_EQ(rows[c.idx - 1].name, QStringLiteral("改名"));
        EXPECT_EQ(rows[c.idx - 1].lt, kFalseText);
    }
}

TEST(PresetCopy, RelayoutTakesWeekZeroOfEverySlot)
{
    // Two weeks of copy: slot 9 holds 语文 in week 0 and 数学 in week 1, and slot 209 holds kAuto in
    // week 1 only.
    QStringList copy(2 * kPresetSlotsPerWeek);
    copy[0 + 2 * 9] = QStringLiteral("语文");
    copy[1 + 2 * 9] = QStringLiteral("数学");
    copy[1 + 2 * 209] = kAuto;
    // Relaying to three weeks copies each slot's week-0 entry into every new week. Slot 9 fills
    // indexes 27, 28 and 29 with 语文, and slot 209 stays empty because its week 0 was empty.
    const QStringList relaid = RelayoutPresetCopy(copy, 2, 3);
    ASSERT_EQ(relaid.size(), 3 * kPresetSlotsPerWeek);
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(relaid[w + 3 * 9], QStringLiteral("语文"));
        EXPECT_EQ(relaid[w + 3 * 209], QString());
    }
}

} // namespace
} // namespace velmora
