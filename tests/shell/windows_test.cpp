#include "mainwindowfixture.h"
#include "model/timetablesystem.h"
#include "platform/widgets/fileoption.h"
#include "platform/widgets/qorvinform.h"
#include "platform/widgets/widgetprompter.h"
#include "shell/frmabout.h"
#include "support/modal.h"
#include "support/scripted_services.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace velmora;
using test::MainWindowTest;

namespace {

// Takes the place of the desktop's file opener while it lives.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList files;
public slots:
    void open(const QUrl &url) { files << url.toLocalFile(); }
};

void touch(const QString &file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(QorvinForm, ButtonSwitchesBetweenLogAndResult)
{
    QorvinForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Qorvin"));
    EXPECT_EQ(form.Command1()->text(), QStringLiteral("Qorvin结果"));
    EXPECT_FALSE(form.showsResult());

    form.announce(QStringLiteral("正在安排预设课程..."));
    form.showStep(QStringLiteral("正在对课表进行最后的处理...."));
    form.announce(QStringLiteral("Qorvin结束。"));
    form.setResultText(QStringLiteral("Qorvin完毕！"));
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("Qorvin结束。"));
    ASSERT_EQ(form.List1()->count(), 2) << "a shown step is not logged";
    EXPECT_EQ(form.List1()->item(1)->text(), QStringLiteral("Qorvin结束。"));

    QTest::mouseClick(form.Command1(), Qt::LeftButton);
    EXPECT_TRUE(form.showsResult());
    EXPECT_EQ(form.Command1()->text(), QStringLiteral("Qorvin过程"));
    EXPECT_EQ(form.Text1()->toPlainText(), QStringLiteral("Qorvin完毕！"));
    QTest::mouseClick(form.Command1(), Qt::LeftButton);
    EXPECT_FALSE(form.showsResult());
    EXPECT_EQ(form.Command1()->text(), QStringLiteral("Qorvin结果"));
}

TEST(QorvinForm, ClosingTheWindowStopsTheRun)
{
    QorvinForm form(nullptr);
    form.show();
    form.setCancelFlag(false);
    form.yield();
    EXPECT_FALSE(form.cancelFlag());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.cancelFlag());
    EXPECT_FALSE(form.isVisible());

    form.show();
    form.setCancelFlag(false);
    form.close();
    EXPECT_TRUE(form.cancelFlag());
}

TEST(InputBox, GivesTheTextTypedOrNothingAfterCancel)
{
    WidgetPrompter prompter;
    test::WhenModal<QInputDialog>([](QInputDialog &box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Velmora"));
        EXPECT_EQ(box.labelText(), QStringLiteral("请输入新班的名字："));
        EXPECT_EQ(box.textValue(), QStringLiteral("一班"));
        box.setTextValue(QStringLiteral("三"));
        box.accept();
    });
    EXPECT_EQ(prompter.inputBox(QStringLiteral("请输入新班的名字："), QStringLiteral("一班")), QStringLiteral("三"));
    test::WhenModal<QInputDialog>([](QInputDialog &box) { box.reject(); });
    EXPECT_EQ(prompter.inputBox(QStringLiteral("请输入新班的名字："), QStringLiteral("一班")), QString());
}

TEST(FileProgressWindow, ShowsTitleAndProgressTextUntilTheEnd)
{
    FileProgress sink;
    sink.begin(QStringLiteral("正在保存课表文件，请稍侯..."));
    QPointer<FileOption> window = sink.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("正在保存课表文件，请稍侯..."));
    EXPECT_EQ(window->Label2()->text(), ApplicationTitle());
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("请稍候...."));
    sink.setText(QStringLiteral("正在存入系统设置..."));
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("正在存入系统设置..."));
    sink.end();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "every operation loads a fresh window";
    sink.setText(QStringLiteral("late"));
}

TEST_F(MainWindowTest, AboutBoxShowsTitleFileAndSchool)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.3.2"));
    const QString file = path(QStringLiteral("school.xml"));
    Sys().CurFile = file;
    frmAbout about(main.get());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("关于 Velmora"));
    EXPECT_EQ(about.lblTitle()->text(), QStringLiteral("Velmora 版本 3.3.2"));
    EXPECT_EQ(about.Label1()->toolTip(), file);
    EXPECT_EQ(about.lblDisclaimer()->text(), QStringLiteral("  学校名：测试学校\n"));
    EXPECT_EQ(about.cmdOK()->text(), QStringLiteral("确定"));
    EXPECT_EQ(about.cmdSysInfo()->text(), QStringLiteral("系统信息(&S)..."));

    about.cmdSysInfo_Click();
    EXPECT_EQ(test::services().messages, QStringList({QStringLiteral("此时系统信息不可用")}));

    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    about.show();
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
}

// Only an existing timetable file is handed to the desktop: no path, a missing file, a folder or
// a file of another type does nothing.
TEST_F(MainWindowTest, AboutBoxOpensOnlyAnExistingTimetableFile)
{
    touch(path(QStringLiteral("school.XML")));
    touch(path(QStringLiteral("old.vtx")));
    touch(path(QStringLiteral("book.xls")));
    touch(path(QStringLiteral("tool.sh")));
    QDir(dir.path()).mkdir(QStringLiteral("folder.xml"));
    struct Case {
        QString curFile;
        bool opened;
    };
    const Case cases[] = {
        {QString(), false},
        {path(QStringLiteral("school.XML")), true},
        {path(QStringLiteral("old.vtx")), true},
        {path(QStringLiteral("book.xls")), true},
        {path(QStringLiteral("missing.xml")), false},
        {path(QStringLiteral("tool.sh")), false},
        {path(QStringLiteral("folder.xml")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.curFile.toStdString());
        OpenedFiles opened;
        Sys().CurFile = c.curFile;
        frmAbout about(main.get());
        about.show();
        QTest::mouseClick(about.Label1(), Qt::LeftButton);
        EXPECT_EQ(opened.files, c.opened ? QStringList({c.curFile}) : QStringList());
        EXPECT_TRUE(about.isVisible()) << "the About box stays open";
    }
}

TEST_F(MainWindowTest, HelpOpensTheHelpDocumentWhenPresent)
{
    OpenedFiles opened;
    main->command(QStringLiteral("Menu_H_HowtoUse"))->trigger();
    EXPECT_EQ(test::services().messages, QStringList({QStringLiteral("没有找到帮助文件，请与作者联系！")}));
    EXPECT_TRUE(opened.files.isEmpty());

    touch(path(QStringLiteral("help.doc")));
    test::services().clear();
    main->command(QStringLiteral("Menu_H_HowtoUse"))->trigger();
    EXPECT_TRUE(test::services().messages.isEmpty());
    EXPECT_EQ(opened.files, QStringList({path(QStringLiteral("help.doc"))}));
}

#include "windows_test.moc"
