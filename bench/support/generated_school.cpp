/*
 * Builds a whole synthetic school in the global model and then fills its timetables with a greedy
 * pass; each step takes its own seeded mt19937_64. GenerateSchool resets the model and then sets
 * the calendar, the slot presets, one shared computer room, the subject and group entries, the
 * grades, the classes with one row per subject, and the teachers handed classes in blocks.
 * weeklyHours scales each class row's hours to the periods of the school days.
 * PlaceLessonsGreedily works on whatever the model holds, so it must run after GenerateSchool or
 * another load.
 */
#include "support/generated_school.h"

#include "model/cellwrites.h"
#include "engine/checkke.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace velmora::bench {

namespace {

// One subject of the generated week: its name, its short code stored as py, its base weekly count,
// and whether its class rows are sent to the computer room.
struct SubjectPlan {
    const char *name;
    const char *py;
    int weekly; // lessons a week at a load of 37 a week
    bool room;  // taught in the computer room
};

// A secondary school's week.
const SubjectPlan kSubjects[] = {
    {"语文", "yw", 6, false}, {"数学", "sx", 6, false}, {"英语", "yy", 5, false}, {"物理", "wl", 3, false},
    {"化学", "hx", 3, false}, {"生物", "sw", 2, false}, {"历史", "ls", 2, false}, {"地理", "dl", 2, false},
    {"政治", "zz", 2, false}, {"体育", "ty", 2, false}, {"音乐", "yy", 1, false}, {"美术", "ms", 1, false},
    {"信息", "xx", 1, true},  {"班会", "bh", 1, false},
};
constexpr int kSubjectCount = int(std::size(kSubjects));

// Builds numerals below 100 from the digit table: 10 gives the ten sign alone, 15 gives the ten
// sign then five, and 23 gives two, the ten sign, then three. 0 gives an empty string, and 100 or
// more falls back to Arabic digits.
QString chineseNumber(int n)
{
    static const QStringList digits = {QString(),          QStringLiteral("一"), QStringLiteral("二"),
                                       QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                       QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"),
                                       QStringLiteral("九")};
    if (n < 10)
        return digits[n];
    if (n < 100)
        return (n >= 20 ? digits[n / 10] : QString()) + QStringLiteral("十") + digits[n % 10];
    return QString::number(n);
}

// Weekly hours per subject scaled so that a class fills about nine tenths of its week, each at least 1.
std::vector<int> weeklyHours(int slotsPerWeek)
{
    const int base = std::accumulate(std::begin(kSubjects), std::end(kSubjects), 0,
                                     [](int sum, const SubjectPlan &p) { return sum + p.weekly; });
    // The target never drops below one lesson per subject; 8 periods over 5 days is 40 slots,
    // which gives 36.
    const int target = std::max(kSubjectCount, int(slotsPerWeek * 9 / 10));
    std::vector<int> hours;
    int total = 0;
    for (const SubjectPlan &p : kSubjects) {
        // Each share is rounded, so the total can miss the target. With base 37 and target 36, the
        // six-hour subjects stay at lround(5.84) = 6 and the one-hour subjects at 1, for a total
        // of 37; the trim below then takes one hour from the first largest subject.
        hours.push_back(std::max(1, int(std::lround(double(p.weekly) * target / base))));
        total += hours.back();
    }
    // Trim the largest subjects, or grow them, until the week holds the target.
    for (int i = 0; total > target && i < 1000; ++i) {
        auto it = std::max_element(hours.begin(), hours.end());
        if (*it <= 1)
            break;
        --*it;
        --total;
    }
    // Growth goes round the subjects from the first one, adding one hour each, until the total
    // reaches the target.
    for (int i = 0; total < target; i = (i + 1) % kSubjectCount) {
        ++hours[i];
        ++total;
    }
    return hours;
}

} // namespace

void GenerateSchool(const SchoolShape &shape, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    ReSetSystem();
    TimetableSystem &s = Sys();

    // The shape is forced into range: at least 2 periods, 1 to 4 weeks and 1 to 6 school days.
    const int P = std::max(2, shape.periods);
    const int W = std::clamp(shape.weeks, 1, 4);
    const int days = std::clamp(shape.days, 1, 6);
    s.KeJsCount = qint16(P);
    s.ZouCount = qint16(W);
    s.XqCount = qint16(days);
    s.FirstXq = 1;
    s.KbSimple = false;
    // Only kind 0 gets hours in the class rows below; the other kinds stay at zero.
    s.KeXZNames = {kZhengKe, QStringLiteral("早自习"), QStringLiteral("晚自习")};
    s.SchoolName = QStringLiteral("生成学校");

    // Morning periods first; doubles within the morning and within the afternoon.
    const int morning = (P + 1) / 2;
    s.KeJsList.clear();
    for (int js = 0; js < P; ++js) {
        Period p;
        p.name = QStringLiteral("第") + chineseNumber(js + 1) + QStringLiteral("节");
        // With P = 8, morning is 4: periods 0 to 3 get sx 0 and lt true, and periods 4 to 7 get sx
        // 1 and lt false.
        p.sx = js < morning ? 0 : 1;
        p.lt = js < morning;
        s.KeJsList.append(p);
    }

    // Slots cover all seven weekdays of every week in the cycle, P × 7 × W, which is 112 for 8
    // periods and 2 weeks.
    const int slotCount = P * 7 * W;
    s.DefaultPreset = QStringList(slotCount);
    s.NjsKeXZ = QList<qint16>(slotCount, 0);
    for (int njs = 0; njs < slotCount; ++njs) {
        const int xq = NjsToXq(njs);
        // Only the school days from FirstXq on get the automatic preset; every other slot keeps an
        // empty preset.
        if (xq >= s.FirstXq && xq < s.FirstXq + days)
            s.DefaultPreset[njs] = kAuto;
    }
    s.KsDay.fill(0);
    SetDefaultKsTable();
    s.TeaDayLimits = TeaDayLimitsRec();
    // The all-kinds cap leaves two periods of each day free, but never drops below 2; 8 periods
    // give 6.
    s.TeaDayLimits.TeaMaxAll = qint16(std::max(2, P - 2));

    Room computerRoom;
    computerRoom.name = QStringLiteral("微机室");
    computerRoom.py = QStringLiteral("wjs");
    computerRoom.banCount = 2;
    s.ClassRomList = {computerRoom};

    // Subjects, and a teaching group per subject that its teachers belong to.
    s.GpList.clear();
    // Subjects take the first kSubjectCount entries of GpList and their groups take the next ones
    // in the same order; teachers later name their group by the subject name with the group
    // suffix.
    for (const SubjectPlan &p : kSubjects) {
        SubjectGroup subject;
        subject.name = QString::fromUtf8(p.name);
        subject.py = QString::fromLatin1(p.py);
        subject.isKm = true;
        s.GpList.append(subject);
    }
    for (const SubjectPlan &p : kSubjects) {
        SubjectGroup group;
        group.name = QString::fromUtf8(p.name) + QStringLiteral("组");
        group.py = QString::fromLatin1(p.py) + QStringLiteral("z");
        s.GpList.append(group);
    }

    // Grades of about ten classes.
    const int classes = std::max(1, shape.classes);
    // Rounds up: 1000 classes give 100 grades and 25 classes give 3.
    const int grades = (classes + 9) / 10;
    s.LjList.clear();
    for (int g = 0; g < grades; ++g) {
        Grade grade;
        grade.name = chineseNumber(g + 1) + QStringLiteral("年级");
        grade.shortName = chineseNumber(g + 1) + QStringLiteral(".");
        s.LjList.append(grade);
    }

    const std::vector<int> weekly = weeklyHours(P * days);
    s.BanList.clear();
    for (int b = 0; b < classes; ++b) {
        // g spreads the classes evenly over the grades, and firstOfGrade is the first b that maps
        // to g, so classes are numbered from one within each grade. With 25 classes in 3 grades, b
        // = 8 falls in grade 0 while b = 9 gives g = 27 / 25 = 1 and firstOfGrade = 27 / 3 = 9, so
        // it is named class one.
        const int g = b * grades / classes;
        const int firstOfGrade = (g * classes + grades - 1) / grades;
        Class c;
        c.name = chineseNumber(b - firstOfGrade + 1) + QStringLiteral("班");
        c.shortName = chineseNumber(b - firstOfGrade + 1);
        c.lj = s.LjList[g].name;
        c.ljShort = s.LjList[g].shortName;
        c.kb = QList<Cell>(slotCount);
        for (int njs = 0; njs < slotCount; ++njs) {
            c.kb[njs].preset = s.DefaultPreset[njs];
            c.kb[njs].ban = qint16(b);
        }
        for (int i = 0; i < kSubjectCount; ++i) {
            ClassSubject row;
            row.name = QString::fromUtf8(kSubjects[i].name);
            if (kSubjects[i].room)
                row.room = computerRoom.name;
            row.kinds = QList<KindHours>(s.KeXZNames.size());
            // Hours are per cycle: the weekly figure times the number of weeks.
            row.kinds[0].hours = qint16(weekly[i] * W);
            c.km.append(row);
        }
        s.BanList.append(c);
    }

    // Teachers per subject in proportion to its load; each teaches a block of neighbouring classes.
    const int teacherCount = std::max(kSubjectCount, shape.teachers);
    const int load = std::accumulate(weekly.begin(), weekly.end(), 0);
    std::vector<int> perSubject(kSubjectCount);
    int assigned = 0;
    for (int i = 0; i < kSubjectCount; ++i) {
        // Each subject gets its share of the teachers by load, clamped to 1..classes so that every
        // one of its teachers receives at least one class below.
        perSubject[i] = std::clamp(int(std::lround(double(teacherCount) * weekly[i] / load)), 1, classes);
        assigned += perSubject[i];
    }
    // Rounding can overshoot the count, so the largest subjects give up teachers one at a time.
    // Teachers left over when the shares fall short keep no group and teach nothing.
    while (assigned > teacherCount) {
        auto it = std::max_element(perSubject.begin(), perSubject.end());
        --*it;
        --assigned;
    }

    s.TeaList.clear();
    for (int t = 0; t < teacherCount; ++t) {
        Teacher teacher;
        teacher.name = QStringLiteral("教师%1").arg(t + 1, 3, 10, QLatin1Char('0'));
        teacher.py = QStringLiteral("js%1").arg(t + 1, 3, 10, QLatin1Char('0'));
        // This is the only use of the generator in GenerateSchool.
        teacher.sex = qint16(1 + rng() % 2);
        teacher.kb = QList<qint16>(slotCount, -1);
        teacher.hb = QList<qint16>(slotCount, 0);
        s.TeaList.append(teacher);
    }
    int next = 0;
    for (int i = 0; i < kSubjectCount; ++i) {
        for (int k = 0; k < perSubject[i]; ++k)
            s.TeaList[next + k].gps = QString::fromUtf8(kSubjects[i].name) + QStringLiteral("组");
        // Class b of the subject goes to teacher next + b × perSubject / classes, so each teacher
        // takes a consecutive block; with 1000 classes and 100 teachers, classes 0 to 9 go to the
        // subject's first teacher.
        for (int b = 0; b < classes; ++b)
            s.BanList[b].km[i].tea = s.TeaList[next + b * perSubject[i] / classes].name;
        next += perSubject[i];
    }
}

int PlaceLessonsGreedily(std::uint64_t seed)
{
    // A generator of its own from the seed, so the same model and seed repeat the same placement.
    std::mt19937_64 rng(seed);
    int placed = 0;
    const int classes = Sys().BanList.size();
    for (int b = 0; b < classes; ++b) {
        // The cells cover the class's whole timetable, non-school days included; CheckKe alone
        // decides where a row may go.
        std::vector<int> cells(Sys().BanList[b].kb.size());
        std::iota(cells.begin(), cells.end(), 0);
        std::shuffle(cells.begin(), cells.end(), rng);
        const int rows = Sys().BanList[b].km.size();
        for (int njs : cells) {
            // Each cell tries the rows from a random start and wraps round, so the early rows are
            // not always favoured; a class with no rows tries nothing.
            const int start = int(rng() % std::max(1, rows));
            for (int k = 0; k < rows; ++k) {
                const int row = (start + k) % rows;
                // A zero from CheckKe is taken as acceptance: the first accepted row is set and
                // the loop moves to the next cell.
                if (CheckKe(b, njs, row, kNoOtherNjs, -1, -1) == 0) {
                    SetKb(b, njs, row, false, true);
                    ++placed;
                    break;
                }
            }
        }
    }
    return placed;
}

} // namespace velmora::bench
