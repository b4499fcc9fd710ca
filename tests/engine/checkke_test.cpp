/*
 * Tests CheckKe, the check for placing a subject in a class cell, and CheckSwap, the check for
 * exchanging two cells, on the sample system. Each rule has a refusal code and leaves its words in
 * Sys().CheckMsg; 0 allows, and when several rules apply, the order shown in
 * TheFirstRuleThatRefusesWins decides. RuleCheck reloads the system for every case and runs each
 * check twice: once normally, and once inside a CheckCodesOnly scope that holds the words back
 * until the outermost scope ends. The all-week variants give the weeks' common code or 200 when
 * the weeks disagree, and CheckSwap gives 199 when both directions are refused.
 */
#include "model/cellwrites.h"
#include "engine/checkke.h"
#include "model/lessoncounts.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmora;
using velmora::test::LoadSampleSystem;

namespace {

// The sample system: 7 periods (0 早自习, 1-3 morning, 4-5 afternoon, 6 晚自习), two weeks, lessons
// Monday to Friday. Class 0 is 一年级一班, class 1 一年级二班; rows 语文 (Odrin), 数学 (Wemba),
// 音乐 (Fesko), 电脑 (Yunda, room 微机室).
constexpr int kSun = 0, kMon = 1, kTue = 2;
// A slot of the sample system (two weeks): period js, weekday xq, week zou.
constexpr int sampleSlot(int js, int xq, int zou = 0) { return zou + 2 * (xq + 7 * js); }

const int kTarget = sampleSlot(1, kMon); // Monday, period 1, week 0

QString text(const char *s) { return QString::fromUtf8(s); }
Cell &cell(int ban, int njs) { return Sys().BanList[ban].kb[njs]; }
// Finds the class's row of the subject by its name through test::Row.
ClassSubject &subject(int ban, const char *km) { return Sys().BanList[ban].km[test::Row(ban, text(km))]; }
Teacher &teacher(const char *name) { return Sys().TeaList[FindTea(text(name))]; }
// Looks up the row in class 0. A null km gives -1, which the cases pass to CheckKe as an empty
// lesson.
int row(const char *km) { return km ? test::Row(0, text(km)) : -1; }
// Places through SetKb rather than writing the cell, so the lesson also shows in the teacher's
// table, which the rule-30 cases rely on.
void place(int ban, int njs, const char *km) { SetKb(ban, njs, test::Row(ban, text(km)), false, false); }

// A requirement text of the sample's 49 entries that marks one slot with the given entry.
QString tsWith(int njs, const QString &entry = QStringLiteral("1"))
{
    // Creates forty-nine empty entries, seven by seven. NjsToTsIndex picks the slot's entry, and
    // the unset entries join as empty fields.
    QStringList entries(7 * 7);
    entries[NjsToTsIndex(njs)] = entry;
    return entries.join(QLatin1Char('|'));
}

// A third class of the grade, a copy of class 1 with its own name and cells.
void addThirdClass()
{
    // The copy keeps class 1's subjects and teachers. Each cell's ban is set to 2, the index the
    // new class gets when appended.
    Class c = Sys().BanList[1];
    c.name = QStringLiteral("三班");
    for (Cell &x : c.kb)
        x.ban = 2;
    Sys().BanList.append(c);
}

void setDailyMax(int perDay) { Sys().KsDay[3] = qint16(perDay); } // 语文, 数学 and 音乐 have 3 a week

// other is the cell the lesson comes from, or kNoOtherNjs for none. level and flag18 default to
// -1, under which every rule is applied.
struct RuleCase {
    const char *what;
    std::function<void()> setup;
    int njs;
    const char *km; // nullptr: an empty lesson
    int other;
    int code;
    const char *words;
    int level = -1;
    int flag18 = -1;
};

class RuleCheck : public testing::Test {
protected:
    void SetUp() override { LoadSampleSystem(); }

    void run(const RuleCase *begin, const RuleCase *end)
    {
        for (const RuleCase *c = begin; c != end; ++c) {
            test::services().clear();
            // Both the process reset and the reload are needed so that no state from an earlier
            // case reaches the next one.
            ResetProcessState();
            LoadSampleSystem();
            c->setup();
            // The stale text proves that the check writes its words on every call, including calls
            // that allow.
            Sys().CheckMsg = QStringLiteral("stale");
            EXPECT_EQ(CheckKe(0, c->njs, row(c->km), c->other, c->flag18, c->level), c->code) << c->what;
            EXPECT_EQ(Sys().CheckMsg, text(c->words)) << c->what;

            // Asked for the code only, the check leaves its words until the caller is done.
            Sys().CheckMsg = QStringLiteral("stale");
            {
                // Inside the scope the code is the same but CheckMsg stays stale. The words appear
                // when the scope ends.
                const CheckCodesOnly codesOnly;
                EXPECT_EQ(CheckKe(0, c->njs, row(c->km), c->other, c->flag18, c->level), c->code) << c->what;
                EXPECT_EQ(Sys().CheckMsg, QStringLiteral("stale")) << c->what;
            }
            EXPECT_EQ(Sys().CheckMsg, text(c->words)) << c->what << " (codes only)";
        }
    }
};

// This is the allowing message for a lesson; allowing an empty lesson gives 可以Qorvin。 instead.
const char kOk[] = "可以Qorvin(换课)。";

} // namespace

TEST_F(RuleCheck, EveryRuleGivesItsCodeAndWords)
{
    // tue2 is Tuesday period 2, slot 32; tue2 + 1 is its week-1 cell.
    const int tue2 = sampleSlot(2, kTue), mon2 = sampleSlot(2, kMon), mon3 = sampleSlot(3, kMon), mon4 = sampleSlot(4, kMon);
    const RuleCase cases[] = {
        {"allowed", [] {}, kTarget, "语文", kNoOtherNjs, 0, kOk},
        {"an empty lesson", [] {}, kTarget, nullptr, kNoOtherNjs, 0, "可以Qorvin。"},
        {"61 locked, also for an empty lesson", [] { cell(0, kTarget).locked = true; }, kTarget, nullptr,
         kNoOtherNjs, 61, "此课已经被锁定"},
        {"60 merged lesson", [] { cell(0, kTarget).hb = 1; }, kTarget, "语文", kNoOtherNjs, 60,
         "这一节课是合班课，不能Qorvin或者换课."},
        {"51 the other cell has no lessons and would receive one",
         [] {
             // With ownPreset, an empty preset at Monday period 2 marks that cell as one that
             // takes no lesson. The target holds 数学, which the exchange would move there, so 51
             // refuses; in the next case the target is empty and the check passes.
             Sys().BanList[0].ownPreset = true;
             cell(0, sampleSlot(2, kMon)).preset = QString();
             place(0, kTarget, "数学");
         },
         kTarget, "语文", sampleSlot(2, kMon), 51, "原来的课是强制性固定课。"},
        {"51 passes when the other cell receives nothing",
         [] {
             Sys().BanList[0].ownPreset = true;
             cell(0, sampleSlot(2, kMon)).preset = QString();
         },
         kTarget, "语文", sampleSlot(2, kMon), 0, kOk},
        {"52 slot without lessons", [] {}, sampleSlot(1, kSun), nullptr, kNoOtherNjs, 52,
         "预设课程为空，你只能在有预设课的课表上Qorvin。"},
        {"53 lesson kinds differ", [] {}, kTarget, "语文", sampleSlot(0, kMon), 53,
         "课的性质不相符合，比如正课不能和晚自习交换课。"},
        {"47 already this subject", [] { place(0, kTarget, "语文"); }, kTarget, "语文", kNoOtherNjs, 47,
         "目前已经是这门课了。"},
        {"46 hours used up",
         [] {
             // Five 语文 lessons in week 0's period 3 plus one in week 1 make six of the six hours
             // counted over both weeks.
             for (int xq = 1; xq <= 5; ++xq)
                 place(0, sampleSlot(3, xq), "语文");
             place(0, sampleSlot(3, kMon, 1), "语文");
         },
         tue2 + 1, "语文", kNoOtherNjs, 46, "预设6节，已经排了6节，不能再排这种课了。"},
        {"46 passes for a lesson moving inside the class",
         [] {
             for (int xq = 1; xq <= 5; ++xq)
                 place(0, sampleSlot(3, xq), "语文");
             place(0, sampleSlot(3, kMon, 1), "语文");
         },
         tue2 + 1, "语文", sampleSlot(3, kMon, 1), 0, kOk},
        {"46 a slot kind outside the subject's kinds has no hours", [] { Sys().NjsKeXZ[kTarget] = -1; }, kTarget,
         "语文", kNoOtherNjs, 46, "预设0节，已经排了0节，不能再排这种课了。"},
        {"45 more classes than the room takes",
         [] {
             // Three classes share the room with banCount 1, and two classes already use it, so 45
             // names the count 2. With only two classes, the one already there gives 31 instead. A
             // room left at the sample's banCount is never full.
             addThirdClass();
             Sys().ClassRomList[0].banCount = 1;
             cell(1, kTarget).room = cell(2, kTarget).room = QStringLiteral("微机室");
         },
         kTarget, "电脑", kNoOtherNjs, 45, "微机室已经有2个班在上课了，不能再增加班了。"},
        {"31 room full",
         [] {
             Sys().ClassRomList[0].banCount = 1;
             cell(1, kTarget).room = QStringLiteral("微机室");
         },
         kTarget, "电脑", kNoOtherNjs, 31, "教室微机室的班数已满。"},
        {"a room of no limit is never full",
         [] { cell(1, kTarget).room = QStringLiteral("微机室"); }, kTarget, "电脑", kNoOtherNjs, 0, kOk},
        {"55 room requirement", [] { Sys().ClassRomList[0].ts = tsWith(kTarget); }, kTarget, "电脑", kNoOtherNjs,
         55, "微机室 的特殊要求中不允许排这节课。"},
        {"56 class subject requirement", [] { subject(0, "语文").ts = tsWith(kTarget); }, kTarget, "语文",
         kNoOtherNjs, 56, "在特殊要求中，你不允许在这节课排这门课程"},
        {"56 reads any text of the number 1", [] { subject(0, "语文").ts = tsWith(kTarget, QStringLiteral(" 1.0")); },
         kTarget, "语文", kNoOtherNjs, 56, "在特殊要求中，你不允许在这节课排这门课程"},
        {"a short requirement text allows the missing slots", [] { subject(0, "语文").ts = QStringLiteral("1|1"); },
         kTarget, "语文", kNoOtherNjs, 0, kOk},
        {"59 subject-side requirement of the subject",
         [] { Sys().GpList[FindGp(text("语文"))].kmTs = tsWith(kTarget); }, kTarget, "语文", kNoOtherNjs, 59,
         "在组的科目特殊要求中，你不允许在此排这门课"},
        {"59 subject-side requirement of one of the subject's groups",
         [] {
             // The gps text lists groups separated by '|'. 文科 is found through it, so its kmTs
             // refuses with 59 even though 理科 is not in GpList.
             SubjectGroup g;
             g.name = QStringLiteral("文科");
             g.kmTs = tsWith(kTarget);
             Sys().GpList.append(g);
             subject(0, "语文").gps = QStringLiteral("理科|文科");
         },
         kTarget, "语文", kNoOtherNjs, 59, "在组的科目特殊要求中，你不允许在此排这门课"},
        {"19 daily maximum reached", [=] { place(0, mon2, "语文"); }, kTarget, "语文", kNoOtherNjs, 19,
         "这门课程一天最多能排1节，今天已经排了1节"},
        {"19 not applied with option row 5", [=] {
             // The sample's daily maximum for 语文 is 1, so period 2 already fills Monday; QvOpt[5]
             // turns rule 19 off.
             place(0, mon2, "语文");
             Sys().QvOpt[5] = 1;
         },
         kTarget, "语文", kNoOtherNjs, 0, kOk},
        {"19 option row 4 is on only with the flag 1: neither the count nor the maximum takes other kinds",
         [=] {
             // With kinds[1] given 4 hours, the subject has 10 hours of all kinds (5 a week),
             // whose KsDay[5] of 2 would allow a second lesson. QvOpt[4] of 2 is not the value 1,
             // so the maximum stays KsDay[3] = 1 and rule 19 refuses.
             subject(0, "语文").kinds[1].hours = 4; // 10 hours of all kinds, 5 a week
             Sys().KsDay[3] = 1;
             Sys().KsDay[5] = 2;
             Sys().QvOpt[4] = 2;
             place(0, mon2, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 19, "这门课程一天最多能排1节，今天已经排了1节"},
        {"19 leaves out the cell the lesson comes from", [=] { place(0, mon2, "语文"); }, kTarget, "语文", mon2, 0,
         kOk},
        {"17 passes next to the lesson of the morning", [=] {
             // A daily maximum of 2 brings in the double rules. Period 2 sits directly below 语文 in
             // period 1, so the two form a double.
             setDailyMax(2);
             place(0, kTarget, "语文");
         },
         mon2, "语文", kNoOtherNjs, 0, kOk},
        {"17 a second lesson that is no double", [=] {
             // Period 3 is not next to period 1, so the second lesson would not form a double.
             setDailyMax(2);
             place(0, kTarget, "语文");
         },
         mon3, "语文", kNoOtherNjs, 17, "这节课不能和上面或者下的课连堂，不能排"},
        {"17 the lesson's own cell is no partner", [=] {
             // With the target as the source, the lesson moves, and no lesson is left to pair
             // with.
             setDailyMax(2);
             place(0, kTarget, "语文");
         },
         mon2, "语文", kTarget, 0, kOk},
        {"16 the half-day already holds a double", [=] {
             // Periods 1 and 2 already form a double in the morning, so a third lesson in period 3
             // gives 16.
             setDailyMax(3);
             place(0, kTarget, "语文");
             place(0, mon2, "语文");
         },
         mon3, "语文", kNoOtherNjs, 16, "这儿有好象有连堂课了，不能再在这里Qorvin了"},
        {"18 one lesson in the morning and one in the afternoon", [=] {
             // Period 1 is in the morning and period 4 in the afternoon. With QvOpt[1] set, that
             // split is refused with 18.
             setDailyMax(2);
             Sys().QvOpt[1] = 1;
             place(0, kTarget, "语文");
         },
         mon4, "语文", kNoOtherNjs, 18, "不允许出现上午一节课下午一节课"},
        {"18 only with option row 1", [=] {
             setDailyMax(2);
             place(0, kTarget, "语文");
         },
         mon4, "语文", kNoOtherNjs, 0, kOk},
        {"18 skipped by Flag18", [=] {
             // The last field, flag18 = 18, skips rule 18 even though QvOpt[1] is set.
             setDailyMax(2);
             Sys().QvOpt[1] = 1;
             place(0, kTarget, "语文");
         },
         mon4, "语文", kNoOtherNjs, 0, kOk, -1, 18},
        {"double rules only for a daily maximum of 2 to 4", [=] {
             // With a daily maximum of 5, the period-3 lesson is not checked for doubles.
             setDailyMax(5);
             place(0, kTarget, "语文");
         },
         mon3, "语文", kNoOtherNjs, 0, kOk},
        {"58 teacher-side requirement of the teacher's group",
         [] {
             // Even though the teacher's gps starts with an empty field, 文科 is still found, and
             // its teaTs refuses with 58, naming the group.
             SubjectGroup g;
             g.name = QStringLiteral("文科");
             g.teaTs = tsWith(kTarget);
             Sys().GpList.append(g);
             teacher("Odrin").gps = QStringLiteral("|文科");
         },
         kTarget, "语文", kNoOtherNjs, 58, "文科组 教师不能排这节课。"},
        {"58 teacher-side requirement of the subject",
         [] { Sys().GpList[FindGp(text("语文"))].teaTs = tsWith(kTarget); }, kTarget, "语文", kNoOtherNjs, 58,
         "语文组 教师不能排这节课。"},
        {"30 teacher busy in another class", [] { place(1, kTarget, "语文"); }, kTarget, "语文", kNoOtherNjs, 30,
         "Odrin正在一年级二班上语文课."},
        {"30 teacher busy in this class",
         [] {
             // Odrin teaches both subjects in class 0, so 数学 in the target cell itself makes him
             // busy there.
             subject(0, "数学").tea = QStringLiteral("Odrin");
             place(0, kTarget, "数学");
         },
         kTarget, "语文", kNoOtherNjs, 30, "Odrin正在一年级一班上数学课."},
        {"30 teacher busy with a merged lesson",
         [] {
             // The teacher's kb of 0 and hb of 1 at the target mark a merged lesson, and the words
             // take its name from HbList[0].
             Sys().HbList[0].km = QStringLiteral("合唱");
             teacher("Odrin").kb[kTarget] = 0;
             teacher("Odrin").hb[kTarget] = 1;
         },
         kTarget, "语文", kNoOtherNjs, 30, "Odrin正在上合唱合班课."},
        {"57 teacher requirement", [] { teacher("Odrin").ts = tsWith(kTarget); }, kTarget, "语文", kNoOtherNjs, 57,
         "你特殊要求中不允许Odrin上这节课"},
        {"14 mutually exclusive teacher busy",
         [] {
             // A requirement entry that holds a teacher's name makes that teacher mutually
             // exclusive in the slot. Wemba teaching 数学 in class 1 at the target therefore refuses
             // with 14.
             teacher("Odrin").ts = tsWith(kTarget, QStringLiteral("Wemba"));
             place(1, kTarget, "数学");
         },
         kTarget, "语文", kNoOtherNjs, 14, "互斥教师Wemba正在一年级二班上课。"},
        {"14 passes while the other teacher is free",
         [] { teacher("Odrin").ts = tsWith(kTarget, QStringLiteral("Wemba")); }, kTarget, "语文", kNoOtherNjs, 0,
         kOk},
        {"13 the day's lessons reach the limit",
         [=] {
             // With TeaMaxAll 1, Odrin's 早自习 lesson in class 1 on Monday fills his day.
             Sys().TeaDayLimits.TeaMaxAll = 1;
             place(1, sampleSlot(0, kMon), "语文");
         },
         kTarget, "语文", kNoOtherNjs, 13, "Odrin今天的课时总数已满。"},
        {"13 leaves out the lesson that moves within the day",
         [=] {
             // His one Monday lesson moves from period 2 to period 1, so the day's count does not
             // grow.
             Sys().TeaDayLimits.TeaMaxAll = 1;
             place(0, mon2, "语文");
         },
         kTarget, "语文", mon2, 0, kOk},
        {"12 the day's 正课 reach the limit",
         [=] {
             // Period 4 is an afternoon 正课, which still counts towards the day's 正课 limit.
             Sys().TeaDayLimits.TeaMaxZk = 1;
             place(1, mon4, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 12, "Odrin今天的正课课时总数已满。"},
        {"11 the morning's 正课 reach the limit",
         [=] {
             // Period 3 is in the morning, the same half-day as the target's period 1.
             Sys().TeaDayLimits.TeaMaxZkAm = 1;
             place(1, mon3, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 11, "Odrin今天上午的正课课时总数已满。"},
        {"10 the afternoon's 正课 reach the limit",
         [=] {
             // Period 5 and the target, period 4, are both afternoon 正课.
             Sys().TeaDayLimits.TeaMaxZkPm = 1;
             place(1, sampleSlot(5, kMon), "语文");
         },
         mon4, "语文", kNoOtherNjs, 10, "Odrin今天的下午的正课课时总数已满。"},
        {"a limit of 0 or less never refuses",
         [=] {
             // A negative limit is read as no limit.
             Sys().TeaDayLimits.TeaMaxAll = -1;
             place(1, mon3, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 0, kOk},
        {"a subject without a teacher passes the teacher rules",
         [] {
             // With the teacher cleared, Odrin's lesson in class 1 no longer matters.
             subject(0, "语文").tea.clear();
             place(1, kTarget, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 0, kOk},
        {"a teacher missing from the list passes the teacher rules",
         [] {
             // Nobody is not in TeaList, so no teacher rule applies.
             place(1, kTarget, "语文");
             subject(0, "语文").tea = QStringLiteral("Nobody");
         },
         kTarget, "语文", kNoOtherNjs, 0, kOk},
    };
    run(std::begin(cases), std::end(cases));
}

TEST_F(RuleCheck, RowsTheClassDoesNotHaveAreRefusedWith54)
{
    // Row 4 lies beyond the sample class's four subject rows. A row whose name was cleared is
    // refused the same way.
    EXPECT_EQ(CheckKe(0, kTarget, 4, kNoOtherNjs, -1, -1), 54);
    EXPECT_EQ(Sys().CheckMsg, text("没有找到这门课程。"));
    Sys().BanList[0].km[0].name.clear();
    EXPECT_EQ(CheckKe(0, kTarget, 1, kNoOtherNjs, -1, -1), 54);
}

TEST_F(RuleCheck, TheFirstRuleThatRefusesWins)
{
    const int mon2 = sampleSlot(2, kMon);
    // The pairs prove this order: 61, 60, 51 before 52, 52 before 53, 53 before an empty lesson
    // passes, 47, 46, the room's 31 before 55, 55 before 56, 56 before 59, 59 before 19, 19 before
    // 16 and 30, 58 before 30, 30 before 57, 13, 12 and 11.
    const RuleCase cases[] = {
        {"61 before 60",
         [] {
             cell(0, kTarget).locked = true;
             cell(0, kTarget).hb = 1;
         },
         kTarget, "语文", kNoOtherNjs, 61, "此课已经被锁定"},
        {"60 before 52", [] { cell(0, sampleSlot(1, kSun)).hb = 1; }, sampleSlot(1, kSun), "语文", kNoOtherNjs, 60,
         "这一节课是合班课，不能Qorvin或者换课."},
        {"52 before 53", [] {}, sampleSlot(1, kSun), "语文", sampleSlot(0, kMon), 52,
         "预设课程为空，你只能在有预设课的课表上Qorvin。"},
        {"51 before 52",
         [=] {
             // The target's preset is cleared as well, so 52 would refuse, but 51 is checked
             // first.
             Sys().BanList[0].ownPreset = true;
             cell(0, mon2).preset = QString();
             place(0, kTarget, "数学");
             cell(0, kTarget).preset = QString();
         },
         kTarget, "语文", mon2, 51, "原来的课是强制性固定课。"},
        {"53 before an empty lesson passes", [] {}, kTarget, nullptr, sampleSlot(0, kMon), 53,
         "课的性质不相符合，比如正课不能和晚自习交换课。"},
        {"47 before 46", [] {
             // The subject is already there, so 47 is reported even with no hours left.
             place(0, kTarget, "语文");
             subject(0, "语文").kinds[0].hours = 0;
         },
         kTarget, "语文", kNoOtherNjs, 47, "目前已经是这门课了。"},
        {"46 before the room",
         [] {
             subject(0, "电脑").kinds[0].hours = 0;
             Sys().ClassRomList[0].banCount = 1;
             cell(1, kTarget).room = QStringLiteral("微机室");
         },
         kTarget, "电脑", kNoOtherNjs, 46, "预设0节，已经排了0节，不能再排这种课了。"},
        {"55 before 56",
         [] {
             Sys().ClassRomList[0].ts = tsWith(kTarget);
             subject(0, "电脑").ts = tsWith(kTarget);
         },
         kTarget, "电脑", kNoOtherNjs, 55, "微机室 的特殊要求中不允许排这节课。"},
        {"31 before 55",
         [] {
             Sys().ClassRomList[0].banCount = 1;
             Sys().ClassRomList[0].ts = tsWith(kTarget);
             cell(1, kTarget).room = QStringLiteral("微机室");
         },
         kTarget, "电脑", kNoOtherNjs, 31, "教室微机室的班数已满。"},
        {"56 before 59",
         [] {
             subject(0, "语文").ts = tsWith(kTarget);
             Sys().GpList[FindGp(text("语文"))].kmTs = tsWith(kTarget);
         },
         kTarget, "语文", kNoOtherNjs, 56, "在特殊要求中，你不允许在这节课排这门课程"},
        {"59 before 19",
         [=] {
             Sys().GpList[FindGp(text("语文"))].kmTs = tsWith(kTarget);
             place(0, mon2, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 59, "在组的科目特殊要求中，你不允许在此排这门课"},
        {"19 before 16",
         [=] {
             // A double already in periods 1 and 2 under a maximum of 2: the third lesson in
             // period 3 meets 19 before the double rule 16.
             setDailyMax(2);
             place(0, kTarget, "语文");
             place(0, mon2, "语文");
         },
         sampleSlot(3, kMon), "语文", kNoOtherNjs, 19, "这门课程一天最多能排2节，今天已经排了2节"},
        {"19 before 30",
         [=] {
             // The daily maximum is checked before Odrin being busy in class 1 at the target.
             place(0, mon2, "语文");
             place(1, kTarget, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 19, "这门课程一天最多能排1节，今天已经排了1节"},
        {"58 before 30",
         [] {
             Sys().GpList[FindGp(text("语文"))].teaTs = tsWith(kTarget);
             place(1, kTarget, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 58, "语文组 教师不能排这节课。"},
        {"30 before 57",
         [] {
             teacher("Odrin").ts = tsWith(kTarget);
             place(1, kTarget, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 30, "Odrin正在一年级二班上语文课."},
        {"13 before 12",
         [=] {
             Sys().TeaDayLimits.TeaMaxAll = 1;
             Sys().TeaDayLimits.TeaMaxZk = 1;
             place(1, mon2, "语文");
         },
         kTarget, "语文", kNoOtherNjs, 13, "Odrin今天的课时总数已满。"},
        {"12 before 11",
         [] {
             Sys().TeaDayLimits.TeaMaxZk = 1;
             Sys().TeaDayLimits.TeaMaxZkAm = 1;
             place(1, sampleSlot(3, kMon), "语文");
         },
         kTarget, "语文", kNoOtherNjs, 12, "Odrin今天的正课课时总数已满。"},
    };
    run(std::begin(cases), std::end(cases));
}

// A block of consecutive periods that receives a subject as a whole (the halves of a double
// period) is judged period by period before any of it is written: the teacher's day limits count
// the block's earlier periods with the lessons the teacher already has. Odrin teaches 语文 in both
// classes; his lessons in class 1 are given per week.
TEST_F(RuleCheck, DayLimitsCountTheEarlierPeriodsOfABlock)
{
    const auto mon = [](int js, int zou = 0) { return sampleSlot(js, kMon, zou); };
    // p4 is Monday period 4 in both weeks and p4p5 adds period 5 as a double. early holds the 早自习
    // and 晚自习 periods 0 and 6.
    const std::vector<int> p4 = {mon(4), mon(4, 1)}, p4p5 = {mon(4), mon(4, 1), mon(5), mon(5, 1)};
    const std::vector<int> p3 = {mon(3), mon(3, 1)}, early = {mon(0), mon(0, 1), mon(6), mon(6, 1)};
    const char kZk[] = "Odrin今天的正课课时总数已满。";
    const struct Case {
        const char *what;
        int all, zk, am, pm;       // the day limits
        std::vector<int> odrinIn1; // Odrin's lessons in class 1
        int njs;
        std::vector<int> earlier;
        int code;
        const char *words;
    } cases[] = {
        {"one lesson that day: the first half fits", 0, 2, 0, 0, p4, mon(1), {}, 0, kOk},
        {"one lesson and the first half reach the limit", 0, 2, 0, 0, p4, mon(2), {mon(1)}, 12, kZk},
        {"one lesson and a double stay within the limit", 0, 3, 0, 0, p4, mon(2), {mon(1)}, 0, kOk},
        {"a double reaches the limit", 0, 2, 0, 0, p4p5, mon(1), {}, 12, kZk},
        {"a double leaves room for one lesson, not a second double", 0, 3, 0, 0, p4p5, mon(2), {mon(1)}, 12, kZk},
        {"a block of three counts both earlier periods", 0, 2, 0, 0, {}, mon(3), {mon(1), mon(2)}, 12, kZk},
        {"the morning limit counts the first half", 0, 0, 2, 0, p3, mon(2), {mon(1)}, 11,
         "Odrin今天上午的正课课时总数已满。"},
        {"the morning limit leaves the afternoon alone", 0, 0, 1, 0, p3, mon(5), {mon(4)}, 0, kOk},
        {"the afternoon limit counts the first half", 0, 0, 0, 1, {}, mon(5), {mon(4)}, 10,
         "Odrin今天的下午的正课课时总数已满。"},
        {"the afternoon limit leaves the morning alone", 0, 0, 0, 1, {}, mon(2), {mon(1)}, 0, kOk},
        {"the limit of all kinds counts 早自习 and 晚自习", 3, 0, 0, 0, early, mon(2), {mon(1)}, 13,
         "Odrin今天的课时总数已满。"},
        {"the 正课 limit leaves 早自习 and 晚自习 out", 0, 2, 0, 0, early, mon(2), {mon(1)}, 0, kOk},
        {"two weeks: a lesson in week 1 only fills week 1's day alone", 0, 2, 0, 0, {mon(4, 1)}, mon(2), {mon(1)},
         200, kZk},
        {"two weeks: a lesson in week 0 only fills week 0's day alone", 0, 2, 0, 0, {mon(4)}, mon(2), {mon(1)}, 200,
         kOk},
        {"without a limit a block is never refused for its length", 0, 0, 0, 0, p4p5, mon(3), {mon(1), mon(2)}, 0,
         kOk},
    };
    for (const Case &c : cases) {
        ResetProcessState();
        LoadSampleSystem();
        TeaDayLimitsRec &lim = Sys().TeaDayLimits;
        lim.TeaMaxAll = qint16(c.all);
        lim.TeaMaxZk = qint16(c.zk);
        lim.TeaMaxZkAm = qint16(c.am);
        lim.TeaMaxZkPm = qint16(c.pm);
        for (int njs : c.odrinIn1)
            place(1, njs, "语文");
        // The block's earlier periods count as lessons Odrin already has. For example, with a 正课
        // limit of 2, his period-4 lesson plus the block's period 1 already make 2, so period 2 is
        // refused with 12. With a limit of 3, one lesson plus the block's two periods fit, but a
        // double plus two periods would need 4. In the two-week cases the weeks disagree and the
        // result is 200, with the words of week 1, the last week checked.
        EXPECT_EQ(CheckKeAllZouAlongside(0, c.njs, row("语文"), c.earlier), c.code) << c.what;
        EXPECT_EQ(Sys().CheckMsg, text(c.words)) << c.what;
    }
}

TEST_F(RuleCheck, LevelSkipsTheRulesGatedAboveIt)
{
    const int mon2 = sampleSlot(2, kMon);
    // limited fills Odrin's Monday under TeaMaxAll 1. busyAndLimited also makes Wemba mutually
    // exclusive at the target and busy there, so at level -1 rule 14 refuses before 13.
    const auto limited = [=] {
        Sys().TeaDayLimits.TeaMaxAll = 1;
        place(1, mon2, "语文");
    };
    const auto busyAndLimited = [=] {
        limited();
        teacher("Odrin").ts = tsWith(kTarget, QStringLiteral("Wemba"));
        place(1, kTarget, "数学");
    };
    // Level 15 lets everything pass, level 12 still refuses with 13, and level 13 and level 19
    // skip rules 13 and 19. Level 45 skips rule 45, so the room's 31 refuses instead.
    const RuleCase cases[] = {
        {"every rule at level -1", busyAndLimited, kTarget, "语文", kNoOtherNjs, 14,
         "互斥教师Wemba正在一年级二班上课。"},
        {"level 15 skips 14 to 10", busyAndLimited, kTarget, "语文", kNoOtherNjs, 0, kOk, 15},
        {"level 12 keeps 13", limited, kTarget, "语文", kNoOtherNjs, 13, "Odrin今天的课时总数已满。", 12},
        {"level 13 skips 13", limited, kTarget, "语文", kNoOtherNjs, 0, kOk, 13},
        {"level 19 skips the daily maximum",
         [=] { place(0, mon2, "语文"); }, kTarget, "语文", kNoOtherNjs, 0, kOk, 19},
        {"level 45 skips rule 45",
         [] {
             addThirdClass();
             Sys().ClassRomList[0].banCount = 1;
             cell(1, kTarget).room = cell(2, kTarget).room = QStringLiteral("微机室");
         },
         kTarget, "电脑", kNoOtherNjs, 31, "教室微机室的班数已满。", 45},
    };
    run(std::begin(cases), std::end(cases));
}

TEST_F(RuleCheck, OptionRowsOfTheDayCount)
{
    // Option row 2: in a slot of another kind the first and second lesson of that kind on a day pass
    // the daily maximum of 1, a third does not. Monday's periods 5 and 6 become 早自习 slots here.
    const int early = sampleSlot(0, kMon), mon5 = sampleSlot(5, kMon), mon6 = sampleSlot(6, kMon);
    // Monday's periods 5 and 6 become kind-1 slots. 语文 gets 10 hours of kind 1, whose daily
    // maximum is 1.
    Sys().NjsKeXZ[mon5] = Sys().NjsKeXZ[mon6] = 1;
    subject(0, "语文").kinds[1].hours = 10;
    EXPECT_EQ(GetKmDayMax(0, row("语文"), 1), 1) << "precondition";
    Sys().QvOpt[2] = 1;
    // With QvOpt[2] set and no kind-1 lesson yet that day, the check passes.
    EXPECT_EQ(CheckKe(0, early, row("语文"), kNoOtherNjs, -1, -1), 0);
    place(0, mon6, "语文");
    // One kind-1 lesson in period 6 still passes under row 2.
    EXPECT_EQ(CheckKe(0, early, row("语文"), kNoOtherNjs, -1, -1), 0);
    Sys().QvOpt[2] = 0;
    // Without row 2, that one lesson already meets the maximum of 1.
    EXPECT_EQ(CheckKe(0, early, row("语文"), kNoOtherNjs, -1, -1), 19);
    Sys().QvOpt[2] = 1;
    place(0, mon5, "语文");
    // Two kind-1 lessons are already placed, so the third is refused even under row 2, and the
    // words count 2.
    EXPECT_EQ(CheckKe(0, early, row("语文"), kNoOtherNjs, -1, -1), 19);
    EXPECT_EQ(Sys().CheckMsg, text("这门课程一天最多能排1节，今天已经排了2节"));

    // Option row 4 counts the lessons of every kind in the day count.
    LoadSampleSystem();
    // The 早自习 lesson stays out of the day count until QvOpt[4] is 1, when it fills 语文's maximum of
    // 1.
    place(0, sampleSlot(0, kMon), "语文"); // kind 1, without hours of that kind
    EXPECT_EQ(CheckKe(0, kTarget, row("语文"), kNoOtherNjs, -1, -1), 0);
    Sys().QvOpt[4] = 1;
    EXPECT_EQ(CheckKe(0, kTarget, row("语文"), kNoOtherNjs, -1, -1), 19);
}

TEST_F(RuleCheck, AllWeeksGiveTheCommonCodeOr200)
{
    const int w0 = kTarget;
    // Week 0 allows and week 1 refuses with 30, so the weeks disagree and the result is 200.
    place(1, w0 + 1, "语文"); // Odrin teaches class 1 in week 1 only
    EXPECT_EQ(CheckKeAllZou(0, w0, row("语文"), kNoOtherNjs, -1, -1), 200);
    EXPECT_EQ(Sys().CheckMsg, text("Odrin正在一年级二班上语文课.")) << "the last week's words";
    place(1, w0, "语文");
    // Odrin is busy in both weeks, so 30 is common, while 数学's teacher is free in both.
    EXPECT_EQ(CheckKeAllZou(0, w0, row("语文"), kNoOtherNjs, -1, -1), 30);
    EXPECT_EQ(CheckKeAllZou(0, w0, row("数学"), kNoOtherNjs, -1, -1), 0);
}

TEST_F(RuleCheck, AllWeeksCountEveryWeeksNewLessonAgainstTheHours)
{
    // 音乐 has 5 hours; with 4 placed one more fits, but not one in each of the two weeks.
    for (int xq = 1; xq <= 4; ++xq)
        place(0, sampleSlot(3, xq), "音乐");
    // Friday period 1 is slot 2 * (5 + 7) = 24.
    const int fri = sampleSlot(1, 5);
    EXPECT_EQ(CheckKe(0, fri, row("音乐"), kNoOtherNjs, -1, -1), 0);
    // Over both weeks the lesson would be placed twice, and 4 + 2 exceeds the 5 hours.
    EXPECT_EQ(CheckKeAllZou(0, fri, row("音乐"), kNoOtherNjs, -1, -1), 46);
    EXPECT_EQ(Sys().CheckMsg, text("预设5节，已经排了4节，不能再排这种课了。"));
    // A lesson that moves adds nothing.
    EXPECT_EQ(CheckKeAllZou(0, fri, row("音乐"), sampleSlot(3, 1), -1, -1), 0);
}

TEST_F(RuleCheck, AllWeeksKeepALessonFromOutsideFromOutside)
{
    // Whatever negative value marks "from outside", week 1 must not read it as slot 0.
    EXPECT_EQ(CheckKeAllZou(0, kTarget, row("语文"), -1, -1, -1), 0);
}

TEST_F(RuleCheck, CellsAndClassesOutsideTheListsAreNoTeachingSlots)
{
    // MaxNjs()+1 and -1 lie outside the cell list, and classes 5 and -1 lie outside BanList; each
    // is treated as a slot without lessons.
    EXPECT_EQ(CheckKe(0, MaxNjs() + 1, row("语文"), kNoOtherNjs, -1, -1), 52);
    EXPECT_EQ(CheckKe(0, -1, row("语文"), kNoOtherNjs, -1, -1), 52);
    EXPECT_EQ(CheckKe(5, kTarget, 0, kNoOtherNjs, -1, -1), 52);
    EXPECT_EQ(CheckKe(-1, kTarget, 0, kNoOtherNjs, -1, -1), 52);
    // A teacher whose slot list is short is free in the missing slots.
    teacher("Odrin").kb.clear();
    teacher("Odrin").hb.clear();
    EXPECT_EQ(CheckKe(0, kTarget, row("语文"), kNoOtherNjs, -1, -1), 0);
    // For an exchange, a cell or class outside the lists gives code 1.
    EXPECT_EQ(CheckSwap(0, kTarget, MaxNjs() + 1, -1, -1), 1);
    EXPECT_EQ(CheckSwap(3, kTarget, kTarget + 14, -1, -1), 1);
}

TEST_F(RuleCheck, SwapCheckCodes)
{
    const int mon2 = sampleSlot(2, kMon), tue1 = sampleSlot(1, kTue);
    struct Case {
        const char *what;
        std::function<void()> setup;
        int ban, a, b, code;
    } cases[] = {
        {"allowed", [] { place(0, kTarget, "语文"); }, 0, kTarget, tue1, 0},
        {"1 for a negative class", [] {}, -1, kTarget, tue1, 1},
        {"1 for a fixed preset in A",
         [] {
             // A fixed preset in either cell gives 1. In the next case it comes before the lock on
             // the target.
             Sys().BanList[0].ownPreset = true;
             cell(0, kTarget).preset = QStringLiteral("语文");
         },
         0, kTarget, tue1, 1},
        {"1 for a fixed preset in B, before any other rule",
         [=] {
             Sys().BanList[0].ownPreset = true;
             cell(0, tue1).preset = QStringLiteral("语文");
             cell(0, kTarget).locked = true;
         },
         0, kTarget, tue1, 1},
        {"6 both empty", [] {}, 0, kTarget, tue1, 6},
        {"6 the same course", [=] {
             // The same course in both cells leaves nothing to exchange, so the result is 6, as
             // for two empty cells.
             place(0, kTarget, "语文");
             place(0, tue1, "语文");
         },
         0, kTarget, tue1, 6},
        {"30 when only B's lesson is refused at A",
         [=] {
             // Tuesday's 语文 arriving at the target meets Odrin busy in class 1, giving 30. The
             // target's empty lesson going to Tuesday passes, so 30 is returned.
             place(0, tue1, "语文");
             place(1, kTarget, "语文");
         },
         0, kTarget, tue1, 30},
        {"199 when both directions are refused", [] { place(0, sampleSlot(0, kMon), "语文"); }, 0, kTarget,
         sampleSlot(0, kMon), 199},
        {"199 for two lessons of the same teacher",
         [=] {
             // Both lessons are Odrin's, so each arriving lesson finds him teaching the other at
             // its destination. Both directions refuse, and the result is 199.
             subject(0, "数学").tea = QStringLiteral("Odrin");
             place(0, kTarget, "语文");
             place(0, tue1, "数学");
         },
         0, kTarget, tue1, 199},
        {"61 when the locked cell refuses its arriving lesson",
         [=] {
             // The locked cell refuses Tuesday's empty lesson with 61, while its own 语文 may move
             // to Tuesday.
             place(0, mon2, "语文");
             cell(0, mon2).locked = true;
         },
         0, mon2, tue1, 61},
    };
    for (const Case &c : cases) {
        ResetProcessState();
        LoadSampleSystem();
        c.setup();
        EXPECT_EQ(CheckSwap(c.ban, c.a, c.b, -1, -1), c.code) << c.what;
    }
}

TEST_F(RuleCheck, SwapCheckLeavesTheWordsOfItsLastPlacementCheck)
{
    place(0, sampleSlot(1, kTue), "语文");
    place(1, kTarget, "语文");
    Sys().CheckMsg = QStringLiteral("stale");
    // 语文 from Tuesday into the target is refused, while the empty lesson going the other way
    // passes and is checked last.
    EXPECT_EQ(CheckSwap(0, kTarget, sampleSlot(1, kTue), -1, -1), 30);
    EXPECT_EQ(Sys().CheckMsg, text("可以Qorvin。")) << "the empty lesson into Tuesday was checked last";
    Sys().CheckMsg = QStringLiteral("stale");
    // Both cells are empty, so no placement is checked and CheckMsg keeps its stale text.
    EXPECT_EQ(CheckSwap(0, kTarget, sampleSlot(2, kTue), -1, -1), 6);
    EXPECT_EQ(Sys().CheckMsg, QStringLiteral("stale"));
}

TEST_F(RuleCheck, CodesOnlyGiveTheWordsOfTheLastCheckAsItWasMade)
{
    place(1, kTarget, "语文");
    Sys().CheckMsg = QStringLiteral("stale");
    {
        // Only the outermost scope writes the words, and only when it ends.
        const CheckCodesOnly outer;
        {
            const CheckCodesOnly inner;
            EXPECT_EQ(CheckKe(0, sampleSlot(2, kTue), row("数学"), kNoOtherNjs, -1, -1), 0);
            EXPECT_EQ(CheckKe(0, kTarget, row("语文"), kNoOtherNjs, -1, -1), 30);
        }
        EXPECT_EQ(Sys().CheckMsg, QStringLiteral("stale")) << "the words wait for the outermost caller";
        // The busy class's lesson changes after the check: the words still name the lesson the
        // check met.
        place(1, kTarget, "数学");
    }
    // The words name 语文, although class 1 now holds 数学.
    EXPECT_EQ(Sys().CheckMsg, text("Odrin正在一年级二班上语文课."));

    Sys().CheckMsg = QStringLiteral("stale");
    {
        const CheckCodesOnly codesOnly;
        EXPECT_EQ(CheckSwap(0, kTarget, sampleSlot(2, kTue), -1, -1), 6);
    }
    EXPECT_EQ(Sys().CheckMsg, QStringLiteral("stale")) << "no placement check was made";
}

TEST_F(RuleCheck, SwapCheckKeepsDoublePeriodsTogether)
{
    // 语文 as a double in Monday's periods 1 and 2; its first half is exchanged with 数学 on Tuesday
    // afternoon, whose neighbours above and below are locked: the partner could stand next to it
    // in neither.
    setDailyMax(2);
    const int mon2 = sampleSlot(2, kMon), tue3 = sampleSlot(3, kTue), tue4 = sampleSlot(4, kTue), tue5 = sampleSlot(5, kTue);
    place(0, kTarget, "语文");
    place(0, mon2, "语文");
    // lt 1 marks the first half of the double, and lt 2 the second.
    ASSERT_EQ(cell(0, kTarget).lt, 1);
    place(0, tue4, "数学");
    cell(0, tue3).locked = true;
    cell(0, tue5).locked = true;
    // Moving period 1's half to Tuesday period 4 needs its partner in period 3 or 5, and both are
    // locked.
    EXPECT_EQ(CheckSwap(0, kTarget, tue4, -1, -1), 199);
    EXPECT_EQ(CheckSwap(0, tue4, kTarget, -1, -1), 199) << "B's mark is looked at as well";
    ASSERT_EQ(cell(0, mon2).lt, 2);
    EXPECT_EQ(CheckSwap(0, mon2, tue4, -1, -1), 199) << "the partner of a second half stands above it";
    // Unlocking period 5 lets the partner stand below Tuesday period 4.
    cell(0, tue5).locked = false;
    EXPECT_EQ(CheckSwap(0, kTarget, tue4, -1, -1), 0) << "the cell below accepts the partner";
    EXPECT_EQ(CheckSwap(0, mon2, tue4, -1, -1), 0) << "the cell below accepts the first half";
    cell(0, tue5).locked = true;
    cell(0, tue3).locked = false;
    EXPECT_EQ(CheckSwap(0, kTarget, tue4, -1, -1), 0) << "the cell above accepts the partner";
}

TEST_F(RuleCheck, SwapCheckOverAllWeeks)
{
    const int tue1 = sampleSlot(1, kTue);
    // SetKbAllZou places 语文 on Tuesday in every week, and the exchange passes in both weeks.
    SetKbAllZou(0, tue1, test::Row(0, text("语文")), false, false);
    EXPECT_EQ(CheckSwapAllZou(0, kTarget, tue1, -1, -1), 0);
    // Odrin is busy in week 1 only, so the weeks disagree and the result is 200.
    place(1, kTarget + 1, "语文"); // Odrin teaches class 1 in week 1
    EXPECT_EQ(CheckSwapAllZou(0, kTarget, tue1, -1, -1), 200);
    place(1, kTarget, "语文");
    EXPECT_EQ(CheckSwapAllZou(0, kTarget, tue1, -1, -1), 30);
    // Slots of a 正课 and an 早自习 period: both directions refused with 53.
    EXPECT_EQ(CheckSwapAllZou(0, sampleSlot(0, kMon), tue1, -1, -1), 199);
    EXPECT_EQ(Sys().CheckMsg, text("课的性质不相符合，比如正课不能和晚自习交换课。"));
}
