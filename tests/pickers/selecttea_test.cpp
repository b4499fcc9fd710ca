/*
 * Drives the teacher picker against the sample timetable system through its widgets and slots.
 * Each test sets teaString (names separated by '|') before load(), then checks how that string
 * becomes list selections and text-box text, and what the buttons, the right-click menu, pinyin
 * typing and the new-teacher dialog give back. The fixture reloads the sample system and shows the
 * picker so that real mouse events reach the list. Tests that need a modal loop hide the picker
 * first and script the nested dialog with a WhenModal callback. Multi-choice and single-choice
 * (teaGs = 1) each have their own tests.
 */
#include "pickers/selecttea.h"

#include "pickers/newteacher.h"

#include "model/entities.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Collects the texts of the selected items in list order, so a comparison checks their order as
// well as which items are selected.
QStringList selected(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            names << list->item(i)->text();
    return names;
}

// Searches for an item with exactly this text. On a miss it records a non-fatal failure and
// returns nullptr, so the test can still report its other expectations.
QListWidgetItem *itemNamed(const QListWidget *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name)
            return list->item(i);
    ADD_FAILURE() << "no item " << name.toStdString();
    return nullptr;
}

// A click on a teacher, with the keyboard modifiers given, as the mouse does it.
void click(SelectTea &picker, const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QListWidget *list = picker.ListView1();
    // Aims at the centre of the item's visual rect in viewport coordinates, which is where the
    // list maps mouse positions to items.
    const QPoint pos = list->visualItemRect(itemNamed(list, name)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, pos);
    // Delivers the events the click queued, so the picker's reaction shows up before the caller's
    // next expectation.
    QApplication::processEvents();
}

class TeacherChoicePicker : public testing::Test {
protected:
    void SetUp() override
    {
        // Reloaded before every test, because some tests add teachers or reset the system.
        test::LoadSampleSystem();
        // Shown, so that the mouse reaches the list.
        picker.show();
    }
    void TearDown() override { picker.hide(); }

    SelectTea picker;
};

TEST_F(TeacherChoicePicker, ShowsEveryTeacherAndSelectsTheGivenNames)
{
    // "Nobody" is not among the four listed teachers, and the trailing separator adds an empty
    // name. Neither is selected, yet the text box shows the string unchanged and 确定 returns it as
    // given.
    picker.teaString = QStringLiteral("Wemba|Yunda|Nobody|");
    picker.load();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("选择教师"));
    EXPECT_EQ(picker.hint()->text(), QStringLiteral("按住Ctrl或者Shift键可选择多个。"));
    ASSERT_EQ(picker.ListView1()->count(), 4);
    EXPECT_EQ(selected(picker.ListView1()), QStringList({"Wemba", "Yunda"}));
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("Wemba|Yunda|Nobody|"));
    picker.okButton()->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.teaString, QStringLiteral("Wemba|Yunda|Nobody|")) << "returned as given";

    // A picker loaded with no teaString selects nothing. On 确定 the text box is trimmed: "  Fesko "
    // comes back as "Fesko".
    SelectTea empty;
    empty.load();
    EXPECT_TRUE(selected(empty.ListView1()).isEmpty());
    EXPECT_EQ(empty.Text1()->text(), QString());
    empty.Text1()->setText(QStringLiteral("  Fesko "));
    empty.okButton()->click();
    EXPECT_EQ(empty.teaString, QStringLiteral("Fesko"));
}

TEST_F(TeacherChoicePicker, CancelLeavesTheCallersText)
{
    // Hidden first so that exec() opens the picker modally. The callback replaces the text and
    // presses 取消 inside that loop, and the expectation is that teaString still holds "Odrin".
    picker.hide();
    picker.teaString = QStringLiteral("Odrin");
    test::WhenModal<SelectTea>([](SelectTea &p) {
        p.Text1()->setText(QStringLiteral("Wemba"));
        p.cancelButton()->click();
    });
    EXPECT_EQ(picker.exec(), QDialog::Rejected);
    EXPECT_EQ(picker.teaString, QStringLiteral("Odrin"));
}

TEST_F(TeacherChoicePicker, SeveralTeachersAreChosenWithCtrlInListOrder)
{
    picker.teaString = QStringLiteral("Yunda");
    picker.load();
    // A plain click drops the Yunda selection that load made and selects Fesko alone.
    click(picker, QStringLiteral("Fesko"));
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("Fesko")) << "a plain click replaces";
    // Ctrl adds Odrin to the selection. The text box joins the selected names in list order, and
    // Odrin is listed before Fesko, so it reads "Odrin|Fesko" even though Fesko was clicked first.
    click(picker, QStringLiteral("Odrin"), Qt::ControlModifier);
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("Odrin|Fesko")) << "list order, not click order";
    // Reset puts back both the selection and the text that load derived from teaString.
    picker.resetButton()->click();
    EXPECT_EQ(selected(picker.ListView1()), QStringList{QStringLiteral("Yunda")});
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("Yunda"));
}

TEST_F(TeacherChoicePicker, ADoubleClickOffersToChooseTheSelection)
{
    // "外人" is not in the list, so load selects only Yunda. The double-click on Wemba then selects
    // Wemba alone and opens Menu_R.
    picker.teaString = QStringLiteral("Yunda|外人");
    picker.load();
    QListWidget *list = picker.ListView1();
    const QPoint pos = list->visualItemRect(itemNamed(list, QStringLiteral("Wemba"))).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QApplication::processEvents();
    EXPECT_TRUE(picker.Menu_R()->isVisible());
    // The popup is hidden first so that no menu stays open. Calling the Select slot directly
    // accepts with the current selection, Wemba, not the teaString given before load.
    picker.Menu_R()->hide();
    picker.Menu_R_Select_Click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.teaString, QStringLiteral("Wemba"));
}

TEST_F(TeacherChoicePicker, InSingleChoiceAClickReturnsTheTeacher)
{
    // With teaGs = 1 the hint changes to the pinyin hint, and of the two names given only the last
    // one stays selected.
    picker.teaGs = 1;
    picker.teaString = QStringLiteral("Odrin|Wemba");
    picker.load();
    EXPECT_EQ(picker.hint()->text(), QStringLiteral("输入教师的拼音能快速找到。"));
    EXPECT_EQ(selected(picker.ListView1()), QStringList{QStringLiteral("Wemba")}) << "the last one stays";
    // A click beside every teacher chooses nobody.
    QTest::mouseClick(picker.ListView1()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(picker.ListView1()->viewport()->width() - 3, picker.ListView1()->viewport()->height() - 3));
    // After a click on empty viewport space, result() stays 0 (neither Accepted nor Rejected) and
    // the dialog stays shown.
    QApplication::processEvents();
    EXPECT_EQ(picker.result(), 0);
    EXPECT_TRUE(picker.isVisible());
    // In single choice, a plain click on a teacher accepts at once with that name.
    click(picker, QStringLiteral("Fesko"));
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.teaString, QStringLiteral("Fesko"));
}

TEST_F(TeacherChoicePicker, TypingThePinyinCodeSelectsATeacher)
{
    // Gives Wang the code "wmx", so the prefix "w" matches both Wang and Wemba. Wang is appended
    // after the sample teachers, so Wemba is the first match and gets selected.
    AddTea(QStringLiteral("Wang"), QStringLiteral("wmx"));
    picker.teaGs = 1;
    picker.teaString = QStringLiteral("Odrin");
    picker.load();
    QListWidget *list = picker.ListView1();
    list->setFocus();
    QTest::keyClicks(list, QStringLiteral("w"));
    EXPECT_EQ(selected(list), QStringList{QStringLiteral("Wemba")});
    // Each key starts Timer1, and while it runs further keys extend typedPrefix.
    EXPECT_TRUE(picker.Timer1()->isActive());
    // The prefix "wmx" now matches only Wang's code, which moves the selection to Wang.
    QTest::keyClicks(list, QStringLiteral("mx"));
    EXPECT_EQ(picker.typedPrefix(), QStringLiteral("wmx"));
    EXPECT_EQ(selected(list), QStringList{QStringLiteral("Wang")});
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("Odrin")) << "typing leaves the text box";

    // After the pause a letter starts a new prefix; one that no code begins with only clears.
    picker.Timer1_Timer();
    QTest::keyClicks(list, QStringLiteral("f"));
    EXPECT_EQ(selected(list), QStringList{QStringLiteral("Fesko")});
    // With no code matching, the selection is cleared rather than left on Fesko.
    QTest::keyClicks(list, QStringLiteral("z"));
    EXPECT_TRUE(selected(list).isEmpty());
    picker.Timer1_Timer();
    QTest::keyClicks(list, QStringLiteral("W"));
    // The uppercase "W" matches nothing, although "w" matched Wemba above.
    EXPECT_TRUE(selected(list).isEmpty()) << "codes compare with their case";

    // The text box was never changed by typing, so 确定 returns "Odrin".
    picker.okButton()->click();
    EXPECT_EQ(picker.teaString, QStringLiteral("Odrin")) << "确定 returns the text box, not the highlight";
}

TEST_F(TeacherChoicePicker, NewTeachersJoinTheListAndTheChoiceStartsAgain)
{
    picker.teaString = QStringLiteral("Odrin");
    picker.load();
    // This click on Fesko is lost: after a teacher is created, the list is rebuilt and selection
    // and text return to the given teaString.
    click(picker, QStringLiteral("Fesko"));
    test::WhenModal<NewTeacher>([](NewTeacher &d) {
        d.nameBox()->setPlainText(QStringLiteral("张三"));
        d.createButton()->click();
    });
    picker.newButton()->click();
    // The new teacher is appended after the four sample teachers, at index 4.
    EXPECT_EQ(picker.ListView1()->count(), 5);
    EXPECT_EQ(picker.ListView1()->item(4)->text(), QStringLiteral("张三"));
    EXPECT_EQ(selected(picker.ListView1()), QStringList{QStringLiteral("Odrin")});
    EXPECT_EQ(picker.Text1()->text(), QStringLiteral("Odrin"));
}

TEST_F(TeacherChoicePicker, WithoutTeachersTheListShowsTheBlankRecord)
{
    // With no teachers left, the list still holds one item with empty text, and load leaves it
    // unselected.
    ReSetSystem();
    picker.load();
    ASSERT_EQ(picker.ListView1()->count(), 1);
    EXPECT_EQ(picker.ListView1()->item(0)->text(), QString());
    EXPECT_TRUE(selected(picker.ListView1()).isEmpty());
}

TEST_F(TeacherChoicePicker, Screenshot)
{
    picker.teaString = QStringLiteral("Wemba|Yunda");
    picker.load();
    test::SaveScreenshot(picker, QStringLiteral("selecttea"));
}

} // namespace
} // namespace velmora
