#include "mainwindowfixture.h"
#include "platform/widgets/fileoption.h"
#include "platform/widgets/qorvinform.h"
#include "shell/frmabout.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTreeWidget>

using namespace velmora;
using test::MainWindowTest;

namespace {

// Pictures for a person to look at, in the build folder beside the test binary.
QString shotPath(const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

} // namespace

TEST_F(MainWindowTest, ScreenshotsOfTheWindows)
{
    main->showNormal();
    main->resize(1024, 640);
    main->TreeView1()->expandAll();
    main->TreeView1()->setCurrentItem(main->node(QStringLiteral("Sba一年级一班")));
    main->statusPanel()->setText(QStringLiteral("可以换课。"));
    const QPixmap shot = main->grab();
    EXPECT_EQ(shot.size(), main->size());
    EXPECT_TRUE(shot.save(shotPath(QStringLiteral("kbmain.png"))));

    QorvinForm run(main.get());
    run.announce(QStringLiteral("正在安排预设课程..."));
    run.announce(QStringLiteral("正在排一年级一班的课表..."));
    run.announce(QStringLiteral("Qorvin完毕！"));
    EXPECT_TRUE(run.grab().save(shotPath(QStringLiteral("qorvinform.png"))));

    frmAbout about(main.get());
    EXPECT_TRUE(about.grab().save(shotPath(QStringLiteral("frmabout.png"))));

    FileProgress progress;
    progress.begin(QStringLiteral("正在打开课表文件，请稍侯..."));
    progress.setText(QStringLiteral("正在读入一年级一班的课表..."));
    EXPECT_TRUE(progress.window()->grab().save(shotPath(QStringLiteral("fileoption.png"))));
    progress.end();
}
