#include "platform/widgets/widgetprompter.h"

#include "platform/widgets/fileoption.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace velmora {

namespace {

// The box stands over the active window. A file progress window steps aside first (it would
// cover the box), and a window that is not shown cannot own the box: its owner takes its place.
QWidget *owner()
{
    HideFileProgressWindows();
    QWidget *w = QApplication::activeWindow();
    while (w && (!w->isVisible() || qobject_cast<FileOption *>(w)))
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}

// The program's boxes are plain: no icon, the application title, Yes the default button.
QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, buttons, owner());
    box.setDefaultButton(QMessageBox::Yes);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

Answer WidgetPrompter::askYesNo(const QString &text)
{
    return ask(text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

// Closing the box counts as Cancel.
Answer WidgetPrompter::askYesNoCancel(const QString &text)
{
    auto b = ask(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (b == QMessageBox::Yes)
        return Answer::Yes;
    return b == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void WidgetPrompter::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, owner());
    box.exec();
}

QString WidgetPrompter::inputBox(const QString &prompt, const QString &defaultText)
{
    QInputDialog box(owner());
    box.setWindowTitle(ApplicationTitle());
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace velmora
