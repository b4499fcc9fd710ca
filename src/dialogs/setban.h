#pragma once

#include "dialogs/banrows.h"
#include "dialogs/loadedsystem.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace velmora {

// The class properties dialog: a class's name and short name, its subject rows in their scheduling
// priority order, its own preset switch and the school-wide short-name switch; it also walks
// through the classes of a grade, creates, renames and deletes classes, checks the planned hours
// against the preset and copies one class's settings onto another.
//
// The dialog works on a copy: the list and the boxes reach the class only through the save, which
// runs on 确定 and before the dialog moves to another class, copies or pastes. 改名, deleting and
// creating classes take effect at once. Once another timetable has replaced the one the copy was
// loaded from, every command that writes or reads the class says so and closes the dialog.
class SetBan : public QDialog {
    Q_OBJECT
public:
    // The class to edit, set by the caller before showing; the dialog sets it when it moves to
    // another class, so an opening that does not set it shows the class of the last use.
    static inline qint16 ban = 0;

    explicit SetBan(QWidget *owner = nullptr);

    // From the main window's menu, toolbar and tree: without blocking, owned by the main window. There
    // is one such window; when it is open already it comes to the front as it is.
    static SetBan *showModeless(QWidget *owner);
    static SetBan *modelessInstance() { return modeless_; }
    // From a class timetable grid or the pop-up timetable: modal, without an owner.
    static void showModal();

    // The opening: class ban (0 when out of range) with one hours column per lesson kind.
    void load();
    // The class this window edits.
    int editedBan() const { return ban_; }
    // The list as the window shows it.
    const QList<BanRow> &rows() const { return rows_; }

    // The commands.
    void addRow();      // 增加
    void deleteRow();   // 删除
    void editRow();     // 修改, also a double click on the list
    void moveUp();      // 上移
    void moveDown();    // 下移
    void checkHours();  // 检查
    void chooseGrade(); // an entry chosen in the grade box
    void previousClass(); // ↑
    void nextClass();     // ↓
    void newClass();      // 新建
    void deleteClass();   // 删除 (the class)
    void renameClass();   // 改名
    void copySettings();  // 复制设置
    void pasteSettings(); // 粘贴设置
    void confirm();       // 确定
    void help();          // 帮助

    // Controls.
    QLabel *Label4() const { return clipLabel_; }
    QPushButton *Command9() const { return copyButton_; }
    QPushButton *Command10() const { return pasteButton_; }
    QTableWidget *ListView1() const { return list_; }
    // Command1 确定, 2 取消, 3 增加, 4 删除 (a row), 5 修改, 6 上移, 7 下移, 8 检查, 9 复制设置,
    // 10 粘贴设置, 11 ↓, 12 ↑, 13 新建, 14 删除 (the class), 15 改名, 16 帮助.
    QPushButton *Command(int number) const;
    QComboBox *Combo1() const { return gradeBox_; }
    QLineEdit *Text1() const { return nameBox_; }
    QLineEdit *Text2() const { return shortNameBox_; }
    QLabel *Label5() const { return shortLabel_; }
    QCheckBox *Check1() const { return ownPresetBox_; }
    QCheckBox *Check2() const { return simpleBox_; }
    QMenu *Menu_R() const { return menu_; }
    // The selected row, -1 when none.
    int selectedRow() const;
    void selectRow(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename Handler>
    QPushButton *addButton(QWidget *parent, int number, const QString &caption, int left, int top, int width,
                           int height, Handler command);
    void LoadBan(int c);
    void showTitle();
    void showRows(int selected);
    bool save();
    bool classStillThere();
    void moveTo(int c);
    void walkGrade(int step);
    void updatePaste();
    QString editSubject(const QString &theSet);

    int ban_ = 0;
    // The full name of the class when it was loaded, renamed or saved: the dialog finds its class
    // again by it after other windows changed the class list.
    QString loadedName_;
    LoadedSystem loadedSystem_;
    QList<BanRow> rows_;

    QLabel *clipLabel_ = nullptr;
    QPushButton *copyButton_ = nullptr;
    QPushButton *pasteButton_ = nullptr;
    QTableWidget *list_ = nullptr;
    QComboBox *gradeBox_ = nullptr;
    QLineEdit *nameBox_ = nullptr;
    QLineEdit *shortNameBox_ = nullptr;
    QLabel *shortLabel_ = nullptr;
    QCheckBox *ownPresetBox_ = nullptr;
    QCheckBox *simpleBox_ = nullptr;
    QMenu *menu_ = nullptr;

    static inline QPointer<SetBan> modeless_;
};

} // namespace velmora
