/*
 * Shows the new-group dialog, whose name box feeds CreateGroups; a click on 创建 or Enter in the box
 * creates every name and closes the dialog.
 */
#include "pickers/newgp.h"

#include "pickers/newnames.h"
#include "platform/widgets/dialogframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

NewGp::NewGp(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("新建教研组"));
    SetFixedDialogFrame(this, 3930, 1245);

    PlaceTwips(new QLabel(QStringLiteral("新组/科目的名字(多个名字间用“|”分开)："), this), 120, 120, 3765, 255);
    nameBox_ = new QLineEdit(this);
    PlaceTwips(nameBox_, 120, 360, 3615, 270);
    subjectOption_ = new QRadioButton(QStringLiteral("学科"), this);
    PlaceTwips(subjectOption_, 120, 720, 735, 255);
    groupOption_ = new QRadioButton(QStringLiteral("组"), this);
    PlaceTwips(groupOption_, 1080, 720, 735, 255);
    groupOption_->setChecked(true);
    // As built here the subject option stays unchecked and disabled, so create passes false and
    // every name becomes a group.
    subjectOption_->setEnabled(false);
    groupOption_->setEnabled(false);
    createButton_ = new QPushButton(QStringLiteral("创建"), this);
    // Not auto-default, so Enter in the name box only reaches returnPressed and is not also taken
    // as a click on 创建.
    createButton_->setAutoDefault(false);
    PlaceTwips(createButton_, 2760, 720, 975, 375);

    connect(createButton_, &QPushButton::clicked, this, &NewGp::create);
    connect(nameBox_, &QLineEdit::returnPressed, this, &NewGp::create);
    // The names are what the user came to type.
    nameBox_->setFocus();
}

void NewGp::showModal(QWidget *owner)
{
    NewGp dialog(owner);
    dialog.exec();
}

void NewGp::create()
{
    const NewNamesResult r = CreateGroups(nameBox_->text(), subjectOption_->isChecked());
    nameBox_->setText(r.boxText);
    // The dialog closes after every 创建, even when the box held only blanks and nothing was made.
    accept();
}

} // namespace velmora
