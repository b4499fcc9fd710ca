/*
 * Builds the new-teacher dialog and turns a press of 创建, or Enter in the name box, into one call
 * of CreateTeachers with the box's whole text. The returned box text is put back into the box. The
 * index of the last name that named a teacher goes into the static NewTeaid, and the dialog then
 * closes. showModal runs a dialog of its own and returns NewTeaid, while showModeless keeps one
 * window in modeless_ and reuses it.
 */
#include "pickers/newteacher.h"

#include "pickers/newnames.h"
#include "platform/widgets/dialogframe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velmora {

NewTeacher::NewTeacher(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("新增一个教师"));
    SetFixedDialogFrame(this, 5160, 2175);

    PlaceTwips(new QLabel(QStringLiteral("新教师的名字(多个名字间用“|”或者回车分开)："), this), 120, 120, 4335,
               255);
    nameBox_ = new QPlainTextEdit(this);
    nameBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus instead of typing a tab; tabs in pasted spreadsheet cells still reach
    // the box.
    nameBox_->setTabChangesFocus(true);
    // The filter takes Enter, so a press of Enter creates the teachers instead of starting a new
    // line.
    nameBox_->installEventFilter(this);
    PlaceTwips(nameBox_, 120, 360, 4815, 1095);
    auto *hint = new QLabel(QStringLiteral("    提示：您可以从电子表格中将名字复制后粘贴在这里！"), this);
    hint->setWordWrap(true);
    PlaceTwips(hint, 120, 1560, 3375, 375);
    createButton_ = new QPushButton(QStringLiteral("创建"), this);
    // Keeps the button from becoming the dialog's default button, so Enter goes to the name box's
    // filter.
    createButton_->setAutoDefault(false);
    PlaceTwips(createButton_, 3960, 1560, 975, 375);

    connect(createButton_, &QPushButton::clicked, this, &NewTeacher::create);
    // The names are what the user came to type.
    nameBox_->setFocus();
}

int NewTeacher::showModal(QWidget *owner)
{
    NewTeacher dialog(owner);
    dialog.exec();
    // NewTeaid is static, so after a close without creating it still holds the teacher of an
    // earlier run.
    return NewTeaid;
}

NewTeacher *NewTeacher::showModeless(QWidget *owner)
{
    return ShowModelessOnce(modeless_, [owner] { return new NewTeacher(owner); });
}

bool NewTeacher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == nameBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            create();
            // Swallowing the key keeps the line break out of the box.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewTeacher::create()
{
    const NewNamesResult r = CreateTeachers(nameBox_->toPlainText());
    nameBox_->setPlainText(r.boxText);
    // Stays unchanged when no name named a teacher (last is -1).
    if (r.last >= 0)
        NewTeaid = static_cast<qint16>(r.last);
    accept();
}

} // namespace velmora
