/*
 * Checks the hint that KBmove writes to the status panel when the pointer passes a cell of a class
 * grid. The expected refusal texts are built from CheckKe's own messages for each direction of the
 * swap, so the test depends on the check's results and not on its wording. checkWords runs the
 * check for putting one cell's lesson into another cell and returns the message left in
 * Sys().CheckMsg. A final check confirms that showing hints never changes the timetable.
 */
#include "model/cellwrites.h"
#include "engine/checkke.h"
#include "mainwindowfixture.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"

#include <QLabel>

using namespace velmora;
using test::MainWindowTest;

namespace {

// The words that the rule check gives for the lesson of cell from placed into cell to.
QString checkWords(int ban, int to, int from, int *code)
{
    *code = CheckKe(ban, to, GetCellKmIndex(ban, from), from, -1, -1);
    // Read straight after the call, before any other check runs.
    return Sys().CheckMsg;
}

} // namespace

// In the sample's two-week cycle: cell 16 is Monday's first period (week 0) and holds 语文, 30 is
// Monday's second period, 26 Saturday's first period (a slot without lessons), 0 Sunday's first.
TEST_F(MainWindowTest, SwapHintTellsWhetherTwoLessonsCanChangePlaces)
{
    SetKb(0, 16, test::Row(0, QStringLiteral("语文")), false, true);
    ASSERT_EQ(Sys().BanList[0].kb[16].km, QStringLiteral("语文"));
    int code1 = 0;
    int code2 = 0;
    const QString toSaturday = checkWords(0, 26, 16, &code1);
    const QString fromSaturday = checkWords(0, 16, 26, &code2);
    // At least one direction of the Monday–Saturday swap must be refused, or the "refused" case
    // below would expect a refusal that never comes.
    ASSERT_NE(code1 + code2, 0);
    // The hint names the lesson's move first (语文 to the empty slot) and the reverse move second,
    // each followed by that direction's check message.
    const QString refused = QStringLiteral("不能换课，原因是 语文→空课:") + toSaturday + QStringLiteral("  空课→语文:")
                            + fromSaturday;
    checkWords(0, 30, 16, &code1);
    checkWords(0, 16, 30, &code2);
    ASSERT_EQ(code1 + code2, 0) << "语文 may move within Monday";
    const QString toSunday = checkWords(0, 0, 16, &code1);
    const QString fromSunday = checkWords(0, 16, 0, &code2);

    struct Case {
        const char *name;
        int curNjs;
        int ban;
        int njs;
        QString hint;
    };
    // With nothing picked (CurNjs 0), the picked cell is the empty slot 0, so the hint lists the
    // empty-to-语文 direction first. Slot 5000 and class 7 are outside the sample, and class -1
    // means no class, so all three leave the panel empty.
    const Case cases[] = {
        {"no class under the mouse", 16, -1, 30, QString()},
        {"both directions allowed", 16, 0, 30, QStringLiteral("可以换课。")},
        {"refused", 16, 0, 26, refused},
        {"picked in an all-weeks grid: week 0 of both slots", -8, 0, 27, refused},
        {"nothing picked yet: slot 0", 0, 0, 16,
         QStringLiteral("不能换课，原因是 空课→语文:") + fromSunday + QStringLiteral("  语文→空课:") + toSunday},
        {"a slot outside the timetable", 16, 0, 5000, QString()},
        {"a class that does not exist", 16, 7, 30, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sys().CurNjs = qint16(c.curNjs);
        main->statusPanel()->setText(QStringLiteral("old"));
        // The panel is set to "old" first, so an empty expected hint shows that KBmove cleared the
        // panel, not that it left it alone.
        main->KBmove(c.ban, c.njs);
        EXPECT_EQ(main->statusPanel()->text(), c.hint);
    }
    EXPECT_EQ(Sys().BanList[0].kb[16].km, QStringLiteral("语文")) << "the hint changes nothing";
}
