#include "model/entities.h"
#include "model/timetablesystem.h"
#include "shell/kbmain.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The tree as lines "key|text", depth-first, children indented by one blank per level.
QStringList treeLines(const QTreeWidget *tree)
{
    QStringList lines;
    std::function<void(const QTreeWidgetItem *, int)> walk = [&](const QTreeWidgetItem *item, int depth) {
        lines << QString(depth, QLatin1Char(' ')) + item->data(0, Qt::UserRole).toString() + QLatin1Char('|')
                     + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

// The main window becomes the tree host; the scripted services take it back afterwards.
class MainWindowTree : public testing::Test {
protected:
    void TearDown() override { setTreeHost(&test::services()); }
};

} // namespace

TEST_F(MainWindowTree, ShowsTheSampleSystem)
{
    KbMain main;
    test::LoadSampleSystem();
    // Built step by step, the grade joins the three roots that the reset left.
    EXPECT_EQ(main.TreeView1()->topLevelItem(3)->text(0), QStringLiteral("一年级"));
    WriteTreeview1();
    EXPECT_EQ(treeLines(main.TreeView1()),
              QStringList({QStringLiteral("Mlj一年级|一年级"), QStringLiteral(" Sba一年级一班|一班"),
                           QStringLiteral(" Sba一年级二班|二班"), QStringLiteral("Mte|教师"),
                           QStringLiteral(" SteOdrin|Odrin"), QStringLiteral(" SteWemba|Wemba"),
                           QStringLiteral(" SteFesko|Fesko"), QStringLiteral(" SteYunda|Yunda"),
                           QStringLiteral("Mjs|教室"), QStringLiteral(" Sjs微机室|微机室"),
                           QStringLiteral("Mgp|教学组"), QStringLiteral(" Sgp语文|语文"), QStringLiteral(" Sgp数学|数学"),
                           QStringLiteral(" Sgp音乐|音乐"), QStringLiteral(" Sgp电脑|电脑")}));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Velmora--[测试学校--]"));
}

TEST_F(MainWindowTree, FollowsRenamesAndDeletions)
{
    KbMain main;
    test::LoadSampleSystem();
    AddBan(QStringLiteral("一年级"), QStringLiteral("三班"));
    RenameBan(0, QStringLiteral("甲班"));
    RenameTea(QStringLiteral("Odrin"), QStringLiteral("Olsen"));
    DelClassRom(QStringLiteral("微机室"));
    AddLj(QStringLiteral("二年级"));
    EXPECT_NE(main.node(QStringLiteral("Sba一年级三班")), nullptr);
    EXPECT_NE(main.node(QStringLiteral("Sba一年级甲班")), nullptr);
    EXPECT_EQ(main.node(QStringLiteral("Sba一年级一班")), nullptr);
    EXPECT_EQ(main.node(QStringLiteral("SteOlsen"))->text(0), QStringLiteral("Olsen"));
    EXPECT_EQ(main.node(QStringLiteral("Sjs微机室")), nullptr);
    EXPECT_EQ(main.TreeView1()->topLevelItem(4)->text(0), QStringLiteral("二年级"))
        << "a new grade goes after the existing top-level nodes";
    DelLj(QStringLiteral("一年级"));
    EXPECT_EQ(main.node(QStringLiteral("Sba一年级二班")), nullptr);
    EXPECT_EQ(main.node(QStringLiteral("Mlj一年级")), nullptr);
}
