#pragma once

#include "dialogs/loadedsystem.h"
#include "dialogs/savekcts.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace velmora {

// The merged-class editor "设置大课（合班课）": one record of HbList at a time, with its course, its
// teachers (chosen in the teacher picker), its classes (ticked in the class list), its slots of the
// week (chosen in the merged-lesson slot grid) and its week of the cycle. ↑, ↓ and 确定 store the
// record shown and apply every merged lesson to the timetables again; 新建 takes a record for a course
// chosen in the subject / group picker; 删除 removes the record shown at once. Once another timetable
// has replaced the one the record shown was taken from, each of these says so and closes the editor.
class SetKCts : public QDialog {
    Q_OBJECT
public:
    explicit SetKCts(QWidget *parent = nullptr);

    // The record shown; it keeps its value between openings.
    static int T;

    // Shows the one editor without blocking, owned by the main window.
    static SetKCts *showModeless(QWidget *owner);

    // Shows record T (the last record when the list has shrunk below it).
    void ShowKCts();
    // Stores the form into record T and applies every merged lesson again; nothing once the record
    // shown belongs to a timetable that was replaced.
    void SaveKCts();

    QListWidget *List1() const { return teachers_; }
    QListWidget *List2() const { return classes_; }
    QLineEdit *Text1() const { return course_; }
    QLineEdit *Text2() const { return slots_; }
    QLabel *Label4() const { return status_; }
    // Option1(0) 全部, Option1(1 … 4) 第1周 … 第4周.
    QRadioButton *Option1(int i) const { return weeks_.value(i); }
    QPushButton *upButton() const { return up_; }
    QPushButton *downButton() const { return down_; }
    QPushButton *newButton() const { return new_; }
    QPushButton *deleteButton() const { return delete_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }
    QPushButton *helpButton() const { return help_; }

signals:
    // The merged lessons were applied to the timetables again (a store or a deletion).
    void applied();

public slots:
    void Command11_Click(); // ↓
    void Command12_Click(); // ↑
    void Command13_Click(); // 新建
    void Command14_Click(); // 删除
    void Command3_Click();  // 帮助
    void List1_MouseUp();   // the teacher picker
    void Text2_Click();     // the slot grid

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // With the course box empty a click names no lesson yet: the message, and no class stays ticked.
    bool refusedWithoutCourse();
    void clearTicks();
    QStringList lines(const QListWidget *list, bool tickedOnly) const;
    int chosenWeek() const;
    // A command after the timetable was replaced: the message, and the editor closes.
    bool refusedAfterReplace() { return loadedSystem_.refuse(this); }

    QListWidget *teachers_ = nullptr;
    QListWidget *classes_ = nullptr;
    QLineEdit *course_ = nullptr;
    QLineEdit *slots_ = nullptr;
    QLabel *status_ = nullptr;
    QList<QRadioButton *> weeks_;
    QPushButton *up_ = nullptr;
    QPushButton *down_ = nullptr;
    QPushButton *new_ = nullptr;
    QPushButton *delete_ = nullptr;
    QPushButton *rename_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *help_ = nullptr;
    LoadedSystem loadedSystem_;

    static QPointer<SetKCts> modeless_;
};

} // namespace velmora
