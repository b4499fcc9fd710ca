#pragma once

#include "dialogs/kstable.h"
#include "dialogs/loadedsystem.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora {

// The limit-table dialog (caption "课时和连堂设置"): for a subject with n lessons a week, the most
// lessons a day, a morning and an afternoon, the double periods and the days between its lessons.
// The list is the working copy; 确定 writes it into the tables, 计算 refills the tables from the
// school preset at once. Once another timetable has replaced the one the list was loaded from, 确定
// and 计算 say so and close the dialog without writing.
class SetKeShi : public QDialog {
    Q_OBJECT
public:
    explicit SetKeShi(QWidget *parent = nullptr);

    // Fills the list and the check box from the tables; the constructor does it first.
    void LoadKsTable();
    // Shows the row of weekly count n in the boxes, as a click on it does.
    void showRow(int n);

    QLabel *Label2() const { return label2_; }
    QLineEdit *Text1(int i) const { return boxes_.value(i); }
    QTableWidget *ListView1() const { return list_; }
    QCheckBox *Check1() const { return allKinds_; }
    QPushButton *Command1() const { return ok_; }
    QPushButton *Command2() const { return cancel_; }
    QPushButton *Command3() const { return compute_; }
    QPushButton *Command4() const { return help_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void save();
    void compute();
    void boxEdited(int i, const QString &text);

    KsTable table_;
    int shownRow_ = 1;
    bool placed_ = false;
    LoadedSystem loadedSystem_;
    QLabel *label2_ = nullptr;
    QList<QLineEdit *> boxes_;
    QTableWidget *list_ = nullptr;
    QCheckBox *allKinds_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *compute_ = nullptr;
    QPushButton *help_ = nullptr;
};

} // namespace velmora
