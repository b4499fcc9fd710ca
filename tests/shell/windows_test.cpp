#include "dialogs/kexzform.h"
#include "dialogs/propertyform.h"
#include "dialogs/selectgroup.h"
#include "dialogs/setban.h"
#include "dialogs/setclassrom.h"
#include "dialogs/setkcts.h"
#include "dialogs/setkejs.h"
#include "dialogs/setkeshi.h"
#include "dialogs/setlj.h"
#include "dialogs/settea.h"
#include "dialogs/systemset.h"
#include "mainwindowfixture.h"
#include "model/timetablesystem.h"
#include "pickers/newban.h"
#include "pickers/newgp.h"
#include "pickers/newteacher.h"
#include "pickers/selectkm4.h"
#include "pickers/selecttea.h"
#include "pickers/selecttssj.h"
#include "pickers/selecttstea.h"
#include "pickers/setkm.h"
#include "pickers/tsgridform.h"
#include "platform/widgets/fileoption.h"
#include "platform/widgets/printkbform.h"
#include "platform/widgets/qorvinform.h"
#include "platform/widgets/widgetprompter.h"
#include "platform/widgets/yieldbudget.h"
#include "shell/frmabout.h"
#include "shell/newsystemform.h"
#include "shell/startup.h"
#include "support/modal.h"
#include "support/scripted_services.h"
#include "views/showkb.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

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

TEST(YieldBudget, ATurnIsDueOncePerInterval)
{
    qint64 now = 0;
    YieldBudget budget(16, [&] { return now; });
    const struct {
        qint64 at;
        bool due;
    } cases[] = {{0, true}, {5, false}, {15, false}, {16, true}, {17, false}, {100, true}, {100, false}};
    for (const auto &c : cases) {
        now = c.at;
        EXPECT_EQ(budget.take(), c.due) << "at " << c.at << " ms";
    }
}

// The run yields after every small unit of work; the window lets the event loop run only once per
// interval, so a close is handled (and the run stopped) at the first yield after the interval.
TEST(QorvinForm, LetsTheEventLoopRunOncePerInterval)
{
    qint64 now = 0;
    QorvinForm form(nullptr);
    form.setYieldClock([&] { return now; });
    form.show();
    form.setCancelFlag(false);
    form.yield();

    QMetaObject::invokeMethod(&form, &QWidget::close, Qt::QueuedConnection);
    now = QorvinForm::kYieldIntervalMs - 1;
    form.yield();
    EXPECT_FALSE(form.cancelFlag()) << "within the interval the yield returns at once";
    EXPECT_TRUE(form.isVisible());
    now = QorvinForm::kYieldIntervalMs;
    form.yield();
    EXPECT_TRUE(form.cancelFlag());
    EXPECT_FALSE(form.isVisible());
}

// Between two turns of the event loop every announced step is logged and the label holds the last;
// the log shows its last line once the event loop has run.
TEST(QorvinForm, LogsEveryStepBetweenTurns)
{
    qint64 now = 0;
    QorvinForm form(nullptr);
    form.setYieldClock([&] { return now; });
    form.show();
    form.yield();
    for (int i = 0; i < 200; ++i) {
        form.announce(QStringLiteral("正在排教师%1的课....").arg(i));
        form.yield();
    }
    form.showStep(QStringLiteral("正在对课表进行最后的处理...."));
    EXPECT_EQ(form.List1()->count(), 200);
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("正在对课表进行最后的处理...."));
    QCoreApplication::processEvents();
    const QScrollBar *bar = form.List1()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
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

// A window manager draws the caption between the window icon and three buttons; a box as narrow
// as a short message showed "V… ra" or no caption at all.
TEST(MessageBoxes, AreWideEnoughForTheWholeCaption)
{
    const QString title = ApplicationTitle();
    auto needed = [](const QWidget &box) {
        QFont bold = box.font();
        bold.setBold(true);
        const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
        return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 4 * bar;
    };
    WidgetPrompter prompter;
    for (const QString &caption : {title, QStringLiteral("Velmora 学校课表编排")}) {
        SCOPED_TRACE(caption.toStdString());
        setApplicationTitle(caption);
        test::WhenModal<QMessageBox>([&](QMessageBox &box) {
            EXPECT_EQ(box.windowTitle(), caption);
            EXPECT_GE(box.width(), needed(box));
            box.accept();
        });
        prompter.showMessage(QStringLiteral("设置完毕！"));
        test::WhenModal<QMessageBox>([&](QMessageBox &box) {
            EXPECT_GE(box.width(), needed(box));
            box.button(QMessageBox::No)->click();
        });
        EXPECT_EQ(prompter.askYesNo(QStringLiteral("是否继续？")), Answer::No);
        test::WhenModal<QInputDialog>([&](QInputDialog &box) {
            EXPECT_GE(box.width(), needed(box));
            box.reject();
        });
        prompter.inputBox(QStringLiteral("名字："), QString());
    }
    setApplicationTitle(title);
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

TEST(PrintProgressWindow, OpensWithItsTextAndCloses)
{
    PrintProgress sink;
    sink.begin(QStringLiteral("请稍候，正在生成课表..."));
    QPointer<PrintKBForm> window = sink.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(430, 141)) << "6450 × 2115 twips";
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("请稍候，正在生成课表..."));
    sink.setText(QStringLiteral("正在生成一年级一班的课表..."));
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("正在生成一年级一班的课表..."));
    sink.end();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    sink.setText(QStringLiteral("late"));
}

namespace {

// The program's own message boxes and file progress window in place of the scripted services.
class OnScreenServices {
public:
    explicit OnScreenServices(QWidget *owner)
    {
        progress.setOwner(owner);
        setPrompter(&boxes);
        setProgressSink(&progress);
    }
    ~OnScreenServices()
    {
        setPrompter(&test::services());
        setProgressSink(&test::services());
    }
    bool progressShown() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<FileOption *>(w) && w->isVisible())
                return true;
        return false;
    }

    WidgetPrompter boxes;
    FileProgress progress;
};

// What a message box found when it showed.
struct ShownBox {
    QString text;
    bool active = false;
    bool progressShown = true;
};

// Answers every message box with its default button once it shows, noting what it found. The
// progress window lets timers run while it paints, so the watch waits for the box to show.
class BoxWatch {
public:
    explicit BoxWatch(const OnScreenServices &screen) : screen_(screen)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(1);
    }

    QList<ShownBox> seen;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QApplication::activeWindow() != box && ++waited_ < 200)
            return;
        waited_ = 0;
        seen << ShownBox{box->text(), QApplication::activeWindow() == box, screen_.progressShown()};
        box->defaultButton() ? box->defaultButton()->click() : box->accept();
    }

    const OnScreenServices &screen_;
    QTimer timer_;
    int waited_ = 0;
};

} // namespace

// A refusal while opening shows above the program's windows: the file progress window steps aside
// before the box shows, and the box is the active window. Offscreen the stacking itself cannot be
// seen; the window that stays on top is gone, and the box has the focus.
TEST_F(MainWindowTest, OpeningRefusalsShowAboveTheProgressWindow)
{
    OnScreenServices screen(main.get());
    main->show();
    QFile notATimetable(path(QStringLiteral("notes.xml")));
    ASSERT_TRUE(notATimetable.open(QIODevice::WriteOnly));
    notATimetable.write("<notes/>");
    notATimetable.close();

    BoxWatch boxes(screen);
    EXPECT_FALSE(main->openTimetable(notATimetable.fileName()));
    EXPECT_FALSE(main->openTimetable(path(QStringLiteral("moved.vtx"))));
    // At start-up, with a remembered file that was moved away.
    Sys().CurFile = path(QStringLiteral("moved/school.xml"));
    StartSystem(*main);

    const QList<ShownBox> &seen = boxes.seen;
    ASSERT_EQ(seen.size(), 3);
    const QStringList texts = {QStringLiteral("这不是一个课表文件！"), QStringLiteral("没有找到指定文件！"),
                               QStringLiteral("这不是一个课表文件！")};
    for (int i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, texts[i]);
        EXPECT_TRUE(seen[i].active) << "box " << i << " is not the active window";
        EXPECT_FALSE(seen[i].progressShown) << "box " << i << " is under the progress window";
    }
    EXPECT_FALSE(screen.progressShown()) << "the refused operation ended";
    EXPECT_TRUE(Sys().CurFile.isEmpty());
}

// A question in the middle of an operation: the progress window steps aside for it and comes back
// with the operation's next progress text.
TEST_F(MainWindowTest, ProgressWindowComesBackAfterAQuestion)
{
    OnScreenServices screen(main.get());
    main->show();
    BoxWatch boxes(screen);
    const QList<ShownBox> &seen = boxes.seen;
    progress().begin(QStringLiteral("正在保存课表文件，请稍侯..."));
    EXPECT_TRUE(screen.progressShown());
    EXPECT_EQ(prompter().askYesNo(QStringLiteral("是否继续？")), Answer::Yes);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].active);
    EXPECT_FALSE(seen[0].progressShown);
    progress().setText(QStringLiteral("正在存入系统设置..."));
    EXPECT_TRUE(screen.progressShown());
    progress().end();
    progress().setText(QStringLiteral("保存完毕！"));
    EXPECT_FALSE(screen.progressShown()) << "an ended operation's window stays gone";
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

// 如何使用 hands "help.doc" to the desktop where the program's folder has one, otherwise the user
// guide beside the program; with neither it says so and opens nothing.
TEST_F(MainWindowTest, HelpOpensTheHelpDocumentOrTheGuide)
{
    const QString doc = path(QStringLiteral("help.doc"));
    const QString guide = path(QStringLiteral("help.html"));
    const QString none;
    const struct {
        const char *files; // what the program's folder holds
        const QString &opened;
    } cases[] = {
        {"", none},
        {"help.html", guide},
        {"help.doc help.html", doc},
        {"help.doc", doc},
        {"help.html/", none}, // a folder of that name
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.files);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        for (const QString &name : QString::fromUtf8(c.files).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (name.endsWith(QLatin1Char('/')))
                QDir(dir.path()).mkdir(name.chopped(1));
            else
                touch(path(name));
        }
        test::services().clear();
        main->command(QStringLiteral("Menu_H_HowtoUse"))->trigger();
        if (c.opened.isEmpty()) {
            EXPECT_EQ(test::services().messages, QStringList({QStringLiteral("没有找到帮助文件，请与作者联系！")}));
            EXPECT_TRUE(test::services().openedDocuments.isEmpty());
        } else {
            EXPECT_TRUE(test::services().messages.isEmpty());
            EXPECT_EQ(test::services().openedDocuments, QStringList({c.opened}));
        }
    }

    // A desktop without a program for the document: the user learns where it is.
    touch(doc);
    test::services().clear();
    test::services().openSucceeds = false;
    main->command(QStringLiteral("Menu_H_HowtoUse"))->trigger();
    EXPECT_EQ(test::services().messages,
              QStringList({QStringLiteral("帮助文件是 %1，但无法打开它。\n请另行打开该文件。").arg(doc)}));
}

// The dialogs of a fixed size, the wizard, the fixed-size pickers and the pop-up timetable ask the
// window system for a title and a close box only, and do not change size, so that a minimise or
// maximise button that a window manager draws all the same has nothing to maximise. The main
// window keeps the window system's buttons.
TEST_F(MainWindowTest, FixedWindowsAskForACloseBoxOnly)
{
    const struct {
        const char *name;
        std::function<QWidget *()> make;
    } windows[] = {
        {"设置班", [] { return new SetBan; }},
        {"教师属性", [] { return new SetTea; }},
        {"设置年级", [] { return new SetLj; }},
        {"教室属性", [] { return new SetClassRom; }},
        {"选择组", [] { return new SelectGroup; }},
        {"设置课性质", [] { return new KeXZForm; }},
        {"课时和连堂设置", [] { return new SetKeShi; }},
        {"设置每天的课时", [] { return new SetKCts; }},
        {"设置每一节课的性质", [] { return new SetKeJs; }},
        {"系统设置", [] { return new SystemSet; }},
        {"科目设置",
         [] {
             auto *k = new SetKm;
             k->load(); // sizes it for the lesson kinds
             return k;
         }},
        {"选择教师", [] { return new SelectTea; }},
        {"选择科目 of one kind", [] { return new SelectKM4; }},
        {"不能上课的特殊安排", [] { return new selectTsSJ; }},
        {"教师的特殊安排", [] { return new SelectTsTea; }},
        {"新建班", [] { return new NewBan; }},
        {"新建组", [] { return new NewGp; }},
        {"新建教师", [] { return new NewTeacher; }},
        {"关于", [] { return new frmAbout(nullptr); }},
        {"Qorvin", [] { return new QorvinForm(nullptr); }},
        {"的课表", [] { return new ShowKB; }},
        {"新建一个系统", [this] { return new NewSystemForm(main.get(), dialogs, dir.path()); }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        const std::unique_ptr<QWidget> window(w.make());
        if (auto *form = qobject_cast<PropertyForm *>(window.get()))
            form->load();
        if (auto *grid = qobject_cast<TsGridForm *>(window.get()))
            grid->load();
        if (auto *popUp = qobject_cast<ShowKB *>(window.get()))
            popUp->ReWrite();
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "else the window system adds its default buttons";
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a fixed size";
    }
    EXPECT_FALSE(main->windowFlags() & Qt::CustomizeWindowHint);
}

#include "windows_test.moc"
