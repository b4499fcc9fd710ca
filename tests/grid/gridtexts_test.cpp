/*
 * Checks the texts and colours the grid builds: cell captions and tooltips in every display mode
 * and week scope, in class and teacher views, merged-class cells, and the course list's
 * remaining-hours text. CellTexts places lessons for two classes so that the weeks differ at
 * chosen slots. In the merged scope a cell whose weeks differ reads "..." and its tooltip joins
 * week 1 and week 2 with '/', where an empty side is a free week.
 */
#include "gridfixture.h"

#include "grid/gridtexts.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Class 一班: 语文 (Odrin) on Monday period 1 in both weeks, 数学 (Wemba) on Monday period 2 in
// week 1 only, 电脑 (Yunda, 微机室) and then 音乐 (Fesko) on Tuesday period 1. Class 二班: 语文 on
// Monday period 3 in week 2; so Odrin teaches 一班 on Wednesday period 1 in week 1 and 二班 there
// in week 2.
class CellTexts : public GridTest {
protected:
    // Both weeks of Monday period 1 hold 语文, so merged cells there agree. 数学, Tuesday's pair and
    // Wednesday's classes each differ between the weeks.
    void SetUp() override
    {
        GridTest::SetUp();
        Place(0, Slot(1, kMonday, 0), kChinese);
        Place(0, Slot(1, kMonday, 1), kChinese);
        Place(0, Slot(2, kMonday, 0), kMaths);
        Place(0, Slot(1, kTuesday, 0), kComputing);
        Place(0, Slot(1, kTuesday, 1), kMusic);
        Place(1, Slot(3, kMonday, 1), kChinese);
        Place(0, Slot(1, kWednesday, 0), kChinese);
        Place(1, Slot(1, kWednesday, 1), kChinese);
    }
};

struct CaptionCase {
    const char *what;
    int tea;       // -1: the class view of 一班
    // 1 or 2 is that week, 0 the merged scope and -1 every week, as the case names show.
    int zou;
    int mode;
    int slot;      // the label
    const char *caption;
    const char *toolTip;
};

} // namespace

TEST_F(CellTexts, CaptionsAndTooltipsInEveryModeAndScope)
{
    const int odrin = FindTea(QStringLiteral("Odrin"));
    // Week-1 slots of the sample system; adding 1 gives the week-2 cell.
    const int mon1 = Slot(1, kMonday, 0), mon2 = Slot(2, kMonday, 0), mon3 = Slot(3, kMonday, 0), tue1 = Slot(1, kTuesday, 0),
              wed1 = Slot(1, kWednesday, 0);
    // "all" captions join a course's first character and a teacher's initial. Preset mode shows 自动
    // for any cell.
    const CaptionCase cases[] = {
        {"course, week 1", -1, 1, kModeCourse, mon1, "语文", "语文"},
        {"course, week 2", -1, 2, kModeCourse, tue1 + 1, "音乐", "音乐"},
        {"course, week 2, free", -1, 2, kModeCourse, mon2 + 1, "", ""},
        {"course, merged, same in both weeks", -1, 0, kModeCourse, mon1, "语文", "语文"},
        {"course, merged, second week free", -1, 0, kModeCourse, mon2, "...", "数学/"},
        {"course, merged, weeks differ", -1, 0, kModeCourse, tue1, "...", "电脑/音乐"},
        {"course, every week", -1, -1, kModeCourse, tue1 + 1, "音乐", "音乐"},
        {"teacher, week 1", -1, 1, kModeTeacher, mon1, "Odrin", "Odrin"},
        {"teacher, every week", -1, -1, kModeTeacher, tue1 + 1, "Fesko", "Fesko"},
        {"teacher, merged", -1, 0, kModeTeacher, tue1, "...", "Yunda/Fesko"},
        {"room, week 1", -1, 1, kModeRoom, tue1, "微机室", "微机室"},
        {"room, merged", -1, 0, kModeRoom, tue1, "...", "微机室/"},
        {"all, week 1", -1, 1, kModeAll, mon1, "语 O", "语 O"},
        {"all, empty cell", -1, 1, kModeAll, mon3, "", ""},
        {"all, merged: a lesson only in week 1 is not passed off as every week's", -1, 0, kModeAll, mon2, "...",
         "数 W/"},
        {"preset, week 1", -1, 1, kModePreset, mon1, "自动", "自动"},
        {"preset, merged", -1, 0, kModePreset, mon3, "自动", "自动"},
        {"teacher view, course", odrin, 1, kModeCourse, mon1, "语文", "语文"},
        {"teacher view, free", odrin, 1, kModeCourse, mon3, "", ""},
        {"teacher view, merged, only week 2", odrin, 0, kModeCourse, mon3, "...", "/语文"},
        {"teacher view, class and course", odrin, 2, kModeTeacher, mon3 + 1, "一.二 语", "一.二 语"},
        {"teacher view, class and course, merged", odrin, 0, kModeTeacher, mon1, "一.一 语", "一.一 语"},
        {"teacher view, merged: another class in week 2 shows", odrin, 0, kModeTeacher, wed1, "...",
         "一.一 语/一.二 语"},
        {"teacher view, class", odrin, 1, kModeAll, mon1, "一年级一班", "一年级一班"},
        {"teacher view, class, merged", odrin, 0, kModeAll, wed1, "...", "一年级一班/一年级二班"},
        {"teacher view, preset", odrin, 1, kModePreset, mon1, "自动", "自动"},
    };
    for (const CaptionCase &c : cases) {
        // A negative tea shows class 0; otherwise the class is -1 and the teacher is shown.
        show(c.tea < 0 ? 0 : -1, c.tea, c.zou, c.mode);
        EXPECT_TRUE(label(c.slot).visible) << c.what;
        EXPECT_EQ(label(c.slot).caption, QString::fromUtf8(c.caption)) << c.what;
        EXPECT_EQ(label(c.slot).toolTip, QString::fromUtf8(c.toolTip)) << c.what;
    }
}

TEST_F(CellTexts, ClassNamesFollowTheShortNameSetting)
{
    const int odrin = FindTea(QStringLiteral("Odrin"));
    // KbSimple switches class names to the short form, so "一年级一班" becomes "一.一".
    Sys().KbSimple = true;
    show(-1, odrin, 1, kModeAll);
    EXPECT_EQ(label(Slot(1, kMonday, 0)).caption, QStringLiteral("一.一"));
    // Class indexes out of range, negative or past the list, give an empty name.
    EXPECT_EQ(GetBanName(-1), QString());
    EXPECT_EQ(GetBanName(99), QString());
}

// A merged lesson of 数学 taught by Wemba to both classes on Thursday period 1.
TEST_F(CellTexts, MergedLessonsInATeacherView)
{
    const int wemba = FindTea(QStringLiteral("Wemba"));
    const int thu1 = Slot(1, 4, 0);
    // The merged lesson lists 二班 before 一班; cellBan reports that first class, index 1.
    MergedLesson merged;
    merged.teas = {QStringLiteral("Wemba")};
    merged.bans = {QStringLiteral("一年级二班"), QStringLiteral("一年级一班")};
    merged.km = kMaths;
    // zou -1 is the every-week scope, as the caption cases use it.
    merged.zou = -1;
    Sys().HbList << merged;
    for (int ban : {0, 1}) {
        Cell &cell = Sys().BanList[ban].kb[thu1];
        cell.km = kMaths;
        cell.tea = QStringLiteral("Wemba");
        cell.hb = 1;
    }
    Sys().TeaList[wemba].hb[thu1] = 1;
    // For a merged cell, the teacher's kb holds the lesson's index in HbList rather than a course,
    // here the one just appended.
    Sys().TeaList[wemba].kb[thu1] = static_cast<qint16>(Sys().HbList.size() - 1);

    show(-1, wemba, 1, kModeTeacher);
    // Teacher mode shows 合 with the course's first character; all mode shows 合班.
    EXPECT_EQ(label(thu1).caption, QStringLiteral("合 数"));
    EXPECT_EQ(grid.cellBan(thu1), 1) << "the merged lesson's first class";
    show(-1, wemba, 1, kModeAll);
    EXPECT_EQ(label(thu1).caption, QStringLiteral("合班"));
}

TEST_F(CellTexts, TextColoursFollowTheLessonKind)
{
    // Places a lesson in period 0, which is 早自习, so its text turns blue.
    Place(0, Slot(0, kMonday, 0), kMusic); // period 0 is 早自习
    show(0, -1, 1, kModeCourse);
    EXPECT_EQ(label(Slot(0, kMonday, 0)).fore, kVbBlue);
    EXPECT_EQ(label(Slot(1, kMonday, 0)).fore, kVbBlack);
    show(0, -1, 1, kModePreset);
    EXPECT_EQ(label(Slot(1, kMonday, 0)).fore, kVbGrey) << "自动";

    // A ghost lesson disappears with the next colouring.
    CellLabel &free = grid.state().sheet.cells[Slot(3, kMonday, 0)];
    free.caption = QStringLiteral("一.二 语");
    free.fore = kTextGhost;
    // ColorCells clears any ghost caption and restores black text.
    grid.state().ColorCells();
    EXPECT_EQ(free.caption, QString());
    EXPECT_EQ(free.fore, kVbBlack);
}

// The course row's left text lists the hours still to place per kind and the teacher. Once all are
// placed it shows 总数 in grey. Cases run in order and each prepare keeps its changes, so "all
// placed" starts from the hours set by the case before.
TEST_F(CellTexts, RemainingLessons)
{
    ClassSubject &maths = Sys().BanList[0].km[Row(0, kMaths)];
    ClassSubject &music = Sys().BanList[0].km[Row(0, kMusic)];
    struct Case {
        const char *what;
        std::function<void()> prepare;
        int row;
        const char *text;
        quint32 fore;
    } cases[] = {
        {"lessons left", [] {}, Row(0, kChinese), "正课:3  Odrin", kVbBlack},
        {"several kinds left", [&] { maths.kinds[1].hours = 2; }, Row(0, kMaths), "正课:5 早自习:2  Wemba", kVbBlack},
        {"all placed", [&] { maths.kinds[0].hours = 1; maths.kinds[1].hours = 0; }, Row(0, kMaths),
         "总数:1:0:0: Wemba", kVbGrey},
        // One lesson too many of kind 0 must not hide the 早自习 still missing.
        {"one kind over, another short", [&] { music.kinds[0].hours = 1; music.kinds[1].hours = 1; },
         Row(0, kMusic), "早自习:1  Fesko", kVbBlack},
        {"no teacher", [&] { music.tea.clear(); music.kinds[0].hours = 5; music.kinds[1].hours = 0; },
         Row(0, kMusic), "正课:2  ", kVbBlack},
    };
    // Two 音乐 lessons on Thursday, placed once before any case, are what the music cases count
    // against.
    Place(0, Slot(2, kThursday, 0), kMusic);
    Place(0, Slot(4, kThursday, 0), kMusic);
    for (const Case &c : cases) {
        c.prepare();
        show(0, -1, 1, kModeCourse);
        EXPECT_EQ(grid.state().sheet.courses[c.row].left, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(grid.state().sheet.courses[c.row].leftFore, c.fore) << c.what;
    }
}
