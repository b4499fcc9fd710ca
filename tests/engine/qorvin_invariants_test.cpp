/*
 * Runs the Qorvin engine on generated schools and checks every rule directly on the finished
 * timetables. Helpers build forbid-strings, layer requirements and presets on the school, list
 * day-limit breaches and count double periods. Each check runs both the whole-school RunQorvin and
 * QorvinBan class by class. Each run must follow GenerateSchool, then the changes, then
 * SeedRandom, so both kinds of run start from the same school and random state.
 */
#include "model/lessoncounts.h"
#include "engine/qorvin.h"
#include "engine/qorvinban.h"
#include "platform/random.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/generated_school.h"
#include "support/scripted_runwindow.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace velmora;
using velmora::bench::GenerateSchool;
using velmora::bench::SchoolShape;
using velmora::test::ScriptedRunWindow;

namespace {

// A requirement text of P × 7 entries that forbids every tsIndex for which pred is true.
template <typename Pred>
QString requirement(Pred pred)
{
    // Entry t stands for weekday t % 7 and period t / 7; with P = 8 there are 56 entries, and t =
    // 9 is weekday 2, period 1. Entries that are not forbidden stay empty strings.
    const int P = Sys().KeJsCount;
    QStringList entries(P * 7);
    for (int t = 0; t < P * 7; ++t)
        if (pred(t % 7, t / 7))
            entries[t] = QStringLiteral("1");
    return entries.join(QLatin1Char('|'));
}

bool forbids(const QString &ts, int tsIndex)
{
    // QList::value gives an empty string past the end, so an index beyond the text counts as
    // allowed.
    return ts.split(QLatin1Char('|')).value(tsIndex) == QStringLiteral("1");
}

// Special requirements of every kind, fixed presets and slots without lessons on top of the
// generated school.
void addRequirements()
{
    TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    s.BanList[0].km[0].ts = requirement([](int xq, int) { return xq == 1; });
    s.TeaList[0].ts = requirement([](int xq, int js) { return xq == 2 && js < 4; });
    // With P = 8 this forbids periods 4 to 7 on weekday 5.
    s.GpList[1].kmTs = requirement([P](int xq, int js) { return xq == 5 && js >= P / 2; });
    // Only a group named after group 2 plus the suffix gets the teacher requirement; if no group
    // has that name, nothing is added.
    for (SubjectGroup &g : s.GpList)
        if (g.name == s.GpList[2].name + QStringLiteral("组"))
            g.teaTs = requirement([](int xq, int js) { return xq == 3 && js == 0; });
    s.ClassRomList[0].ts = requirement([](int xq, int) { return xq == 4; });

    // Class 1 uses its own presets: the last period of weekday 5 holds no lesson, and weekday 1,
    // period 0 is fixed to subject row 3.
    Class &own = s.BanList[1];
    own.ownPreset = true;
    for (int njs = 0; njs < own.kb.size(); ++njs) {
        if (NjsToXq(njs) == 5 && NjsToJs(njs) == P - 1)
            own.kb[njs].preset.clear();
        if (NjsToXq(njs) == 1 && NjsToJs(njs) == 0)
            own.kb[njs].preset = own.km[3].name;
    }
}

// Every teacher's lessons on every day of every week against the day limits: one line for each
// limit a teacher is past.
QStringList dayLimitBreaches()
{
    const TimetableSystem &s = Sys();
    const TeaDayLimitsRec &lim = s.TeaDayLimits;
    const int W = s.ZouCount;
    QStringList out;
    for (const Teacher &t : s.TeaList) {
        for (int zou = 0; zou < W; ++zou) {
            for (int xq = 0; xq < 7; ++xq) {
                int all = 0, zk = 0, am = 0, pm = 0;
                for (int js = 0; js < s.KeJsCount; ++js) {
                    // For example, with W = 2 the slot for week 1, weekday 3, period 2 is 1 + 2*(3
                    // + 14) = 35.
                    const int njs = zou + W * (xq + 7 * js);
                    // A negative entry means the teacher is free in that slot.
                    if (t.kb[njs] < 0)
                        continue;
                    ++all;
                    // Only slots of kind 0 count as 正课, and they split into morning or afternoon
                    // by the period's sx.
                    if (s.NjsKeXZ[njs] == 0) {
                        ++zk;
                        (s.KeJsList[js].sx == 0 ? am : pm) += 1;
                    }
                }
                const struct {
                    const char *what;
                    int count;
                    int limit;
                } checks[] = {{"all", all, lim.TeaMaxAll}, {"正课", zk, lim.TeaMaxZk},
                              {"morning", am, lim.TeaMaxZkAm}, {"afternoon", pm, lim.TeaMaxZkPm}};
                // A limit of 0 or less turns that check off.
                for (const auto &c : checks)
                    if (c.limit > 0 && c.count > c.limit)
                        out << QStringLiteral("%1 week %2 day %3: %4 %5 > %6")
                                   .arg(t.name)
                                   .arg(zou)
                                   .arg(xq)
                                   .arg(QString::fromUtf8(c.what))
                                   .arg(c.count)
                                   .arg(c.limit);
            }
        }
    }
    return out;
}

int doublePeriods()
{
    int n = 0;
    for (const Class &c : Sys().BanList)
        for (const Cell &cell : c.kb)
            n += cell.lt == 1;
    return n;
}

} // namespace

// Parallel classes get their lessons in blocks of consecutive periods, double periods among them:
// neither run may take a teacher past a day limit, whichever limit is set and however tight.
TEST(QorvinInvariants, TeachersStayWithinTheirDayLimits)
{
    const struct Limits {
        const char *what;
        int all, zk, am, pm;
    } limitSets[] = {
        {"all kinds", 3, 0, 0, 0},
        {"正课", 0, 3, 0, 0},
        {"morning and afternoon", 0, 0, 2, 1},
        {"every limit", 4, 3, 2, 2},
    };
    for (const Limits &limits : limitSets) {
        for (int weeks : {1, 2}) {
            for (std::uint64_t seed : {1, 2, 3}) {
                SCOPED_TRACE(testing::Message() << limits.what << ", " << weeks << " weeks, seed " << seed);
                // The first run fills the timetable, so the school is rebuilt, the limits set and
                // the generator reseeded before each run.
                const auto load = [&] {
                    GenerateSchool(SchoolShape{12, 36, 8, 5, weeks}, seed);
                    TeaDayLimitsRec &lim = Sys().TeaDayLimits;
                    lim.TeaMaxAll = qint16(limits.all);
                    lim.TeaMaxZk = qint16(limits.zk);
                    lim.TeaMaxZkAm = qint16(limits.am);
                    lim.TeaMaxZkPm = qint16(limits.pm);
                    SeedRandom(seed);
                };

                load();
                ScriptedRunWindow win;
                RunQorvin(win);
                // A run that finishes writes its result exactly once.
                ASSERT_EQ(win.resultWrites, 1);
                EXPECT_GT(doublePeriods(), 0) << "the run made double periods";
                EXPECT_EQ(dayLimitBreaches(), QStringList()) << "whole-school run";

                load();
                // Classes are scheduled one at a time in index order.
                for (int ban = 0; ban < Sys().BanList.size(); ++ban)
                    QorvinBan(ban);
                EXPECT_EQ(dayLimitBreaches(), QStringList()) << "one class after another";
            }
        }
    }
}

TEST(QorvinInvariants, AGeneratedSchoolKeepsEveryRule)
{
    const SchoolShape shapes[] = {{20, 40, 8, 5, 1}, {12, 26, 7, 5, 2}};
    for (const SchoolShape &shape : shapes) {
        SCOPED_TRACE(shape.weeks);
        GenerateSchool(shape, 5);
        addRequirements();
        ScriptedRunWindow win;
        RunQorvin(win);
        ASSERT_EQ(win.resultWrites, 1);

        const TimetableSystem &s = Sys();
        int placed = 0;
        for (int njs = 0; njs <= MaxNjs(); ++njs) {
            // K turns the slot into the requirement-text index that the forbids helper reads.
            const int K = NjsToTsIndex(njs);
            // This map is rebuilt for each slot, so a teacher found twice means two classes at
            // once.
            QHash<QString, int> teacherClass;
            int roomUsers = 0;
            for (int ban = 0; ban < s.BanList.size(); ++ban) {
                const Cell &c = s.BanList[ban].kb[njs];
                if (c.km.isEmpty())
                    continue;
                ++placed;
                // The class's last period of weekday 5 has no preset and must stay empty.
                EXPECT_FALSE(GetPreset(ban, njs).isEmpty()) << "lesson in a slot without lessons";
                const ClassSubject &row = s.BanList[ban].km[GetBanKmIndex(ban, c.km)];
                EXPECT_FALSE(teacherClass.contains(c.tea)) << c.tea.toStdString() << " twice at " << njs;
                teacherClass.insert(c.tea, ban);
                const int t = FindTea(c.tea);
                ASSERT_GE(t, 0);
                EXPECT_EQ(s.TeaList[t].kb[njs], ban);
                EXPECT_FALSE(forbids(row.ts, K)) << "class subject requirement";
                EXPECT_FALSE(forbids(s.TeaList[t].ts, K)) << "teacher requirement";
                EXPECT_FALSE(forbids(s.GpList[FindGp(row.name)].kmTs, K)) << "subject requirement";
                // A teacher's groups are separated by '|', and empty parts are skipped.
                for (const QString &group : s.TeaList[t].gps.split(QLatin1Char('|'), Qt::SkipEmptyParts))
                    EXPECT_FALSE(forbids(s.GpList[FindGp(group)].teaTs, K)) << "group requirement";
                if (!row.room.isEmpty()) {
                    // Each class whose subject names any room counts toward room 0's capacity.
                    ++roomUsers;
                    EXPECT_FALSE(forbids(s.ClassRomList[FindClassRom(row.room)].ts, K)) << "room requirement";
                }
            }
            EXPECT_LE(roomUsers, s.ClassRomList[0].banCount);
        }
        for (int ban = 0; ban < s.BanList.size(); ++ban)
            for (int row = 0; row < s.BanList[ban].km.size(); ++row)
                for (int k = 0; k < s.KeXZNames.size(); ++k)
                    EXPECT_GE(GetKmLeft(ban, row, k, -1), 0) << "more lessons than hours";
        EXPECT_GT(placed, 0);
        EXPECT_EQ(dayLimitBreaches(), QStringList());
    }
}
