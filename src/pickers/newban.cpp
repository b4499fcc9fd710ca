#include "pickers/newban.h"

#include "model/timetablesystem.h"
#include "pickers/newnames.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

NewBan::NewBan(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("新建班"));
    SetFixedDialogFrame(this, 3720, 1560);

    PlaceTwips(new QLabel(QStringLiteral("新班所在的年级："), this), 120, 143, 1575, 255);
    gradeBox_ = new QComboBox(this);
    gradeBox_->setEditable(true);
    gradeBox_->setInsertPolicy(QComboBox::NoInsert);
    PlaceTwips(gradeBox_, 1680, 120, 1815, 300);
    PlaceTwips(new QLabel(QStringLiteral("新班的名称："), this), 120, 608, 1335, 255);
    nameBox_ = new QLineEdit(this);
    PlaceTwips(nameBox_, 1680, 600, 1815, 270);
    PlaceTwips(new QLabel(QStringLiteral("注：多个班之间用“|”分开"), this), 120, 1200, 2415, 255);
    createButton_ = new QPushButton(QStringLiteral("创建"), this);
    createButton_->setAutoDefault(false);
    PlaceTwips(createButton_, 2520, 1080, 975, 375);

    connect(createButton_, &QPushButton::clicked, this, &NewBan::create);
    connect(nameBox_, &QLineEdit::returnPressed, this, &NewBan::create);
    // The names are what the user came to type.
    nameBox_->setFocus();
    load();
}

int NewBan::showModal(QWidget *owner, const QString &grade)
{
    NewBanid = -1;
    ljStr = grade;
    // A window opened from the tree may be open at the same time; this one is separate, so that
    // neither loses what was typed into it.
    NewBan dialog(owner);
    dialog.exec();
    return NewBanid;
}

NewBan *NewBan::showModeless(QWidget *owner, const QString &grade)
{
    ljStr = grade;
    return ShowModelessOnce(modeless_, [owner] { return new NewBan(owner); });
}

void NewBan::load()
{
    gradeBox_->clear();
    for (const Grade &g : Sys().LjList)
        gradeBox_->addItem(g.name);
    gradeBox_->setCurrentText(ljStr);
}

void NewBan::create()
{
    const NewNamesResult r = CreateBans(gradeBox_->currentText(), nameBox_->text());
    // A grade's timetable on screen shows the new classes.
    treeHost().followModel();
    nameBox_->setText(r.boxText);
    if (!r.message.isEmpty())
        prompter().showMessage(r.message);
    if (!r.done)
        return;
    NewBanid = static_cast<qint16>(r.last);
    accept();
}

} // namespace velmora
