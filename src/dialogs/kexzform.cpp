/*
 * Lays out the slot-kind dialog as buttons placed in twips and keeps the slot kinds in a
 * SlotKindGrid loaded at construction. Each click changes grid_ through the slotkinds functions
 * and then rewrites every cell caption from grid_.captions, so the buttons only mirror the grid.
 * Cell a stands at weekday a % 7 and period a / 7. On 确定 the grid goes to SaveSlotKinds; if that
 * refuses, a message asks for the kinds to be set again and the dialog closes as rejected.
 */
#include "dialogs/kexzform.h"

#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QPushButton>

namespace velmora {

namespace {

constexpr int kWidth = 7005;
constexpr int kButtonWidth = 855;
constexpr int kButtonHeight = 375;
constexpr int kFirstDayLeft = 960;
constexpr int kDayStep = 840;
constexpr int kFirstPeriodTop = 480;
constexpr int kPeriodStep = 400;
constexpr int kPeriodLeft = 60;

} // namespace

KeXZForm::KeXZForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("设置每一节课的性质"));
    // The grid is loaded before any button exists because its period count decides how many rows
    // are built.
    grid_ = LoadSlotKinds();
    const TimetableSystem &s = Sys();

    picture_ = new QWidget(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    for (int xq = 0; xq < 7; ++xq) {
        auto *b = new QPushButton(s.XqNames.value(xq), picture_);
        b->setObjectName(QStringLiteral("ComXq%1").arg(xq));
        PlaceTwips(b, kFirstDayLeft + kDayStep * xq, 60, kButtonWidth, kButtonHeight);
        connect(b, &QPushButton::clicked, this, [this, xq] { ComXq_Click(xq); });
        dayButtons_ << b;
    }
    // Only the periods of the plan get a row; with none the grid has no cell.
    for (int js = 0; js < grid_.periods; ++js) {
        auto *b = new QPushButton(s.KeJsList.value(js).name, picture_);
        b->setObjectName(QStringLiteral("ComJs%1").arg(js));
        PlaceTwips(b, kPeriodLeft, kFirstPeriodTop + kPeriodStep * js, kButtonWidth, kButtonHeight);
        connect(b, &QPushButton::clicked, this, [this, js] { ComJs_Click(js); });
        periodButtons_ << b;
        for (int xq = 0; xq < 7; ++xq) {
            // Cell indices run across a period first: period 1, weekday 3 is 3 + 7 = 10.
            const int a = xq + 7 * js;
            auto *cell = new QPushButton(picture_);
            cell->setObjectName(QStringLiteral("ComKb%1").arg(a));
            PlaceTwips(cell, kFirstDayLeft + kDayStep * xq, kFirstPeriodTop + kPeriodStep * js, kButtonWidth,
                  kButtonHeight);
            connect(cell, &QPushButton::clicked, this, [this, a] { ComKb_Click(a); });
            cells_ << cell;
        }
    }
    // Captions are filled once here; after that, only the click handlers refresh them.
    showCaptions();

    // With 4 periods the last row ends at 480 + 3 x 400 + 375 = 2055 twips; with none the picture
    // stops at the first row's top.
    const int lastBottom =
        grid_.periods > 0 ? kFirstPeriodTop + kPeriodStep * (grid_.periods - 1) + kButtonHeight : kFirstPeriodTop;
    const int pictureHeight = lastBottom + 60;
    PlaceTwips(picture_, 0, 0, kWidth - 90, pictureHeight);
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    // The two buttons sit side by side at the right, 30 twips below the picture.
    PlaceTwips(ok_, 4680, pictureHeight + 30, 1035, kButtonHeight);
    PlaceTwips(cancel_, 5820, pictureHeight + 30, 1035, kButtonHeight);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &KeXZForm::save);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The layout's height counts the caption and the borders, which the window system adds here.
    SetFixedDialogFrame(this, kWidth - 90, pictureHeight + 30 + kButtonHeight + 180);
}

void KeXZForm::showCaptions()
{
    for (int a = 0; a < cells_.size(); ++a)
        cells_[a]->setText(grid_.captions.value(a));
}

void KeXZForm::ComKb_Click(int a)
{
    // A cell index outside the captions list is ignored.
    if (a < 0 || a >= grid_.captions.size())
        return;
    grid_.captions[a] = NextKeXZ(grid_.captions[a], grid_.kinds);
    showCaptions();
}

void KeXZForm::ComJs_Click(int js)
{
    StepSlotKindRow(grid_, js);
    showCaptions();
}

void KeXZForm::ComXq_Click(int xq)
{
    StepSlotKindColumn(grid_, xq);
    showCaptions();
}

void KeXZForm::save()
{
    // A refused save is reported, and the dialog is then rejected rather than accepted, so its
    // caller sees it the same way as a cancel.
    if (!SaveSlotKinds(grid_)) {
        prompter().showMessage(QStringLiteral("课时安排或课的类型已经改变，请重新设置每一节课的性质。"));
        reject();
        return;
    }
    accept();
}

} // namespace velmora
