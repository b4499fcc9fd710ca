#pragma once

#include "platform/services.h"
#include "shell/newsystembuild.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

class FileDialogs;
class TimetableView;
class QorvinForm;
class RunWindow;
class SystemSet;

// The views of the right pane, one per kind of tree key.
enum class ViewSlot {
    Ban, // BanKB1: a class ("Sba")
    Tea, // TeaKB1: a teacher ("Ste")
    Lj,  // LjKB1: a grade ("Mlj") or the whole school
    Gp,  // GPKB1: a room ("Sjs") or a subject or group ("Sgp")
};

// The creation and property dialogs that the tree's pop-up menu opens.
enum class TreeDialog {
    NewBan,      // new classes of a grade
    NewTeacher,  // new teachers
    SetBan,      // class properties
    SetTea,      // teacher properties
    SetClassRom, // room properties
    SetGroup,    // subject or group properties
    SetLj,       // grade properties
};

// The main window: menus, toolbar, status bar, the tree of grades, classes, teachers, rooms and
// groups on the left and one timetable view (or the logo) on the right. It keeps the tree in step
// with the model as the model's tree host, and it owns the file commands and the recent-file list.
class KbMain : public QMainWindow, public TreeHost {
    Q_OBJECT
public:
    explicit KbMain(QWidget *parent = nullptr);
    ~KbMain() override;

    // The tree key of the node last hit by a mouse click in the tree.
    QString SelKey = QStringLiteral("Mlj");

    // Controls.
    QTreeWidget *TreeView1() const { return tree_; }
    QTreeWidgetItem *node(const QString &key) const;
    QLabel *PictLogo() const { return logo_; }
    QLabel *statusPanel() const { return status_; }
    QToolBar *Toolbar1() const { return toolbar_; }
    // Toolbar button 1 to 12.
    QAction *toolbarButton(int button) const;
    // A menu item or toolbar button by its control name ("Menu_F_Open", "Toolbar1_12", ...).
    QAction *command(const QString &name) const;

    // Commands that are not available stay disabled; during a scheduling run every command is.
    void setAvailable(QAction *action, bool available);

    // The views of the right pane. The main window takes the view into its right pane; every view
    // is there from the start.
    void setView(ViewSlot slot, TimetableView *view);
    TimetableView *view(ViewSlot slot) const;
    // Shows the timetable that a tree key names in its view, selecting its node, without emptying
    // the move log (the slot-detail panel's links).
    void showView(ViewSlot slot, const QString &key);
    // The view or the logo that the right pane shows; nullptr when it is empty.
    QWidget *shownPane() const;

    // The jobs that other parts of the program provide. Without one, its command stays disabled.
    // The run closes the move log, runs in the given window and opens the log again.
    using QorvinRun = std::function<void(RunWindow &)>;
    void setQorvinRun(QorvinRun run);
    // The wizard tells what became of its 完成: a new system that could not be saved is asked about
    // before the next command replaces it.
    using NewWizard = std::function<NewSystemOutcome(QWidget *owner)>;
    void setNewWizard(NewWizard wizard);
    void setFileDialogs(FileDialogs *dialogs);
    void setProgramFolder(const QString &folder) { programFolder_ = folder; }
    QString programFolder() const { return programFolder_; }
    void setSettingsFolder(const QString &folder) { settingsFolder_ = folder; }
    QString UserSetXml() const;
    QString UserSetDat() const;

    // The dialogs of the tree's pop-up menu. An opener shows its dialog without blocking, owned by
    // this window, for a record (its index in its list; -1 for the creation dialogs) and the node's
    // name; a dialog is brought to the front when it is open already. A dialog without an opener
    // keeps its entry disabled (shell/treedialogs.cpp installs them all).
    using TreeDialogOpener = std::function<void(int index, const QString &name)>;
    void setTreeDialog(TreeDialog dialog, TreeDialogOpener opener);
    bool hasTreeDialog(TreeDialog dialog) const { return treeDialogs_.contains(dialog); }

    QorvinForm *qorvinForm() const;
    // True while a scheduling run is in progress.
    bool running() const { return running_; }

    // The tree (TreeHost).
    void Treeview1Add(const QString &InTxt, const QString &Act, const QString &FatherKey) override;
    void TreeView1Rename(const QString &InTxt, const QString &Act, const QString &newName) override;
    void TreeView1Remove(const QString &InTxt, const QString &Act) override;
    void addNode(const QString &parentKey, const QString &key, const QString &text, int image,
                 int selectedImage) override;
    void setNode(const QString &oldKey, const QString &newKey, const QString &newText) override;
    void rebuild() override;
    void TreeView1Select(const QString &InTxt, const QString &Act) override;
    // The view on screen is drawn again, its slot details with it, and so are the pop-up timetables.
    void followModel() override;
    void CleaScr();
    void showLogo();
    void Menu_R_KB_Click();

    // The tree's pop-up menu for the node SelKey names: its entries and captions set for the kind
    // of node, shown at the given point of the screen.
    QMenu *Menu_Right() const { return menuRight_; }
    void showTreeMenu(const QPoint &globalPos);
    void Menu_R_Add_Click();
    void Menu_R_Del_Click();
    void Menu_R_ClearKb_Click();
    void Menu_R_Qorvin_Click();
    void Menu_R_Set_Click();

    // View menu: a timetable found by what the user types.
    void Menu_L_AllKB_Click();
    void Menu_L_TeaKB_Click();
    void Menu_L_BanKb_Click();

    // Type-ahead in the tree: every character typed while the tree has the focus. The letters
    // typed within a second of each other select the first teacher whose pinyin code begins with
    // them; Enter shows the selected teacher's timetable.
    void TreeView1_KeyPress(QChar KeyAscii);
    QString PyBuf() const { return pyBuf_; }
    QTimer *Timer1() const { return timer1_; }
    void Timer1_Timer();

    // File menu.
    void Menu_F_New_Click();
    void Menu_F_Open_Click();
    // True when the file was written.
    bool Menu_F_Save_Click();
    bool Menu_F_SaveAs_Click();
    // The configuration workbook: import (replaces the whole system) and export.
    void Menu_F_InDat_Click();
    void Menu_F_OutDat_Click();
    void Menu_F_Exit_Click();
    // Reads a timetable file into the model. On success the tree is rebuilt, the file is current
    // and marked in the recent-file list, and the move log starts afresh. A failure that the file
    // subsystem does not report itself is reported here. True when the file was read.
    bool openTimetable(const QString &path);

    // Recent-file list.
    void OpenXmlFile();
    bool SaveXmlFile();
    void CheckMenuFile(const QString &FileName);
    void Menu_F_Files_Click(int Index);
    // The captions of the recent-file entries by index ("√" or " " and the path; "" = free).
    QStringList recentCaptions() const { return fileCaptions_; }
    // Removes the mark of the current file (a remembered file that could not be opened).
    void uncheckMenuFiles();

    // Edit menu.
    void Menu_E_ClearaAuto_Click();
    void Menu_E_ClearAll_Click();
    void Menu_E_ClearLock_Click();
    void Menu_E_ClearTS_Click();
    void Menu_E_RestTgp_Click();

    // Print submenu of the File menu: every class, teacher or grade, the whole school, and the
    // advanced whole-school table.
    void Menu_F_P_Ban_Click();
    void Menu_F_P_Teacher_Click();
    void Menu_F_P_Ljs_Click();
    void Menu_F_P_All_Click();
    void Menu_F_PrintAllGJ_Click();
    // The status bar names the file that a print wrote ("" when none was).
    void printed(const QString &file);

    // Data menu. The system settings dialog, shown without blocking; one at a time.
    void Menu_D_System_Click();
    SystemSet *systemSet() const;

    // Help menu.
    void Menu_H_HowtoUse_Click();
    void Menu_H_About_Click();

    // Data menu: the grade, class, teacher, room and subject / group dialogs, modeless, each on the
    // entity it showed last.
    void Menu_D_Lj_Click();
    void Menu_D_Ban_Click();
    void Menu_D_Tea_Click();
    void Menu_D_Js_Click();
    void Menu_D_Km_Click();
    void showMergedLessons();

    // Toolbar and move log.
    void Toolbar1_ButtonClick(int button);
    void RQv_ValueChange(int Value);
    // The hover event of the class, teacher and grade views: the status bar tells whether the
    // hovered cell's lesson and the lesson of the cell last picked in a grid could change places.
    void KBmove(int ban, int njs);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void createToolbar();
    QAction *addCommand(QMenu *menu, const QString &name, const QString &caption);
    void updateCommandStates();
    void setRunning(bool running);
    void treeMouseUp(QMouseEvent *event);
    bool treeKeyEvent(QEvent *event);
    void SelectTeaByPy();
    void openTreeDialog(TreeDialog dialog, int index, const QString &name);
    // The "设置" buttons of the grade and room / subject-group grids open the tree's dialogs.
    void wireGridDialogs();
    void redrawSelected();
    void redrawShown();
    void updateCaption();
    void showWrittenFile(const QString &status);
    QString GetSwapInfo(int ban, int njs) const;
    void qorvin();
    FileDialogs &dialogs();
    bool askSaveFirst();
    bool saveTo(const QString &path);
    QString completedXmlPath(QString path) const;
    void setFileCaption(int index, const QString &caption);
    void forget(QTreeWidgetItem *item);
    QIcon image(int index) const;

    QTreeWidget *tree_ = nullptr;
    QStackedWidget *picture1_ = nullptr;
    QWidget *emptyPane_ = nullptr;
    QLabel *logo_ = nullptr;
    QLabel *status_ = nullptr;
    // Whether the status bar's text was last set by the swap hint (and not by a print or export).
    bool swapHintShown_ = false;
    QToolBar *toolbar_ = nullptr;
    QMenu *fileMenu_ = nullptr;
    QMenu *menuRight_ = nullptr;
    QTimer *timer1_ = nullptr;
    QString pyBuf_;
    QHash<TreeDialog, TreeDialogOpener> treeDialogs_;
    QAction *exitAction_ = nullptr;
    QHash<QString, QTreeWidgetItem *> nodes_;
    QHash<QString, QAction *> commands_;
    QList<QAction *> buttons_;
    QList<QAction *> fileActions_;
    QStringList fileCaptions_;
    QHash<ViewSlot, TimetableView *> views_;

    QorvinRun qorvinRun_;
    NewWizard newWizard_;
    FileDialogs *fileDialogs_ = nullptr;
    std::unique_ptr<FileDialogs> ownDialogs_;
    QString programFolder_;
    QString settingsFolder_;
    QPointer<QorvinForm> qorvinForm_;
    QPointer<SystemSet> systemSet_;
    QList<QPointer<QWidget>> disabledWindows_;
    bool running_ = false;
    // An imported system, or a new one whose save after the wizard failed, that no save has written
    // yet: replacing it asks first, whether or not a file is current.
    bool unsavedSystem_ = false;
    bool undoAllowed_ = false;
    bool redoAllowed_ = false;
    int logHandler_ = 0;
};

} // namespace velmora
