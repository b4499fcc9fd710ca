#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

namespace velmora {

// The teacher picker "选择教师": every teacher as a picture with the name below. The caller sets
// teaString (the names to show as chosen, joined by "|") and teaGs (1: one teacher, chosen by a
// click that closes the picker; otherwise several, with Ctrl and Shift) and reads teaString after
// the picker has closed: after 确定 the text box's text trimmed, after a click in single choice that
// teacher's name, after 取消 or the close box what the caller set; exec() then returns Rejected.
// Typing the first letters of a teacher's pinyin code selects that teacher.
class SelectTea : public QDialog {
    Q_OBJECT
public:
    explicit SelectTea(QWidget *parent = nullptr);

    QString teaString;
    int teaGs = 0;

    // Takes the mode from teaGs and fills the list; exec() does it first.
    void load();
    int exec() override;
    // Lists every teacher and selects those that teaString names; the text box shows teaString.
    void FillTeaList();

    QLabel *hint() const { return hint_; }
    QLineEdit *Text1() const { return text1_; }
    QListWidget *ListView1() const { return list_; }
    QPushButton *newButton() const { return new_; }
    QPushButton *resetButton() const { return reset_; }
    QPushButton *cancelButton() const { return cancel_; }
    QPushButton *okButton() const { return ok_; }
    QMenu *Menu_R() const { return menu_; }
    QAction *Menu_R_Select() const { return select_; }
    QTimer *Timer1() const { return timer_; }
    QString typedPrefix() const { return prefix_; }

public slots:
    // The type-ahead timer ran out: the typed prefix starts afresh.
    void Timer1_Timer();
    void Menu_R_Select_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool single() const { return teaGs == 1; }
    void typed(const QString &text);
    void clicked(const QPoint &pos);
    void textFromSelection();
    void newTeachers();
    void confirm();

    QLabel *hint_ = nullptr;
    QLineEdit *text1_ = nullptr;
    QListWidget *list_ = nullptr;
    QPushButton *new_ = nullptr;
    QPushButton *reset_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *ok_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *select_ = nullptr;
    QTimer *timer_ = nullptr;
    QString prefix_;
};

} // namespace velmora
