#include "model/cellwrites.h"
#include "engine/fillkebyswap.h"
#include "engine/qorvin.h"
#include "engine/slotgroups.h"
#include "model/lessoncounts.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/headless_runwindow.h"
#include "support/run_hash.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace velmora;
using velmora::test::LoadSampleSystem;
using velmora::test::Row;

namespace {

const QString chinese = QStringLiteral("语文");
const QString maths = QStringLiteral("数学");
const QString computing = QStringLiteral("电脑");

// Week-0 slot of a slot group of the sample system (7 periods, 2 weeks).
int group(int xq, int js) { return 2 * (xq + 7 * js); }

// A requirement text that forbids the given slot groups (tsIndex = weekday + 7 × period).
QString forbidding(std::initializer_list<std::pair<int, int>> groups)
{
    QStringList entries(7 * 7);
    for (auto [xq, js] : groups)
        entries[xq + 7 * js] = QStringLiteral("1");
    return entries.join(QLatin1Char('|'));
}

// Everything the search may touch: every cell of both classes and every teacher's slots.
QStringList snapshot()
{
    QStringList all;
    for (const Class &c : Sys().BanList)
        for (const Cell &x : c.kb)
            all << QStringLiteral("%1/%2/%3/%4").arg(x.km, x.tea).arg(x.lt).arg(x.locked);
    for (const Teacher &t : Sys().TeaList)
        for (qint16 v : t.kb)
            all << QString::number(v);
    return all;
}

class FillKeBySwapTest : public testing::Test {
protected:
    void SetUp() override { LoadSampleSystem(); }
    const QList<Cell> &kb() { return Sys().BanList[0].kb; }
};

} // namespace

TEST_F(FillKeBySwapTest, PlacesDirectlyWhenTheSubjectFits)
{
    const int s = group(2, 3);
    EXPECT_EQ(FillKeBySwap(0, s, Row(0, chinese)), 0);
    EXPECT_EQ(kb()[s].km, chinese);
    EXPECT_EQ(kb()[s + 1].km, chinese);
}

TEST_F(FillKeBySwapTest, MovesALessonIntoTheHoleToMakeRoom)
{
    // 电脑 may not stand on Monday, period 1; the 语文 lesson of Tuesday moves there instead.
    Sys().BanList[0].km[Row(0, computing)].ts = forbidding({{1, 1}});
    SetKbAllZou(0, group(2, 1), Row(0, chinese), false, true);
    EXPECT_EQ(FillKeBySwap(0, group(1, 1), Row(0, computing)), 0);
    EXPECT_EQ(kb()[group(1, 1)].km, chinese);
    EXPECT_EQ(kb()[group(1, 1) + 1].km, chinese);
    EXPECT_EQ(kb()[group(2, 1)].km, computing);
    EXPECT_EQ(kb()[group(2, 1) + 1].km, computing);
}

TEST_F(FillKeBySwapTest, AFailedSearchLeavesTheTimetableAsItWas)
{
    // Lessons that can move around, and a subject that no slot of the week admits.
    const int r = Row(0, computing);
    QStringList all(7 * 7, QStringLiteral("1"));
    Sys().BanList[0].km[r].ts = all.join(QLatin1Char('|'));
    SetKbAllZou(0, group(1, 1), Row(0, chinese), false, true);
    SetKbAllZou(0, group(2, 2), Row(0, maths), false, true);
    SetKbAllZou(0, group(3, 4), Row(0, chinese), false, true);
    SetKbAllZou(1, group(4, 1), Row(1, maths), false, true);
    const QStringList before = snapshot();
    EXPECT_EQ(FillKeBySwap(0, group(5, 3), r), 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FillKeBySwapTest, ASlotGroupWithALessonInAnyWeekIsNotFilled)
{
    const int s = group(2, 3);
    SetKb(0, s + 1, Row(0, maths), false, true);
    EXPECT_EQ(FillKeBySwap(0, s, Row(0, chinese)), 1);
    EXPECT_EQ(kb()[s].km, QString());
    EXPECT_EQ(kb()[s + 1].km, maths);
}

namespace {

// Something that makes a timetable differ from what the cell writes leave behind, or lets a day
// hold a subject more than twice: set before the run, or after it for every fifth school-day cell
// of each class, or for the whole system.
struct Disorder {
    const char *what;
    std::function<void()> beforeRun;
    std::function<void(Cell &cell, int ban, int njs)> cell;
    std::function<void()> afterRun;
};

// The teacher of another class subject of the class.
QString otherTeacher(int ban, const QString &tea)
{
    for (const ClassSubject &row : Sys().BanList[ban].km)
        if (row.tea != tea)
            return row.tea;
    return QString();
}

// For every empty slot group and every class subject that does not fit it and has lessons left:
// where the search is said to be in vain, the search itself finds nothing and changes nothing.
// Returns how many such searches there were.
int searchesSaidInVain()
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    int vain = 0;
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        for (int g = 0; g <= MaxNjs(); g += W) {
            for (int row = 0; row < s.BanList[ban].km.size(); ++row) {
                if (!SlotGroupEmpty(ban, g) || GetKmLeft(ban, row, SlotKind(g), -1) < W || FitsSlotGroup(ban, g, row)
                    || !SwapSearchInVain(ban, g, row))
                    continue;
                ++vain;
                const QByteArray before = bench::TimetablesHash();
                const int entries = RecLog().Count();
                EXPECT_EQ(SearchBySwaps(ban, g, row), 1) << "class " << ban << ", slot group " << g;
                EXPECT_EQ(bench::TimetablesHash(), before) << "class " << ban << ", slot group " << g;
                EXPECT_EQ(RecLog().Count(), entries);
                if (testing::Test::HasFailure())
                    return vain;
            }
        }
    }
    return vain;
}

Teacher *teacherOf(const Cell &cell)
{
    const int t = FindTea(cell.tea);
    return t >= 0 ? &Sys().TeaList[t] : nullptr;
}

} // namespace

TEST(SwapSearchShortcut, AVainSearchWouldHaveTakenBackEveryMove)
{
    const Disorder disorders[] = {
        {"none", {}, {}, {}},
        {"double periods not marked", {},
         [](Cell &c, int ban, int njs) {
             if (c.lt == 1)
                 c.lt = Sys().BanList[ban].kb[njs + 7 * Sys().ZouCount].lt = 0;
         },
         {}},
        {"an empty cell marked as half of a double period", {},
         [](Cell &c, int, int) {
             if (c.km.isEmpty())
                 c.lt = 1;
         },
         {}},
        {"a cell naming another teacher", {},
         [](Cell &c, int ban, int) {
             if (!c.km.isEmpty())
                 c.tea = otherTeacher(ban, c.tea);
         },
         {}},
        {"an empty cell naming a teacher and a room", {},
         [](Cell &c, int ban, int) {
             if (c.km.isEmpty()) {
                 c.tea = Sys().BanList[ban].km[0].tea;
                 c.room = QStringLiteral("微机室");
             }
         },
         {}},
        {"a teacher's slot naming another class", {},
         [](Cell &c, int ban, int njs) {
             if (Teacher *t = teacherOf(c))
                 t->kb[njs] = qint16((ban + 1) % Sys().BanList.size());
         },
         {}},
        {"free teachers' slots reading -2", {},
         [](Cell &c, int ban, int njs) {
             if (!c.km.isEmpty())
                 return;
             for (const ClassSubject &row : Sys().BanList[ban].km)
                 if (Teacher *t = &Sys().TeaList[FindTea(row.tea)]; t->kb[njs] == -1)
                     t->kb[njs] = -2;
         },
         {}},
        {"a preset left blank in the cell", {}, [](Cell &c, int, int) { c.preset.clear(); }, {}},
        {"a course the class does not have", {},
         [](Cell &c, int, int) {
             if (!c.km.isEmpty())
                 c.km = QStringLiteral("书法");
         },
         {}},
        {"a blank subject row with hours", {}, {},
         [] {
             for (Class &c : Sys().BanList) {
                 ClassSubject blank;
                 blank.kinds = QList<KindHours>(3);
                 blank.kinds[0].hours = 40;
                 c.km.append(blank);
             }
         }},
        {"five lessons a day allowed after the run", {}, {}, [] { Sys().KsDay.fill(5); }},
        {"five lessons a day allowed from the start", [] { Sys().KsDay.fill(5); }, {}, {}},
        {"no same-day rules", {}, {}, [] { Sys().QvOpt[5] = 1; }},
        {"lessons in slots of another kind", {}, {},
         [] {
             // The first period of every day becomes early study.
             for (int njs = 0; njs < 7 * Sys().ZouCount; ++njs)
                 Sys().NjsKeXZ[njs] = 1;
         }},
        {"the move log open", {}, {}, [] { RecLog().OpenRec(); }},
    };

    int vain = 0;
    for (int weeks : {1, 2}) {
        for (const Disorder &d : disorders) {
            SCOPED_TRACE(testing::Message() << d.what << ", " << weeks << " weeks");
            // The computer room takes one class at a time on Mondays only: after a run, four
            // classes' 信息 lessons have found no place, and the room is taken in every period.
            bench::RunCase school;
            school.shape = bench::SchoolShape{12, 24, 8, 5, weeks};
            school.roomLimit = 1;
            school.roomDays = 1;
            ResetProcessState();
            bench::LoadCase(school);
            Sys().TeaDayLimits.TeaMaxAll = 0;
            if (d.beforeRun)
                d.beforeRun();
            bench::HeadlessRunWindow win;
            RunQorvin(win);
            RecLog().CloseRec();
            const TimetableSystem &s = Sys();
            for (int ban = 0; d.cell && ban < s.BanList.size(); ++ban)
                for (int njs = 0; njs <= MaxNjs(); ++njs)
                    if (!PresetOf(ban, njs).isEmpty() && njs % 5 == ban % 5)
                        d.cell(Sys().BanList[ban].kb[njs], ban, njs);
            if (d.afterRun)
                d.afterRun();

            vain += searchesSaidInVain();
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(vain, 20) << "the shortcut is taken";
}

TEST(SwapSearchShortcut, FillKeBySwapLeavesWhatItsSearchLeaves)
{
    // One class, one week, lessons without teachers or rooms; 信息 fits nowhere, so the search
    // from the empty slot group of Monday's first period is in vain. Each day's periods are
    // written top down: A 语文, B 数学, C 英语, "." empty. The periods' double-period tags give
    // where doubles may stand.
    const struct Case {
        const char *what;
        int perDay; // the daily maximum of every subject
        const char *tags;
        QStringList days; // Monday on
    } cases[] = {
        {"two a day", 2, "000001", {".ACBCA", "CAA.BC"}},
        {"three a day may be made", 5, "000001", {".ACBCA", "CAA.BC"}},
        {"three a day may be made, three days", 5, "0111", {".AA.", "CCBB", ".B.A"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int P = int(std::strlen(c.tags));
        ResetProcessState();
        bench::GenerateSchool(bench::SchoolShape{1, 14, P, int(c.days.size()), 1});
        TimetableSystem &s = Sys();
        s.KsDay.fill(qint16(c.perDay));
        s.TeaDayLimits = TeaDayLimitsRec();
        for (int js = 0; js < P; ++js)
            s.KeJsList[js].lt = c.tags[js] == '1';
        const QStringList nowhere(7 * P, QStringLiteral("1"));
        for (ClassSubject &row : s.BanList[0].km) {
            row.tea.clear();
            row.room.clear();
            row.kinds[0].hours = 5;
        }
        const int computing = 12;
        s.BanList[0].km[computing].ts = nowhere.join(QLatin1Char('|'));
        RecLog().CloseRec();
        for (int day = 0; day < c.days.size(); ++day)
            for (int js = 0; js < P; ++js)
                if (c.days[day][js] != QLatin1Char('.'))
                    SetKb(0, 1 + day + 7 * js, c.days[day][js].unicode() - 'A', false, true);

        const QList<Class> classes = s.BanList;
        const QList<Teacher> teachers = s.TeaList;
        const int monday = 1;
        const int searched = SearchBySwaps(0, monday, computing);
        const QByteArray afterSearch = bench::TimetablesHash();
        s.BanList = classes;
        s.TeaList = teachers;
        EXPECT_EQ(FillKeBySwap(0, monday, computing), searched);
        EXPECT_EQ(bench::TimetablesHash(), afterSearch);
    }
}
