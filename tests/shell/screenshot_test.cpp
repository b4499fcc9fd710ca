/*
 * Renders the main window with a class timetable open, then the run window, the about box, the
 * file-progress window and the print-progress window, and saves each one as a PNG in a screenshots
 * folder beside the test binary for a person to look at. The test first sets up the Chinese
 * interface, icon, version and current file as the program does, and builds a fresh main window
 * with its tree. At the end it puts the application font back, so later tests in the same process
 * do not inherit it.
 */
#include "mainwindowfixture.h"
#include "model/entities.h"
#include "model/timetablesystem.h"
#include "platform/widgets/fileoption.h"
#include "platform/widgets/printkbform.h"
#include "platform/widgets/qorvinform.h"
#include "shell/application.h"
#include "shell/frmabout.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTreeWidget>

using namespace velmora;
using test::MainWindowTest;

namespace {

// Pictures for a person to look at, in the build folder beside the test binary.
QString shotPath(const QString &name)
{
    // mkpath also succeeds when the folder already exists, so repeated runs overwrite the same
    // files.
    QDir folder(QCoreApplication::applicationDirPath());
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

} // namespace

TEST_F(MainWindowTest, ScreenshotsOfTheWindows)
{
    // As the program sets itself up; the font is put back for the tests that follow.
    const QFont font = QApplication::font();
    SetUpChineseUi(*qApp);
    QApplication::setWindowIcon(ApplicationIcon());
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0"));
    Sys().CurFile = QStringLiteral("/home/school/2006-2007学年度第一学期.xml");
    // Created after the interface setup above, and it replaces the fixture's main window for the
    // rest of this test.
    main = std::make_unique<KbMain>();
    WriteTreeview1();

    main->showNormal();
    main->resize(1024, 640);
    main->TreeView1()->expandAll();
    main->TreeView1()->setCurrentItem(main->node(QStringLiteral("Sba一年级一班")));
    main->SelKey = QStringLiteral("Sba一年级一班");
    main->Menu_R_KB_Click();
    main->statusPanel()->setText(QStringLiteral("可以换课。"));
    const QPixmap shot = main->grab();
    // The grab must cover the whole window at the size set by resize, not just part of it.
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
    // Each progress window is ended only after its picture is taken, so the grab shows the text
    // just set.
    progress.end();

    PrintProgress printing;
    printing.begin(QStringLiteral("请稍候，正在生成课表..."));
    printing.setText(QStringLiteral("正在生成一年级一班的课表..."));
    EXPECT_TRUE(printing.window()->grab().save(shotPath(QStringLiteral("printkbform.png"))));
    printing.end();
    QApplication::setFont(font);
}
