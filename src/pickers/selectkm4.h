#pragma once

#include "pickers/assignchoice.h"

#include <QDialog>
#include <QList>
#include <QString>

class QListWidget;
class QPushButton;
class QTabBar;

namespace velmora {

// The teaching-assignment picker "选择科目": one tab per grade, and on the tab shown a ticked list of
// the offered class subjects of that grade's classes (subject, class, present teacher). The caller
// sets Sstr (see assignchoice.h) and reads it back after 确定 with the ticks the user left; after
// 取消 or the close box Sstr is what the caller set.
class SelectKM4 : public QDialog {
    Q_OBJECT
public:
    explicit SelectKM4(QWidget *parent = nullptr);

    QString Sstr;
    // The teacher whose assignments are chosen; the picker does not depend on it.
    int tea = 0;

    // Builds the tabs and the choices and shows the first tab; exec() does it first.
    void load();
    int exec() override;

    QTabBar *TabStrip1() const { return tabs_; }
    QListWidget *List1() const { return list_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }
    QPushButton *clearButton() const { return clear_; }
    const QList<AssignChoice> &choices() const { return choices_; }

private:
    void ShowLjTab(int g);
    void TakeSelection();
    void tabClicked(int index);
    void clearShown();
    void confirm();

    QTabBar *tabs_ = nullptr;
    QListWidget *list_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *clear_ = nullptr;
    QList<AssignChoice> choices_;
    bool loading_ = false;
};

} // namespace velmora
