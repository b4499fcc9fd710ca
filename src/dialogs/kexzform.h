#pragma once

#include "dialogs/slotkinds.h"

#include <QDialog>
#include <QList>

class QPushButton;

namespace velmora {

// The slot-kind dialog (caption "设置每一节课的性质"): the week as a grid of buttons, one per weekday
// and period, each captioned with the lesson kind of its slot. A click steps a cell, a period
// button its row, a weekday button its column to the next kind; 确定 writes the grid into every
// week of the cycle.
class KeXZForm : public QDialog {
    Q_OBJECT
public:
    explicit KeXZForm(QWidget *parent = nullptr);

    QWidget *Picture1() const { return picture_; }
    QPushButton *ComXq(int xq) const { return dayButtons_.value(xq); }
    QPushButton *ComJs(int js) const { return periodButtons_.value(js); }
    QPushButton *ComKb(int a) const { return cells_.value(a); }
    int cellCount() const { return cells_.size(); }
    QPushButton *Command1() const { return ok_; }
    QPushButton *Command2() const { return cancel_; }

    void ComKb_Click(int a);
    void ComJs_Click(int js);
    void ComXq_Click(int xq);

private:
    void showCaptions();
    void save();

    SlotKindGrid grid_;
    QWidget *picture_ = nullptr;
    QList<QPushButton *> dayButtons_;
    QList<QPushButton *> periodButtons_;
    QList<QPushButton *> cells_;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

} // namespace velmora
