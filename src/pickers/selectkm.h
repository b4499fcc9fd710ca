#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace velmora {

// The entries of the subject picker: "清空", "自动", then every record of the subject and group list
// in list order, blank records included.
QStringList SelectKmEntries();
// The entry that the caller's names (joined by "|") select: the last subject or group that bears
// one of them; -1 for none. "清空" and "自动" are never selected this way.
int PreselectedKmEntry(const QString &KMString);
// The entry that a typed pinyin prefix selects: the first subject or group whose code begins with
// it (exactly, letter case included), shown by the last entry of its name; -1 for none.
int TypeAheadKmEntry(const QString &prefix);

// The subject picker (caption "选择科目"): the text of one cell of a weekly preset grid, chosen by a
// click on "清空", "自动" or a subject or group. The caller sets KMString, shows the picker modal and
// reads KMString back: the clicked entry's name ("" for "清空"); unchanged after 取消 or the close
// box. exec() returns Accepted when an entry was clicked.
class SelectKM : public QDialog {
    Q_OBJECT
public:
    explicit SelectKM(QWidget *parent = nullptr);

    QString KMString;

    // Builds the list anew and selects the caller's names.
    void FillKmList();
    // A character typed while the list has the focus.
    void typeAhead(const QString &text);
    // The typed prefix (emptied by the timer a second after the last key).
    QString prefix() const { return prefix_; }

    QLabel *Label1() const { return label_; }
    QListWidget *ListView1() const { return list_; }
    QPushButton *Command2() const { return cancel_; }
    QPushButton *Command3() const { return new_; }
    QTimer *Timer1() const { return timer_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pick(QListWidgetItem *item);

    QString prefix_;
    QLabel *label_ = nullptr;
    QListWidget *list_ = nullptr;
    QPushButton *new_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QTimer *timer_ = nullptr;
};

} // namespace velmora
