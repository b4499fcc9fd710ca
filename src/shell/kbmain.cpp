/*
 * The main window: menus, a toolbar, a tree of grades, classes, teachers, rooms and groups on the
 * left, and a stack of timetable views on the right, with the commands routed to handlers in this
 * and the other command files. Every command action is kept by name with an availability flag;
 * updateCommandStates combines that flag with the move log's undo and redo position and with
 * running_, and a scheduling run disables everything through setRunning. Tree nodes are keyed by a
 * three-letter prefix plus a name, and SelKey, the key of the last clicked node, chooses which
 * view Menu_R_KB_Click shows and undo redraws. After the timetable system is replaced, rebuild
 * must run to refill the tree and make the views forget what they showed.
 */
#include "shell/kbmain.h"

#include "dialogs/propertydialogs.h"
#include "dialogs/setban.h"
#include "dialogs/setkcts.h"
#include "engine/qorvin.h"
#include "files/checkmenufile.h"
#include "grid/kbgrid.h"
#include "grid/resizer.h"
#include "model/reclog.h"
#include "model/timetablesystem.h"
#include "platform/widgets/qorvinform.h"
#include "shell/filedialogs.h"
#include "shell/newsystemform.h"
#include "shell/printcommands.h"
#include "shell/programfolder.h"
#include "shell/treedialogs.h"
#include "views/bankb.h"
#include "views/gpkb.h"
#include "views/gpkbgrid.h"
#include "views/kbts.h"
#include "views/kbview.h"
#include "views/ljkb.h"
#include "views/ljkbgrid.h"
#include "views/showkb.h"
#include "views/teakb.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace velmora {

namespace {

// Each tree item carries its key and the numbers of its normal and selected pictures in these data
// roles of column 0; image() turns the numbers into icons.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;
// Dynamic property on every command action: whether it may be enabled apart from a run and the
// undo state.
const char *const kAvailable = "velmoraAvailable";
// Handed to setGridPane for every view set; the unit is twips.
constexpr int kGridPaneTwips = 6000;
// The type-ahead forgets the typed letters after this pause.
constexpr int kTypeAheadMs = 1000;

// The tree's pictures, 16 x 16: a timetable sheet, the sheet with a red tick, and two folders.
QPixmap sheetPicture(bool ticked)
{
    // The transparent fill lets the tree's background show outside the drawn shapes.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 110, 140));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QColor(150, 180, 220));
    // Lines at y = 5, 8 and 11, each shifted half a pixel so an antialiased one-pixel pen falls on
    // a single row.
    for (int y = 5; y <= 12; y += 3)
        p.drawLine(QPointF(4, y + 0.5), QPointF(12, y + 0.5));
    p.drawLine(QPointF(6.5, 4), QPointF(6.5, 13));
    // Only the selected picture (index 3) carries the red tick.
    if (ticked) {
        QPen pen(QColor(220, 30, 30), 2.2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(4.5, 9);
        tick.lineTo(7.5, 12.5);
        tick.lineTo(14, 4);
        p.drawPath(tick);
    }
    return pm;
}

QPixmap folderPicture(bool papers)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(170, 120, 20));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    // With papers the sheet sits higher and a second sheet is drawn in front of it; without, a
    // single lower sheet shows.
    p.drawRect(QRectF(4.5, papers ? 4.5 : 6.5, 8, 6));
    if (papers)
        p.drawRect(QRectF(3.5, 6.5, 8, 5));
    p.setPen(QColor(170, 120, 20));
    p.setBrush(QColor(250, 215, 110));
    // The front flap is drawn last so that it covers the lower part of the sheets.
    p.drawRect(QRectF(1.5, 8.5, 13, 5));
    return pm;
}

// A toolbar picture, 20 x 20: a coloured tile with one sign.
QIcon buttonPicture(const QString &sign, const QColor &colour)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(colour.darker(140));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
    QFont f = QApplication::font();
    // A fixed pixel size keeps the sign inside the 20-pixel tile whatever the application font's
    // point size is.
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, sign);
    return QIcon(pm);
}

} // namespace

KbMain::KbMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("KbMain"));
    // updateCaption later replaces this title with the school's and timetable's names.
    setWindowTitle(QStringLiteral("Qorvin系统"));
    setWindowIcon(QApplication::windowIcon());
    // Both folders are read once here; the program folder is the starting folder of every file
    // dialog and the place of the logo and help.
    programFolder_ = ProgramFolder();
    settingsFolder_ = UserSetFolder();

    createMenus();
    createToolbar();

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    // A long text (a file's path, a swap hint with its reasons) is cut at the window's edge
    // rather than widening the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(status_, 1);

    auto *splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("Resizer1"));
    splitter->setChildrenCollapsible(false);
    tree_ = new QTreeWidget(splitter);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // The viewport receives the mouse events, the tree itself the key and input-method events;
    // eventFilter tells them apart by the watched object.
    tree_->viewport()->installEventFilter(this);
    // Typed characters, Chinese ones from an input method included, go to the type-ahead.
    tree_->installEventFilter(this);
    tree_->setAttribute(Qt::WA_InputMethodEnabled, true);
    picture1_ = new QStackedWidget(splitter);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    // emptyPane_ is what CleaScr shows, and shownPane reports it as no pane.
    emptyPane_ = new QWidget(picture1_);
    logo_ = new QLabel(picture1_);
    logo_->setObjectName(QStringLiteral("PictLogo"));
    logo_->setAlignment(Qt::AlignCenter);
    logo_->setAutoFillBackground(true);
    QPalette white = logo_->palette();
    white.setColor(QPalette::Window, Qt::white);
    logo_->setPalette(white);
    picture1_->addWidget(emptyPane_);
    picture1_->addWidget(logo_);
    splitter->addWidget(tree_);
    splitter->addWidget(picture1_);
    // The tree keeps its width when the window is resized; the views take the rest.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Only the starting widths; the stretch factors decide how a resize shares the width.
    splitter->setSizes({200, 800});
    setCentralWidget(splitter);

    // A node shows its selected picture while it is the current node.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *now, QTreeWidgetItem *before) {
        // The node left behind gets its normal picture back.
        if (before)
            before->setIcon(0, image(before->data(0, kImageRole).toInt()));
        if (now)
            now->setIcon(0, image(now->data(0, kSelectedImageRole).toInt()));
    });

    // Without a readable logo the label stays blank but still white.
    if (const QPixmap logo = ProgramLogo(programFolder_); !logo.isNull())
        logo_->setPixmap(logo);
    // Opens maximised; where no window manager maximises it, it still covers the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The move log calls RQv_ValueChange whenever its position changes; the returned handle lets
    // the destructor remove the handler.
    logHandler_ = RecLog().addValueChangeHandler([this](int value) { RQv_ValueChange(value); });
    // Each view is created once; setView wires its signals, print handlers and grid dialogs, and
    // the grade view makes the whole-school command available.
    setView(ViewSlot::Ban, new BanKB);
    setView(ViewSlot::Tea, new TeaKB);
    setView(ViewSlot::Lj, new LjKB);
    setView(ViewSlot::Gp, new GPKB);
    // The grids' 设置 show the class or teacher dialog modal, without an owner, on the grid's class
    // or teacher.
    qobject_cast<KbView *>(view(ViewSlot::Ban))->grid()->setSettingsHandler([](bool, int ban) {
        // A negative index means the grid names no class, so nothing opens; the class is passed
        // through SetBan's static member.
        if (ban < 0)
            return;
        SetBan::ban = static_cast<qint16>(ban);
        SetBan::showModal();
    });
    qobject_cast<KbView *>(view(ViewSlot::Tea))->grid()->setSettingsHandler([](bool, int tea) {
        ShowSetTea(nullptr, tea, true);
    });
    // The logo is the first pane shown, and the command states take their first values here.
    showLogo();
    updateCommandStates();
    setTreeHost(this);
    // These handlers are installed after the menus and toolbar exist, because setQorvinRun and
    // setNewWizard call setAvailable on the Qorvin button and the 新建 command, which must already
    // be in commands_.
    setCheckMenuFileHandler([this](const QString &FileName) { CheckMenuFile(FileName); });
    setQorvinRun([](RunWindow &window) { RunQorvin(window); });
    setNewWizard([this](QWidget *owner) { return NewSystemForm::showModal(owner, dialogs(), programFolder_); });

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // The interval is the type-ahead's pause; Timer1_Timer runs when it ends.
    timer1_->setInterval(kTypeAheadMs);
    connect(timer1_, &QTimer::timeout, this, &KbMain::Timer1_Timer);
    // The tree dialogs are installed last, on a window that is complete.
    InstallTreeDialogs(*this);
}

KbMain::~KbMain()
{
    // The file-menu handler is cleared so that nothing calls CheckMenuFile on a window being
    // destroyed.
    setCheckMenuFileHandler({});
    RecLog().removeValueChangeHandler(logHandler_);
    // The tree host is cleared only if it is still this window.
    if (&treeHost() == this)
        setTreeHost(nullptr);
}

QAction *KbMain::addCommand(QMenu *menu, const QString &name, const QString &caption)
{
    // The window owns the action; each command starts available and goes into commands_ under its
    // object name, so command() finds it and updateCommandStates covers it. Toolbar buttons pass
    // no menu, since the toolbar adds them itself.
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    action->setProperty(kAvailable, true);
    if (menu)
        menu->addAction(action);
    commands_.insert(name, action);
    return action;
}

void KbMain::createMenus()
{
    QMenuBar *bar = menuBar();
    // connectTo wraps a member function pointer for the handlers that take no argument and return
    // nothing.
    auto connectTo = [this](QAction *a, void (KbMain::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    auto unavailable = [](QAction *a) { a->setProperty(kAvailable, false); };

    fileMenu_ = bar->addMenu(QStringLiteral("文件(&F)"));
    fileMenu_->setObjectName(QStringLiteral("Menu_File"));
    QAction *newAction = addCommand(fileMenu_, QStringLiteral("Menu_F_New"), QStringLiteral("新建"));
    connectTo(newAction, &KbMain::Menu_F_New_Click);
    connectTo(addCommand(fileMenu_, QStringLiteral("Menu_F_Open"), QStringLiteral("打开")), &KbMain::Menu_F_Open_Click);
    // Save and Save As return a bool, so they are connected through lambdas that drop the result
    // rather than through connectTo.
    connect(addCommand(fileMenu_, QStringLiteral("Menu_F_Save"), QStringLiteral("保存")), &QAction::triggered, this,
            [this] { Menu_F_Save_Click(); });
    connect(addCommand(fileMenu_, QStringLiteral("Menu_F_SaveAs"), QStringLiteral("另存为")), &QAction::triggered,
            this, [this] { Menu_F_SaveAs_Click(); });
    fileMenu_->addSeparator();
    connectTo(addCommand(fileMenu_, QStringLiteral("Menu_F_InDat"), QStringLiteral("导入设置")),
              &KbMain::Menu_F_InDat_Click);
    connectTo(addCommand(fileMenu_, QStringLiteral("Menu_F_OutDat"), QStringLiteral("导出设置")),
              &KbMain::Menu_F_OutDat_Click);
    fileMenu_->addSeparator();
    QMenu *print = fileMenu_->addMenu(QStringLiteral("打印"));
    print->setObjectName(QStringLiteral("Menu_F_Print"));
    connectTo(addCommand(print, QStringLiteral("Menu_F_P_Ban"), QStringLiteral("所有班课表")), &KbMain::Menu_F_P_Ban_Click);
    connectTo(addCommand(print, QStringLiteral("Menu_F_P_Teacher"), QStringLiteral("所有老师课表")),
              &KbMain::Menu_F_P_Teacher_Click);
    connectTo(addCommand(print, QStringLiteral("Menu_F_P_Ljs"), QStringLiteral("所有年级课表")), &KbMain::Menu_F_P_Ljs_Click);
    print->addSeparator();
    connectTo(addCommand(print, QStringLiteral("Menu_F_P_All"), QStringLiteral("全校总课表")), &KbMain::Menu_F_P_All_Click);
    connectTo(addCommand(print, QStringLiteral("Menu_F_PrintAllGJ"), QStringLiteral("高级总课表")),
              &KbMain::Menu_F_PrintAllGJ_Click);
    fileMenu_->addSeparator();
    // The exit action is kept because setFileCaption inserts the recent-file entries just above
    // it.
    exitAction_ = addCommand(fileMenu_, QStringLiteral("Menu_F_Exit"), QStringLiteral("退出"));
    connectTo(exitAction_, &KbMain::Menu_F_Exit_Click);
    // Element 0 of the recent-file entries exists from the start, hidden and free.
    setFileCaption(0, QString());

    QMenu *edit = bar->addMenu(QStringLiteral("编辑(&E)"));
    edit->setObjectName(QStringLiteral("Menu_Edit"));
    // Undo and redo from the menu go through the toolbar handler as buttons 9 and 10, so both ways
    // do the same and both stop during a run.
    connect(addCommand(edit, QStringLiteral("Menu_E_UnDo"), QStringLiteral("撤消")), &QAction::triggered, this,
            [this] { Toolbar1_ButtonClick(9); });
    connect(addCommand(edit, QStringLiteral("Menu_E_ReDo"), QStringLiteral("重复")), &QAction::triggered, this,
            [this] { Toolbar1_ButtonClick(10); });
    edit->addSeparator();
    connectTo(addCommand(edit, QStringLiteral("Menu_E_ClearaAuto"), QStringLiteral("清除自动课表")),
              &KbMain::Menu_E_ClearaAuto_Click);
    connectTo(addCommand(edit, QStringLiteral("Menu_E_ClearAll"), QStringLiteral("清除所有课表")),
              &KbMain::Menu_E_ClearAll_Click);
    edit->addSeparator();
    connectTo(addCommand(edit, QStringLiteral("Menu_E_ClearLock"), QStringLiteral("清除手工锁定标记")),
              &KbMain::Menu_E_ClearLock_Click);
    connectTo(addCommand(edit, QStringLiteral("Menu_E_ClearTS"), QStringLiteral("清除所有特殊要求")),
              &KbMain::Menu_E_ClearTS_Click);
    connectTo(addCommand(edit, QStringLiteral("Menu_E_RestTgp"), QStringLiteral("重置教师所属组")),
              &KbMain::Menu_E_RestTgp_Click);

    QMenu *data = bar->addMenu(QStringLiteral("数据(&D)"));
    data->setObjectName(QStringLiteral("Menu_Data"));
    connectTo(addCommand(data, QStringLiteral("Menu_D_Lj"), QStringLiteral("年级管理")), &KbMain::Menu_D_Lj_Click);
    connectTo(addCommand(data, QStringLiteral("Menu_D_Ban"), QStringLiteral("班管理")), &KbMain::Menu_D_Ban_Click);
    connectTo(addCommand(data, QStringLiteral("Menu_D_Tea"), QStringLiteral("教师管理")), &KbMain::Menu_D_Tea_Click);
    connectTo(addCommand(data, QStringLiteral("Menu_D_Js"), QStringLiteral("教室管理")), &KbMain::Menu_D_Js_Click);
    connectTo(addCommand(data, QStringLiteral("Menu_D_Km"), QStringLiteral("科目管理")), &KbMain::Menu_D_Km_Click);
    data->addSeparator();
    connectTo(addCommand(data, QStringLiteral("Menu_D_System"), QStringLiteral("系统设置")), &KbMain::Menu_D_System_Click);

    QMenu *look = bar->addMenu(QStringLiteral("查看(&V)"));
    look->setObjectName(QStringLiteral("Menu_Look"));
    // The whole school's timetable needs the grade view, which comes with setView.
    QAction *allKb = addCommand(look, QStringLiteral("Menu_L_AllKB"), QStringLiteral("全校总课表"));
    connectTo(allKb, &KbMain::Menu_L_AllKB_Click);
    // The command stays disabled until setView installs a grade view.
    unavailable(allKb);
    connectTo(addCommand(look, QStringLiteral("Menu_L_TeaKB"), QStringLiteral("教师课表")), &KbMain::Menu_L_TeaKB_Click);
    connectTo(addCommand(look, QStringLiteral("Menu_L_BanKb"), QStringLiteral("班课表")), &KbMain::Menu_L_BanKb_Click);

    QMenu *help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("Menu_Help"));
    connectTo(addCommand(help, QStringLiteral("Menu_H_HowtoUse"), QStringLiteral("如何使用")),
              &KbMain::Menu_H_HowtoUse_Click);
    connectTo(addCommand(help, QStringLiteral("Menu_H_About"), QStringLiteral("关于")), &KbMain::Menu_H_About_Click);

    // The tree's pop-up menu; the pop-up sets which entries show and their captions.
    menuRight_ = new QMenu(QStringLiteral("Menu_Right"), this);
    menuRight_->setObjectName(QStringLiteral("Menu_Right"));
    connectTo(addCommand(menuRight_, QStringLiteral("Menu_R_KB"), QStringLiteral("课表")), &KbMain::Menu_R_KB_Click);
    connectTo(addCommand(menuRight_, QStringLiteral("Menu_R_Qorvin"), QStringLiteral("Qorvin")),
              &KbMain::Menu_R_Qorvin_Click);
    connectTo(addCommand(menuRight_, QStringLiteral("Menu_R_Add"), QStringLiteral("新建")), &KbMain::Menu_R_Add_Click);
    connectTo(addCommand(menuRight_, QStringLiteral("Menu_R_Del"), QStringLiteral("删除")), &KbMain::Menu_R_Del_Click);
    connectTo(addCommand(menuRight_, QStringLiteral("Menu_R_ClearKb"), QStringLiteral("清空课表")),
              &KbMain::Menu_R_ClearKb_Click);
    connectTo(addCommand(menuRight_, QStringLiteral("Menu_R_Set"), QStringLiteral("设置")), &KbMain::Menu_R_Set_Click);
}

void KbMain::createToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(20, 20));
    // The toolbar cannot be hidden through its context-menu toggle.
    toolbar_->toggleViewAction()->setEnabled(false);

    struct Button {
        const char *caption;
        const char *sign;
        QColor colour;
    };
    const Button buttons[] = {
        {"打开", "开", QColor(40, 120, 200)},  {"保存", "存", QColor(40, 120, 200)},
        {"教师", "师", QColor(60, 150, 90)},   {"年级", "级", QColor(60, 150, 90)},
        {"班", "班", QColor(60, 150, 90)},     {"科目/组", "科", QColor(60, 150, 90)},
        {"教室", "室", QColor(60, 150, 90)},   {"设置", "设", QColor(120, 100, 170)},
        {"撤消", "↶", QColor(200, 120, 40)},   {"重复", "↷", QColor(200, 120, 40)},
        {"合班课", "合", QColor(120, 100, 170)}, {"Qorvin", "Q", QColor(200, 60, 60)},
    };
    // Buttons are numbered 1 to 12 in their object names and in Toolbar1_ButtonClick, but stored
    // at 0 to 11 in buttons_, hence toolbarButton's button - 1.
    for (int i = 0; i < 12; ++i) {
        const int number = i + 1;
        QAction *a = addCommand(nullptr, QStringLiteral("Toolbar1_%1").arg(number),
                                QString::fromUtf8(buttons[i].caption));
        a->setIcon(buttonPicture(QString::fromUtf8(buttons[i].sign), buttons[i].colour));
        toolbar_->addAction(a);
        buttons_ << a;
        connect(a, &QAction::triggered, this, [this, number] { Toolbar1_ButtonClick(number); });
    }
}

// A number outside 1 to 12, such as 0 or 13, gives nullptr.
QAction *KbMain::toolbarButton(int button) const { return buttons_.value(button - 1, nullptr); }

QAction *KbMain::command(const QString &name) const { return commands_.value(name, nullptr); }

void KbMain::setAvailable(QAction *action, bool available)
{
    // A null action, such as command() returns for an unknown name, is ignored.
    if (!action)
        return;
    action->setProperty(kAvailable, available);
    updateCommandStates();
}

// Undo and redo follow the move log; everything else follows its availability; during a run
// nothing is enabled.
void KbMain::updateCommandStates()
{
    for (QAction *a : std::as_const(commands_)) {
        bool enabled = a->property(kAvailable).toBool();
        // buttons_ entries 8 and 9 are the toolbar's undo and redo buttons (numbers 9 and 10); the
        // Edit menu's entries are matched by name.
        if (a == buttons_.value(8) || a->objectName() == QLatin1String("Menu_E_UnDo"))
            enabled = enabled && undoAllowed_;
        else if (a == buttons_.value(9) || a->objectName() == QLatin1String("Menu_E_ReDo"))
            enabled = enabled && redoAllowed_;
        // A run disables every command, whatever its availability.
        a->setEnabled(enabled && !running_);
    }
    // The recent-file entries are not in commands_; they follow only the run state.
    for (QAction *a : std::as_const(fileActions_))
        a->setEnabled(!running_);
}

void KbMain::setQorvinRun(QorvinRun run)
{
    qorvinRun_ = std::move(run);
    // The Qorvin button is available only while a run function is set; an empty function disables
    // it.
    setAvailable(toolbarButton(12), bool(qorvinRun_));
}

void KbMain::setNewWizard(NewWizard wizard)
{
    newWizard_ = std::move(wizard);
    setAvailable(command(QStringLiteral("Menu_F_New")), bool(newWizard_));
}

QorvinForm *KbMain::qorvinForm() const { return qorvinForm_; }

void KbMain::setFileDialogs(FileDialogs *dialogs) { fileDialogs_ = dialogs; }

// The settings folder is fixed in the constructor, so this path does not change while the window
// lives.
QString KbMain::UserSetXml() const { return QDir(settingsFolder_).filePath(QStringLiteral("userset.xml")); }

QString KbMain::UserSetDat() const { return QDir(settingsFolder_).filePath(QStringLiteral("userset.dat")); }

// --- Views ---------------------------------------------------------------------------------------

void KbMain::setView(ViewSlot slot, TimetableView *view)
{
    // The view replaced in a slot leaves the stack and is deleted later by the event loop.
    if (TimetableView *old = views_.value(slot, nullptr)) {
        picture1_->removeWidget(old);
        old->deleteLater();
    }
    views_.insert(slot, view);
    // The whole-school command follows the grade slot, a null view included, so it is disabled
    // when that slot is emptied.
    if (slot == ViewSlot::Lj)
        setAvailable(command(QStringLiteral("Menu_L_AllKB")), view != nullptr);
    if (!view)
        return;
    picture1_->addWidget(view);
    // The views' own design gives the grid only a sliver above the slot-detail panel; in the
    // maximised window the grid starts with room for a whole week.
    view->setGridPane(kGridPaneTwips);
    // Moves from every view go to the one KBmove handler.
    connect(view, &TimetableView::KBmove, this, &KbMain::KBmove);
    if (KBTS *panel = view->panel()) {
        // A panel link builds a tree key from the prefix and the name, so showView can select that
        // node and draw that view.
        connect(panel, &KBTS::showClassView, this,
                [this](const QString &fullName) { showView(ViewSlot::Ban, QStringLiteral("Sba") + fullName); });
        connect(panel, &KBTS::showTeacherView, this,
                [this](const QString &name) { showView(ViewSlot::Tea, QStringLiteral("Ste") + name); });
    }
    // Run for every view set, because the grade and group views may arrive in any order and each
    // call wires whichever is present.
    wireGridDialogs();
    // The print buttons: the class or teacher shown, the grade or the whole school, the room or group.
    // Each names the file it wrote in the status bar.
    const auto printTarget = [this](int xz, int BJ, int kblr) { printed(PrintOneTarget(xz, BJ, kblr)); };
    if (auto *timetable = qobject_cast<KbView *>(view))
        timetable->grid()->setPrintHandler([this](int xz, int index) { printed(PrintOneTimetable(xz, index)); });
    else if (auto *grades = qobject_cast<LjKB *>(view))
        grades->grid()->setPrintHandler(printTarget);
    else if (auto *groups = qobject_cast<GPKB *>(view))
        groups->grid()->setPrintHandler(printTarget);
}

void KbMain::wireGridDialogs()
{
    // opener gives an empty function when no tree dialog of that kind is installed.
    auto opener = [this](TreeDialog dialog, auto nameOf) {
        using Handler = std::function<void(int)>;
        if (!hasTreeDialog(dialog))
            return Handler();
        // nameOf runs at click time, so the dialog gets the name the index has then.
        return Handler([this, dialog, nameOf](int index) { openTreeDialog(dialog, index, nameOf(index)); });
    };
    // The whole school's 设置 shows the system settings; a grade's, the grade dialog.
    if (auto *grades = qobject_cast<LjKB *>(view(ViewSlot::Lj)))
        grades->grid()->setSettingsHandlers([this](int) { Menu_D_System_Click(); },
                                            opener(TreeDialog::SetLj, [](int lj) { return Sys().LjList.value(lj).name; }));
    if (auto *groups = qobject_cast<GPKB *>(view(ViewSlot::Gp)))
        groups->grid()->setSettingsHandlers(
            opener(TreeDialog::SetGroup, [](int gp) { return Sys().GpList.value(gp).name; }),
            opener(TreeDialog::SetClassRom, [](int room) { return Sys().ClassRomList.value(room).name; }));
}

void KbMain::showView(ViewSlot slot, const QString &key)
{
    TimetableView *v = view(slot);
    if (!v)
        return;
    // The tree follows the view: TreeView1Select splits the key back into prefix and name, and a
    // key with no node leaves the tree's current item as it was.
    CleaScr();
    TreeView1Select(key.mid(3), key.left(3));
    // czStr is set before ReWrite, in the same order Menu_R_KB_Click uses.
    v->czStr = key;
    v->ReWrite();
    picture1_->setCurrentWidget(v);
}

TimetableView *KbMain::view(ViewSlot slot) const { return views_.value(slot, nullptr); }

QWidget *KbMain::shownPane() const
{
    QWidget *w = picture1_->currentWidget();
    // The empty pane counts as nothing shown; the logo counts as a pane.
    return w == emptyPane_ ? nullptr : w;
}

void KbMain::CleaScr() { picture1_->setCurrentWidget(emptyPane_); }

void KbMain::showLogo() { picture1_->setCurrentWidget(logo_); }

void KbMain::Menu_R_KB_Click()
{
    CleaScr();
    // Opening a timetable from the tree empties the move log, so undo starts afresh with the new
    // view.
    RecLog().Clear();
    const QString prefix = SelKey.left(3);
    TimetableView *v = nullptr;
    if (prefix == QLatin1String("Sba"))
        v = view(ViewSlot::Ban);
    else if (prefix == QLatin1String("Ste"))
        v = view(ViewSlot::Tea);
    else if (prefix == QLatin1String("Mlj"))
        v = view(ViewSlot::Lj);
    else if (prefix == QLatin1String("Sjs") || prefix == QLatin1String("Sgp"))
        v = view(ViewSlot::Gp);
    // A folder node (Mte, Mjs, Mgp) or an empty SelKey names no view, so the logo shows.
    if (!v) {
        showLogo();
        return;
    }
    v->czStr = SelKey;
    v->ReWrite();
    picture1_->setCurrentWidget(v);
}

// Undo and redo redraw the view that the last clicked node names, visible or not, and the view on
// screen, which a link of the slot-detail panel may have shown without clicking a node.
void KbMain::redrawSelected()
{
    // Room and group keys find no view here; the group view is then redrawn only if it is on
    // screen, by redrawShown.
    const QString prefix = SelKey.left(3);
    TimetableView *v = nullptr;
    if (prefix == QLatin1String("Sba"))
        v = view(ViewSlot::Ban);
    else if (prefix == QLatin1String("Ste"))
        v = view(ViewSlot::Tea);
    else if (prefix == QLatin1String("Mlj"))
        v = view(ViewSlot::Lj);
    if (v)
        v->ReWrite();
    // When the selected view is the one on screen, it is not drawn twice.
    if (picture1_->currentWidget() != v)
        redrawShown();
}

// A command that changed the timetables of the whole school redraws the view on screen, whose
// lessons, padlocks and remaining-lesson counts would otherwise be those from before the command.
void KbMain::redrawShown()
{
    // The empty pane and the logo are not timetable views, so nothing is drawn for them.
    if (auto *v = qobject_cast<TimetableView *>(picture1_->currentWidget()))
        v->ReWrite();
}

// A dialog changed the model: the view on screen and the pop-up timetables are drawn anew, and a
// swap hint, a verdict on the timetable as it was, goes until the mouse moves over a cell again.
void KbMain::followModel()
{
    redrawShown();
    // Only visible pop-ups are drawn again; hidden ones stay as they were.
    for (ShowKB *popUp : findChildren<ShowKB *>())
        if (popUp->isVisible())
            popUp->ReWrite();
    if (swapHintShown_)
        status_->clear();
}

// --- Tree ----------------------------------------------------------------------------------------

QIcon KbMain::image(int index) const
{
    // Numbers 2 and 3 are the plain and ticked sheets, 5 and 6 the folders with and without
    // papers; any other number gives an empty icon.
    switch (index) {
    case 2: return QIcon(sheetPicture(false));
    case 3: return QIcon(sheetPicture(true));
    case 5: return QIcon(folderPicture(true));
    case 6: return QIcon(folderPicture(false));
    default: return QIcon();
    }
}

QTreeWidgetItem *KbMain::node(const QString &key) const { return nodes_.value(key, nullptr); }

void KbMain::addNode(const QString &parentKey, const QString &key, const QString &text, int image,
                     int selectedImage)
{
    if (nodes_.contains(key))
        return; // keys are unique; the model adds only new names
    QTreeWidgetItem *item = nullptr;
    if (parentKey.isEmpty()) {
        item = new QTreeWidgetItem(tree_);
    } else {
        QTreeWidgetItem *parent = node(parentKey);
        // Without the parent node nothing is added: a class whose grade has no node is left out.
        if (!parent)
            return;
        item = new QTreeWidgetItem(parent);
    }
    item->setText(0, text);
    item->setData(0, kKeyRole, key);
    item->setData(0, kImageRole, image);
    item->setData(0, kSelectedImageRole, selectedImage);
    item->setIcon(0, this->image(image));
    nodes_.insert(key, item);
}

void KbMain::Treeview1Add(const QString &InTxt, const QString &Act, const QString &FatherKey)
{
    if (InTxt.isEmpty())
        return;
    // The key is the prefix followed by the name, and the node gets the plain sheet with the
    // ticked sheet for its selected picture.
    addNode(FatherKey, Act + InTxt, InTxt, 2, 3);
}

// The first node in tree order whose key has the prefix and whose text matches.
void KbMain::TreeView1Rename(const QString &InTxt, const QString &Act, const QString &newName)
{
    // The walk is in tree order and compares only the first three letters of Act, so where two
    // grades hold classes of the same text, the one earlier in the tree is renamed.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const QString key = (*it)->data(0, kKeyRole).toString();
        if (key.startsWith(Act.left(3)) && (*it)->text(0) == InTxt) {
            setNode(key, Act + newName, newName);
            return;
        }
    }
}

// The views and the commands that name the node by its key follow it to the new name.
void KbMain::setNode(const QString &oldKey, const QString &newKey, const QString &newText)
{
    // take removes the old key first, so a rename to the same key still leaves one entry.
    QTreeWidgetItem *item = nodes_.take(oldKey);
    if (!item)
        return;
    item->setText(0, newText);
    item->setData(0, kKeyRole, newKey);
    nodes_.insert(newKey, item);
    // SelKey follows the rename so that Menu_R_KB_Click and undo still find the node's view.
    if (SelKey == oldKey)
        SelKey = newKey;
    // What shows a renamed class or teacher goes on showing it: the slot-detail panels, the lesson
    // pressed last in a grid, the pop-up timetables.
    const bool aClass = oldKey.startsWith(QLatin1String("Sba"));
    const bool aTeacher = oldKey.startsWith(QLatin1String("Ste"));
    const QString oldName = oldKey.mid(3);
    const QString newName = newKey.mid(3);
    // A slot may hold a null view after setView(slot, nullptr), hence the checks.
    for (TimetableView *v : std::as_const(views_)) {
        if (v && v->czStr == oldKey)
            v->renameKey(newKey);
        if (v && aClass)
            v->renameClass(oldName, newName);
    }
    for (ShowKB *popUp : findChildren<ShowKB *>()) {
        if (aClass)
            popUp->renameClass(oldName, newName);
        else if (aTeacher)
            popUp->renameTeacher(oldName, newName);
    }
}

void KbMain::forget(QTreeWidgetItem *item)
{
    // The children's keys are removed first because deleting the item deletes its children as
    // well, and their map entries would otherwise point at deleted items.
    for (int i = 0; i < item->childCount(); ++i)
        forget(item->child(i));
    nodes_.remove(item->data(0, kKeyRole).toString());
}

void KbMain::TreeView1Remove(const QString &InTxt, const QString &Act)
{
    if (InTxt.isEmpty())
        return;
    QTreeWidgetItem *item = node(Act + InTxt);
    if (!item)
        return;
    forget(item);
    // Deleting a QTreeWidgetItem also takes it out of the tree.
    delete item;
}

void KbMain::TreeView1Select(const QString &InTxt, const QString &Act)
{
    // A key with no node changes nothing.
    if (QTreeWidgetItem *item = node(Act + InTxt))
        tree_->setCurrentItem(item);
}

void KbMain::rebuild()
{
    // tree_->clear() deletes every item, so the key map is emptied with it.
    tree_->clear();
    nodes_.clear();
    const TimetableSystem &s = Sys();
    // Grade nodes come first, because each class node needs its grade's node as parent; entries
    // with empty names get no node.
    for (const Grade &g : s.LjList)
        if (!g.name.isEmpty())
            addNode(QString(), QStringLiteral("Mlj") + g.name, g.name, 6, 6);
    for (const Class &c : s.BanList)
        if (!c.lj.isEmpty() && !c.name.isEmpty())
            addNode(QStringLiteral("Mlj") + c.lj, QStringLiteral("Sba") + c.lj + c.name, c.name, 2, 3);
    // The teacher, room and group folders follow all the grades, in this order, each with its
    // members under it.
    addNode(QString(), QStringLiteral("Mte"), QStringLiteral("教师"), 6, 6);
    for (const Teacher &t : s.TeaList)
        Treeview1Add(t.name, QStringLiteral("Ste"), QStringLiteral("Mte"));
    addNode(QString(), QStringLiteral("Mjs"), QStringLiteral("教室"), 5, 5);
    for (const Room &r : s.ClassRomList)
        Treeview1Add(r.name, QStringLiteral("Sjs"), QStringLiteral("Mjs"));
    addNode(QString(), QStringLiteral("Mgp"), QStringLiteral("教学组"), 5, 5);
    for (const SubjectGroup &g : s.GpList)
        Treeview1Add(g.name, QStringLiteral("Sgp"), QStringLiteral("Mgp"));
    updateCaption();
    CleaScr();
    // Whatever the views showed belonged to the system before.
    for (TimetableView *v : std::as_const(views_))
        if (v)
            v->forget();
    // The tree is painted at once rather than on the next pass of the event loop.
    tree_->repaint();
    showLogo();
}

void KbMain::updateCaption()
{
    const TimetableSystem &s = Sys();
    // With school "S" and timetable "K" the title reads as the application title followed by
    // "--[S--K]".
    setWindowTitle(ApplicationTitle() + QStringLiteral("--[") + s.SchoolName + QStringLiteral("--") + s.KbName
                   + QStringLiteral("]"));
}

bool KbMain::eventFilter(QObject *watched, QEvent *event)
{
    // treeKeyEvent sees the tree's own events first; when it returns true the event goes no
    // further.
    if (watched == tree_ && treeKeyEvent(event))
        return true;
    if (watched == tree_->viewport()) {
        // A right click picks the node for the commands without selecting it in the tree.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return true;
        if (event->type() == QEvent::MouseButtonRelease)
            treeMouseUp(static_cast<QMouseEvent *>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void KbMain::treeMouseUp(QMouseEvent *event)
{
    // Any click in the tree clears the status text, whether it hits a node or not.
    status_->clear();
    // A click on empty space changes nothing more, and SelKey keeps the last node.
    QTreeWidgetItem *item = tree_->itemAt(event->position().toPoint());
    if (!item)
        return;
    SelKey = item->data(0, kKeyRole).toString();
    // A left click forgets the typed type-ahead letters.
    if (event->button() == Qt::LeftButton)
        pyBuf_.clear();
    if (event->button() == Qt::RightButton) {
        showTreeMenu(event->globalPosition().toPoint());
        return;
    }
    CleaScr();
    Menu_R_KB_Click();
}

// --- Toolbar, undo and redo, the scheduling run ---------------------------------------------------

void KbMain::RQv_ValueChange(int Value)
{
    // Value is the log's position: undo needs a move before it, redo one at or after it. With 3
    // moves logged and Value 3, undo is allowed and redo is not.
    undoAllowed_ = Value > 0;
    redoAllowed_ = Value < RecLog().Count();
    updateCommandStates();
}

void KbMain::Toolbar1_ButtonClick(int button)
{
    // During a run every button, menu route included, does nothing.
    if (running_)
        return;
    switch (button) {
    case 1: Menu_F_Open_Click(); break;
    case 2: Menu_F_Save_Click(); break;
    case 3: Menu_D_Tea_Click(); break;
    case 4: Menu_D_Lj_Click(); break;
    case 5: Menu_D_Ban_Click(); break;
    case 6: Menu_D_Km_Click(); break;
    case 7: Menu_D_Js_Click(); break;
    case 8: Menu_D_System_Click(); break;
    case 9:
        RecLog().MovePre(0);
        redrawSelected();
        break;
    case 10:
        RecLog().MoveNext(0);
        redrawSelected();
        break;
    case 11: showMergedLessons(); break;
    case 12: qorvin(); break;
    default: break;
    }
}

// --- Data menu ------------------------------------------------------------------------------------

void KbMain::Menu_D_Lj_Click() { ShowSetLj(this, kShowLast, false); }

// The class of the dialog's last use.
void KbMain::Menu_D_Ban_Click() { SetBan::showModeless(this); }

void KbMain::Menu_D_Tea_Click() { ShowSetTea(this, kShowLast, false); }

void KbMain::Menu_D_Js_Click() { ShowSetClassRom(this, kShowLast, false); }

void KbMain::Menu_D_Km_Click() { ShowSetGroup(this, kShowLast, false); }

// The merged-class editor, without blocking; the timetable shown follows every store.
void KbMain::showMergedLessons()
{
    SetKCts *editor = SetKCts::showModeless(this);
    connect(editor, &SetKCts::applied, this, &KbMain::redrawSelected, Qt::UniqueConnection);
}

// While a run lets the event loop run, nothing but its own window may act: every command of this
// window, the tree and the views, and every other window of the program are disabled, and the
// window cannot be closed.
void KbMain::setRunning(bool running)
{
    running_ = running;
    // Disabling the central widget covers both the tree and the views.
    centralWidget()->setEnabled(!running);
    if (running) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Windows already hidden or disabled are left alone, so the restore re-enables only
            // those this call disabled.
            if (w != this && w != qorvinForm_ && w->isVisible() && w->isEnabled()) {
                w->setEnabled(false);
                disabledWindows_ << w;
            }
        }
    } else {
        // A window deleted during the run is null in its QPointer and is skipped.
        for (const QPointer<QWidget> &w : std::as_const(disabledWindows_))
            if (w)
                w->setEnabled(true);
        disabledWindows_.clear();
    }
    updateCommandStates();
}

void KbMain::qorvin()
{
    if (running_ || !qorvinRun_)
        return;
    // A window closed earlier starts afresh; one still open keeps its log and result.
    if (qorvinForm_ && !qorvinForm_->isVisible()) {
        delete qorvinForm_;
        qorvinForm_ = nullptr;
    }
    if (!qorvinForm_)
        qorvinForm_ = new QorvinForm(this);
    QorvinForm *form = qorvinForm_;
    // The form is centred on the main window's frame.
    form->move(frameGeometry().center() - form->rect().center());
    form->show();
    form->raise();
    // The form is painted before the run starts, so it shows from the first moment of the run.
    form->repaint();

    // The catch below lets setRunning(false) follow even when the run throws, so the commands and
    // windows are always enabled again.
    setRunning(true);
    try {
        qorvinRun_(*form);
    } catch (...) {
        // The run reports nothing to the user; what it placed stays, and the commands come back.
    }
    setRunning(false);
    // The view on screen is drawn again to show what the run placed.
    redrawShown();
}

void KbMain::closeEvent(QCloseEvent *event)
{
    // A close during a run is refused.
    if (running_) {
        event->ignore();
        return;
    }
    // The question is asked on every close, whether or not a file is current.
    Answer a = prompter().askYesNoCancel(QStringLiteral("是否保存你对课表所作的修改？"));
    if (a == Answer::Cancel) {
        event->ignore();
        return;
    }
    // A save that fails or is cancelled keeps the window open, so that nothing is lost.
    if (a == Answer::Yes && !Menu_F_Save_Click()) {
        event->ignore();
        return;
    }
    // The recent-file list is written only when the close goes ahead.
    SaveXmlFile();
    event->accept();
    // Quitting ends the event loop, so other open windows do not keep the program running.
    QCoreApplication::quit();
}

} // namespace velmora
