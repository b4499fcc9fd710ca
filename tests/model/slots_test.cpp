/*
 * Checks the slot arithmetic, the name lookups over the system's lists, the class subject-code
 * lookups for cells and presets, and the pinyin initials. Each runs against the shared system
 * returned by Sys(). Since every test changes that same global state, most cases start from
 * ReSetSystem or from a fixture that rebuilds the lists. The arithmetic case only sets the period
 * and week counts, which are all the slot routines read.
 */
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

template <typename Record>
Record named(const char *name)
{
    Record r;
    r.name = QString::fromUtf8(name);
    return r;
}

// Sets only the two counts the slot routines read. With P periods a day and W weeks there are P *
// 7 * W slots, so MaxNjs is P * 7 * W - 1; here 7 * 7 * 2 - 1 = 97.
void setShape(int periods, int weeks)
{
    Sys().KeJsCount = static_cast<qint16>(periods);
    Sys().ZouCount = static_cast<qint16>(weeks);
}

} // namespace

TEST(SlotArithmetic, SplitsSlotsIntoPeriodWeekdayAndWeek)
{
    setShape(7, 2);
    // The expected values follow njs = js * 7 * weeks + xq * weeks + zou. For example, 15 = 1 * 14
    // + 0 * 2 + 1 gives period 1, weekday 0, week 1, and 13 = 0 * 14 + 6 * 2 + 1 gives period 0,
    // weekday 6, week 1.
    struct Case {
        int njs, js, xq, zou;
    } cases[] = {
        {0, 0, 0, 0}, {2, 0, 1, 0}, {15, 1, 0, 1}, {97, 6, 6, 1}, {14, 1, 0, 0}, {13, 0, 6, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NjsToJs(c.njs), c.js) << c.njs;
        EXPECT_EQ(NjsToXq(c.njs), c.xq) << c.njs;
        EXPECT_EQ(NjsToZou(c.njs), c.zou) << c.njs;
        // The timetable index leaves out the week, so slots 14 and 15 both map to index 7.
        EXPECT_EQ(NjsToTsIndex(c.njs), c.xq + 7 * c.js) << c.njs;
    }
    EXPECT_EQ(MaxNjs(), 97);
}

TEST(SlotArithmetic, EmptySystemHasNoSlots)
{
    ReSetSystem();
    EXPECT_EQ(MaxNjs(), -1);
    // After a reset every list keeps one blank record, so the empty name finds teacher 0 even
    // though no slot exists.
    EXPECT_EQ(FindTea(QString()), 0);
}

TEST(Lookups, FindGpKeepsTheLastMatchAndTheOthersTheFirst)
{
    ReSetSystem();
    TimetableSystem &s = Sys();
    s.GpList = {named<SubjectGroup>("语文"), named<SubjectGroup>("语文")};
    s.ClassRomList = {named<Room>("A"), named<Room>("A")};
    s.TeaList = {named<Teacher>("T"), named<Teacher>("T")};
    s.LjList = {named<Grade>("一年级"), named<Grade>("一年级")};
    // Both groups carry the same name; FindGp reports the later one, while rooms, teachers and
    // grades report the earlier one.
    EXPECT_EQ(FindGp(QStringLiteral("语文")), 1);
    EXPECT_EQ(FindClassRom(QStringLiteral("A")), 0);
    EXPECT_EQ(FindTea(QStringLiteral("T")), 0);
    EXPECT_EQ(FindLj(QStringLiteral("一年级")), 0);
    EXPECT_EQ(FindGp(QStringLiteral("数学")), -1);
    EXPECT_EQ(FindTea(QStringLiteral("t")), -1) << "names compare case-sensitively";
}

TEST(Lookups, FindBanMatchesTheFullNameOnly)
{
    ReSetSystem();
    Class a;
    a.lj = QStringLiteral("一年级");
    a.name = QStringLiteral("一班");
    Class b;
    b.lj = QStringLiteral("一年");
    b.name = QStringLiteral("级一班");
    Sys().BanList = {b, a};
    // Class b's grade and name both differ from a's but join to the same text, so the match is on
    // grade plus name, and b, listed first, wins.
    EXPECT_EQ(FindBan(QStringLiteral("一年级一班")), 0) << "the joined texts are equal, as the name says";
    Sys().BanList = {a};
    EXPECT_EQ(FindBan(QStringLiteral("一年级一班")), 0);
    EXPECT_EQ(FindBan(QStringLiteral("一班")), -1);
    EXPECT_EQ(BanFullName(0), QStringLiteral("一年级一班"));
}

class ClassLookups : public testing::Test {
protected:
    // One period a day over one week gives seven slots, 0 to 6, and every preset starts empty. The
    // class has a 数学 row taught by Wemba and a blank row at index 1.
    void SetUp() override
    {
        ReSetSystem();
        setShape(1, 1);
        Sys().DefaultPreset = QStringList(7);
        Class c;
        c.name = QStringLiteral("一班");
        c.kb = QList<Cell>(7);
        ClassSubject maths;
        maths.name = QStringLiteral("数学");
        maths.tea = QStringLiteral("Wemba");
        ClassSubject blank;
        c.km = {maths, blank};
        Sys().BanList = {c};
    }
};

TEST_F(ClassLookups, KmCodesOfTexts)
{
    // Empty text, 自动 and names outside the class's rows map to the three special codes; a row's
    // name maps to its row index.
    EXPECT_EQ(FindBanKm(0, QString()), kKmEmpty);
    EXPECT_EQ(FindBanKm(0, kAuto), kKmAuto);
    EXPECT_EQ(FindBanKm(0, QStringLiteral("数学")), 0);
    EXPECT_EQ(FindBanKm(0, QStringLiteral("语文")), kKmOther);
    // FindBanKm treats the empty text as kKmEmpty, but GetBanKmIndex searches the rows and finds
    // the blank one.
    EXPECT_EQ(GetBanKmIndex(0, QString()), 1) << "the blank row is found by the empty name";
    EXPECT_EQ(FindBanKmTea(0, QStringLiteral("Wemba"), QStringLiteral("数学")), 0);
    EXPECT_EQ(FindBanKmTea(0, QStringLiteral("Odrin"), QStringLiteral("数学")), -1);
}

TEST_F(ClassLookups, CellLookupsStayInsideTheTimetable)
{
    // Slots below 0 or past MaxNjs give -1 instead of reading outside kb.
    EXPECT_EQ(GetCellKmIndex(0, -1), -1);
    EXPECT_EQ(GetCellKmIndex(0, MaxNjs() + 1), -1);
    Sys().BanList[0].kb[3].km = QStringLiteral("数学");
    EXPECT_EQ(GetCellKmIndex(0, 3), 0);
}

TEST_F(ClassLookups, GetCellKmFallsBackToThePreset)
{
    // After this removal no row of the class carries the empty name.
    Sys().BanList[0].km.removeLast(); // no blank row
    Sys().DefaultPreset[2] = QStringLiteral("语文");
    Sys().DefaultPreset[4] = kAuto;
    // The flag decides whether an empty cell falls back to the preset. With it, slot 2's preset
    // 语文, which is not a row of this class, gives kKmOther; without it, the empty cell gives
    // kKmEmpty.
    EXPECT_EQ(GetCellKm(0, 2, true), kKmOther);
    EXPECT_EQ(GetCellKm(0, 2, false), kKmEmpty);
    EXPECT_EQ(GetCellKm(0, 4, true), kKmAuto);
    EXPECT_EQ(GetCellKm(0, 5, true), kKmEmpty);
    Sys().BanList[0].kb[5].km = QStringLiteral("合班课");
    // A cell text that names no row, such as 合班课, gives kKmOther even without the preset fallback.
    EXPECT_EQ(GetCellKm(0, 5, false), kKmOther);
    Sys().BanList[0].kb[6].km = QStringLiteral("数学");
    EXPECT_EQ(GetCellKm(0, 6, true), 0);
}

TEST_F(ClassLookups, GetPresetFollowsOwnPreset)
{
    Sys().DefaultPreset[1] = kAuto;
    Sys().BanList[0].kb[1].preset = QStringLiteral("音乐");
    // While ownPreset is false, the school preset is used instead of the cell's own text; a class
    // index of -1 yields the empty string.
    EXPECT_EQ(GetPreset(0, 1), kAuto);
    Sys().BanList[0].ownPreset = true;
    EXPECT_EQ(GetPreset(0, 1), QStringLiteral("音乐"));
    EXPECT_EQ(GetPreset(-1, 1), QString());
}

TEST(Pinyin, CodesOfNames)
{
    struct Case {
        const char *text, *code;
    } cases[] = {
        {"数学", "sx"}, {"微机室", "wjs"}, {"第1节", "d1j"}, {"A班", "Ab"}, {"", ""},
        {"啊", "a"},    {"座", "z"},       {"亍", "z"},     {"齄", "齄"}, {"①", "①"},
        {"𠀀", "𠀀"}, // outside the basic plane: both halves stay
    };
    // Each Chinese character becomes the initial of its reading, while letters and digits stay as
    // written. Characters the routine has no initial for, such as 齄 and ①, are copied unchanged.
    for (const Case &c : cases)
        EXPECT_EQ(GetPyCode(QString::fromUtf8(c.text)), QString::fromUtf8(c.code)) << c.text;
}
