#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QStatusBar;

namespace velmora {

// Pictures of the candidates: a lesson the rule check allows, "清空", "自动", a refused lesson.
enum class KmPicture { Allowed = 1, Clear = 2, Auto = 3, Refused = 4 };

// What the two per-cell lesson pickers share: the verdict line, the list of candidates as large
// pictures, the three status panels and the list's context menu. The pointer moving over the list
// selects the item under it and shows its verdict; releasing a button picks it (left) or opens the
// menu (right). exec() returns Accepted only when a candidate was picked; closed any other way the
// public variables stay as the caller set them.
class CellPicker : public QDialog {
    Q_OBJECT
public:
    // The number a list item stands for: -2 "清空", -1 "自动", else the lesson's number.
    static constexpr int kItemNumber = Qt::UserRole;
    static constexpr int kItemPicture = Qt::UserRole + 1;

    // Builds the list from the model; exec() does it first.
    void load();
    int exec() override;

    QLabel *Label1() const { return label1_; }
    QListWidget *ListView1() const { return list_; }
    QStatusBar *StatusBar1() const { return statusBar_; }
    // Status panel 1 to 3.
    QLabel *panel(int i) const;
    QMenu *Menu_R() const { return menu_; }
    QAction *Menu_R_select() const { return select_; }
    QAction *Menu_R_Add() const { return add_; }
    QAction *Menu_R_Del() const { return del_; }
    QAction *Menu_R_Edit() const { return edit_; }

    // The pointer over an item: it becomes the selected item and shows its verdict.
    void pointAt(QListWidgetItem *item);
    // The item standing for a number (see kItemNumber), or nullptr.
    QListWidgetItem *itemFor(int n) const;
    // The list's selected item, or nullptr.
    QListWidgetItem *selectedItem() const;
    static int numberOf(const QListWidgetItem *item);
    static KmPicture pictureOf(const QListWidgetItem *item);
    static QIcon icon(KmPicture picture);

public slots:
    void Menu_R_select_Click();
    void Menu_R_Add_Click();
    void Menu_R_Del_Click();
    void Menu_R_Edit_Click();

protected:
    // widthTwips, heightTwips: the window; labelTop, listTop: where Label1 and the list stand.
    CellPicker(int widthTwips, int heightTwips, int labelTop, int listTop, QWidget *parent);

    // Empties the list and adds "清空" and "自动".
    void startList();
    QListWidgetItem *addItem(const QString &text, KmPicture picture, int n);
    // Sets a status panel's text.
    void setPanel(int i, const QString &text);
    void setVerdict(const QString &text, bool refused);
    // The status panels 2 and 3 for a lesson of class ban, row km, in the picker's slot.
    void showLessonStatus(int ban, int km, int slot);

    virtual void fill() = 0;
    virtual void hover(int n, const QString &text) = 0;
    virtual void choose(int n) = 0;
    virtual void addSubject() = 0;
    virtual void deleteSubject(int n) = 0;
    virtual void editSubject(int n) = 0;
    // Whether the menu's commands can act on the item standing for n.
    virtual bool canAdd() const = 0;
    virtual bool canDelete(int n) const = 0;
    virtual bool canEdit(int n) const = 0;

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMenu(const QPoint &globalPos);
    void fitItem(const QString &text);

    int listTop_;
    QLabel *label1_ = nullptr;
    QListWidget *list_ = nullptr;
    QStatusBar *statusBar_ = nullptr;
    QLabel *panels_[3] = {};
    QMenu *menu_ = nullptr;
    QAction *select_ = nullptr;
    QAction *add_ = nullptr;
    QAction *del_ = nullptr;
    QAction *edit_ = nullptr;
};

} // namespace velmora
