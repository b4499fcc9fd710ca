#include "model/cellwrites.h"
#include "model/kmsetstr.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Row;
using test::Slot;

const QString kMaths = QStringLiteral("数学");

ClassSubject &row(int ban, int km) { return Sys().BanList[ban].km[km]; }
QList<int> hours(const ClassSubject &r)
{
    QList<int> h;
    for (const KindHours &k : r.kinds)
        h << k.hours;
    return h;
}

// The sample system (two weeks; kinds 正课, 早自习, 晚自习) with class 0's 数学 taught by Wemba in
// the class's own room, without special requirement, 10, 2 and 0 lessons of the three kinds.
class RowText : public testing::Test {
protected:
    void SetUp() override
    {
        test::LoadSampleSystem();
        maths = Row(0, kMaths);
        ClassSubject &r = row(0, maths);
        r.kinds[0].hours = 10;
        r.kinds[1].hours = 2;
        r.kinds[2].hours = 0;
    }
    int maths = 0;
};

TEST_F(RowText, WrittenFromARow)
{
    ASSERT_EQ(maths, 1);
    EXPECT_EQ(KmsetToStr(0, 1), QStringLiteral("0,1,数学,Wemba,,,10,2,0"));
    row(0, 1).room = QStringLiteral("微机室");
    row(0, 1).ts = QStringLiteral("1||1");
    EXPECT_EQ(KmsetToStr(0, 1), QStringLiteral("0,1,数学,Wemba,微机室,1||1,10,2,0"));
    // No row: one empty field for every lesson kind and six more, joined by n + 6 commas.
    EXPECT_EQ(KmsetToStr(0, -1), QString(9, QLatin1Char(',')));
    EXPECT_EQ(KmsetToStr(0, 99), QString(9, QLatin1Char(',')));
    EXPECT_EQ(KmsetToStr(7, 0), QString(9, QLatin1Char(',')));
}

TEST_F(RowText, TheDialogsResultAppliesToTheRowTheCallerNames)
{
    EXPECT_EQ(StrtoKmset(0, maths, QStringLiteral(",0,数学,Wemba,,,12,2,0")), maths);
    const ClassSubject &r = row(0, maths);
    EXPECT_EQ(r.name, kMaths);
    EXPECT_EQ(r.tea, QStringLiteral("Wemba"));
    EXPECT_EQ(hours(r), QList<int>({12, 2, 0}));
    EXPECT_EQ(KmsetToStr(0, maths), QStringLiteral("0,1,数学,Wemba,,,12,2,0"));
}

TEST_F(RowText, ABlankSubjectOrAMissingClassAppliesNothing)
{
    const QList<ClassSubject> before = Sys().BanList[0].km;
    const struct {
        int ban;
        int km;
        QString text;
    } cases[] = {
        {0, maths, QString(10, QLatin1Char(','))}, // what the dialog holds after 取消 on an empty row
        {0, maths, QString(9, QLatin1Char(','))},  // KmsetToStr of no row
        {0, -1, QString(9, QLatin1Char(','))},
        {0, maths, QStringLiteral(",0,  ,Fesko,,,1,1,1")},
        {0, maths, QString()},
        {-1, maths, QStringLiteral(",0,数学,Fesko,,,1,1,1")},
        {2, -1, QStringLiteral(",0,数学,Fesko,,,1,1,1")},
        // "自动" names the free slot and can never be a subject of a class.
        {0, -1, QStringLiteral(",0,自动,Fesko,,,1,1,1")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StrtoKmset(c.ban, c.km, c.text), 0) << c.text.toStdString();
        ASSERT_EQ(Sys().BanList[0].km.size(), before.size()) << c.text.toStdString();
        for (int i = 0; i < before.size(); ++i) {
            EXPECT_EQ(row(0, i).tea, before[i].tea);
            EXPECT_EQ(hours(row(0, i)), hours(before[i]));
        }
    }
}

TEST_F(RowText, NoRowFindsTheSubjectsRowOrAddsOne)
{
    const int rows = Sys().BanList[0].km.size();
    EXPECT_EQ(StrtoKmset(0, -1, QStringLiteral(",0,数学,Wemba,,,4,0,0")), maths);
    EXPECT_EQ(Sys().BanList[0].km.size(), rows);
    EXPECT_EQ(hours(row(0, maths)), QList<int>({4, 0, 0}));

    EXPECT_EQ(StrtoKmset(0, -1, QStringLiteral(",0,美术,Fesko,微机室,,2,0,4")), rows);
    const ClassSubject &added = row(0, rows);
    EXPECT_EQ(added.name, QStringLiteral("美术"));
    EXPECT_EQ(added.tea, QStringLiteral("Fesko"));
    EXPECT_EQ(added.room, QStringLiteral("微机室"));
    EXPECT_EQ(hours(added), QList<int>({2, 0, 4}));
}

TEST_F(RowText, AnotherSubjectKeysTheTeacherButNeverRenamesTheRow)
{
    const int chinese = Row(0, QStringLiteral("语文"));
    // Row 数学 (Wemba) with subject 语文: no 语文 row has Wemba, so no teacher changes.
    EXPECT_EQ(StrtoKmset(0, maths, QStringLiteral(",0,语文,Fesko,微机室,1,3,3,3")), maths);
    EXPECT_EQ(row(0, maths).name, kMaths);
    EXPECT_EQ(row(0, maths).tea, QStringLiteral("Wemba"));
    EXPECT_EQ(row(0, chinese).tea, QStringLiteral("Odrin"));
    EXPECT_EQ(row(0, maths).room, QStringLiteral("微机室"));
    EXPECT_EQ(row(0, maths).ts, QStringLiteral("1"));
    EXPECT_EQ(hours(row(0, maths)), QList<int>({3, 3, 3}));

    // Row 数学 with subject 语文 while 语文 is also Wemba's: that row gets the teacher.
    row(0, chinese).tea = QStringLiteral("Wemba");
    StrtoKmset(0, maths, QStringLiteral(",0,语文,Fesko,,,3,3,3"));
    EXPECT_EQ(row(0, chinese).tea, QStringLiteral("Fesko"));
    EXPECT_EQ(row(0, maths).tea, QStringLiteral("Wemba"));
}

TEST_F(RowText, HoursFieldsMissingExtraOrUnreadable)
{
    // Missing fields read as empty, so as 0; fields behind the last kind are ignored.
    EXPECT_EQ(StrtoKmset(0, maths, QStringLiteral(",0,数学,Wemba,,,7")), maths);
    EXPECT_EQ(hours(row(0, maths)), QList<int>({7, 0, 0}));
    StrtoKmset(0, maths, QStringLiteral(",0,数学,Wemba,,,8,,6,99,x"));
    EXPECT_EQ(hours(row(0, maths)), QList<int>({8, 0, 6}));
    // A text that is no whole number from 0 to 32767 leaves that kind's hours as they were.
    StrtoKmset(0, maths, QStringLiteral(",0,数学,Wemba,,,abc,-3,40000"));
    EXPECT_EQ(hours(row(0, maths)), QList<int>({8, 0, 6}));
    StrtoKmset(0, maths, QStringLiteral(",0,数学,Wemba,,,1.5,32767,007"));
    EXPECT_EQ(hours(row(0, maths)), QList<int>({8, 32767, 7}));
}

TEST_F(RowText, ANewTeacherTakesThePlacedLessons)
{
    const int njs = Slot(1, 1, 0);
    SetKb(0, njs, maths, false, true);
    const int wemba = FindTea(QStringLiteral("Wemba")), fesko = FindTea(QStringLiteral("Fesko"));
    StrtoKmset(0, maths, QStringLiteral(",0,数学,Fesko,,,10,2,0"));
    EXPECT_EQ(row(0, maths).tea, QStringLiteral("Fesko"));
    EXPECT_EQ(Sys().BanList[0].kb[njs].km, kMaths);
    EXPECT_EQ(Sys().BanList[0].kb[njs].tea, QStringLiteral("Fesko"));
    EXPECT_EQ(Sys().TeaList[fesko].kb[njs], 0);
    EXPECT_EQ(Sys().TeaList[wemba].kb[njs], -1);
}

TEST_F(RowText, AnUnchangedTeacherKeepsFixedPresetsAndLocks)
{
    // Writing back the row's own text, as 编辑 does after 取消, must not free the placed lessons.
    const int njs = Slot(1, 1, 0);
    Sys().BanList[0].ownPreset = true;
    SetKb(0, njs, maths, true, true);
    Sys().BanList[0].kb[njs].locked = true;
    EXPECT_EQ(StrtoKmset(0, maths, KmsetToStr(0, maths)), maths);
    const Cell &c = Sys().BanList[0].kb[njs];
    EXPECT_EQ(c.km, kMaths);
    EXPECT_EQ(c.preset, kMaths);
    EXPECT_TRUE(c.locked);
}

} // namespace
} // namespace velmora
