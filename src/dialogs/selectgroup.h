#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace velmora {

// The subject and group picker "选择科目/组". The caller sets GpTxt (the names to show as chosen,
// joined by "|") and ShowGs (1: subjects and groups, the first button released over an entry
// returns it and closes; otherwise teaching groups only, any number chosen with Ctrl and Shift) and
// reads GpTxt after the picker has closed: after 确定 the text box's text, after a choice in the
// one-entry mode that entry's name, after 取消 or the close box what the caller set. ShowGs is 0
// again after every closing. The right-click menu creates groups, edits an entry in the subject /
// group dialog and deletes one.
class SelectGroup : public QDialog {
    Q_OBJECT
public:
    explicit SelectGroup(QWidget *parent = nullptr);

    QString GpTxt;
    int ShowGs = 0;

    // Fills the list; exec() does it first.
    void load();
    int exec() override;
    // Lists the entries and selects those that GpTxt names; the text box shows GpTxt.
    void FillGpList();
    // Selects the entries that the text box names.
    void SelectFromText();

    QListWidget *ListView1() const { return list_; }
    QLineEdit *Text1() const { return text1_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }
    QMenu *Menu_R() const { return menu_; }
    QAction *Menu_R_Select() const { return select_; }
    QAction *Menu_R_Cancel() const { return unselect_; }
    QAction *Menu_R_New() const { return new_; }
    QAction *Menu_R_Del() const { return del_; }
    QAction *Menu_R_Edit() const { return edit_; }
    // The GpList index of the entry that the last right click hit, -1 for none.
    int remembered() const { return remembered_; }
    // The GpList index that a list item shows.
    static int entryOf(const QListWidgetItem *item);

    // A mouse button released over a point of the list's viewport.
    void releasedAt(const QPoint &pos, Qt::MouseButton button);

public slots:
    void Menu_R_Select_Click();
    void Menu_R_Cancel_Click();
    void Menu_R_New_Click();
    void Menu_R_Del_Click();
    void Menu_R_Edit_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int r) override;

private:
    bool oneEntry() const { return ShowGs == 1; }
    QString rememberedName() const;
    void confirm();

    QListWidget *list_ = nullptr;
    QLineEdit *text1_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *select_ = nullptr;
    QAction *unselect_ = nullptr;
    QAction *new_ = nullptr;
    QAction *del_ = nullptr;
    QAction *edit_ = nullptr;
    int remembered_ = -1;
};

} // namespace velmora
