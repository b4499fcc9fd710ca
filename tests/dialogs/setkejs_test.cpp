/*
 * Tests the one-period dialog SetKeJs and SplitJsStr. JsStr is a "|"-separated record. ShowJsStr
 * spreads it over the name box, the check box and the two half-day options. Command1 writes the
 * widgets back as exactly seven fields, and Command2 leaves JsStr as the caller set it.
 */
#include "dialogs/setkejs.h"
#include "dialogs/systemsettings.h"
#include "support/fixtures.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <gtest/gtest.h>

namespace velmora {
namespace {

class OnePeriodDialog : public testing::Test {
protected:
    void SetUp() override { test::LoadSampleSystem(); }
};

TEST_F(OnePeriodDialog, ConfirmReturnsSevenFields)
{
    // Only the exact text "True" ticks the box, and only "上午课" selects the morning. Anything else
    // is written back as False or 下午课. Missing fields come back empty, and fields past the seventh
    // are dropped.
    const struct {
        const char *name;
        const char *in;
        const char *out;
        bool checked;
        bool morning;
    } cases[] = {
        {"unchanged", "3|第三节|True|上午课|8:00|8:45", "3|第三节|True|上午课|8:00|8:45|", true, true},
        {"flag in other case", "2|第二节|true|下午课||", "2|第二节|False|下午课|||", false, false},
        {"flag as a digit", "2|第二节|1|上午课||", "2|第二节|False|上午课|||", false, true},
        {"empty half-day", "4|第四节|False|||", "4|第四节|False|下午课|||", false, false},
        {"other half-day", "4|第四节|False|上午||", "4|第四节|False|下午课|||", false, false},
        {"nine fields", "1|a|True|上午课|b|c|d|e|f", "1|a|True|上午课|b|c|d", true, true},
        {"too few fields", "5|x", "5|x|False|下午课|||", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetKeJs dialog;
        dialog.JsStr = QString::fromUtf8(c.in);
        dialog.ShowJsStr();
        EXPECT_EQ(dialog.Check1()->isChecked(), c.checked);
        EXPECT_EQ(dialog.Option1(0)->isChecked(), c.morning);
        EXPECT_EQ(dialog.Option1(1)->isChecked(), !c.morning);
        dialog.Command1()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.JsStr, QString::fromUtf8(c.out));
    }
}

TEST_F(OnePeriodDialog, EditsAndCancel)
{
    const QString in = QStringLiteral("6|第二节|False|下午课||");
    SetKeJs dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置课性质"));
    dialog.JsStr = in;
    dialog.ShowJsStr();
    EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("第二节"));
    dialog.Text1()->clear();
    dialog.Check1()->setChecked(true);
    dialog.Option1(0)->setChecked(true);
    // Command2 is 取消 and leaves JsStr as it was.
    dialog.Command2()->click();
    EXPECT_EQ(dialog.JsStr, in) << "取消 keeps the caller's text";

    dialog.ShowJsStr();
    dialog.Text1()->clear();
    dialog.Check1()->setChecked(true);
    dialog.Option1(0)->setChecked(true);
    dialog.Command1()->click();
    // An emptied name stays empty in the second field.
    EXPECT_EQ(dialog.JsStr, QStringLiteral("6||True|上午课|||"));
    // A "|" cannot be typed into the name, where it would shift the fields behind it.
    EXPECT_FALSE(dialog.Text1()->validator() == nullptr);
    QString typed = QStringLiteral("早|读");
    int pos = 0;
    // The name's validator rejects any text containing "|".
    EXPECT_EQ(dialog.Text1()->validator()->validate(typed, pos), QValidator::Invalid);
}

TEST(JsStrFields, AlwaysSeven)
{
    // Empty input gives seven empty fields. An eighth field is dropped.
    EXPECT_EQ(SplitJsStr(QString()), QStringList(7));
    EXPECT_EQ(SplitJsStr(QStringLiteral("1|2|3|4|5|6|7|8")), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
}

} // namespace
} // namespace velmora
