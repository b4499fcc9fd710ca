#include "platform/widgets/widgetprompter.h"

#include <QApplication>
#include <QMessageBox>

namespace velmora {

namespace {

QWidget *owner() { return QApplication::activeWindow(); }

} // namespace

Answer WidgetPrompter::askYesNo(const QString &text)
{
    auto b = QMessageBox::question(owner(), ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Yes);
    return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer WidgetPrompter::askYesNoCancel(const QString &text)
{
    auto b = QMessageBox::question(owner(), ApplicationTitle(), text,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (b == QMessageBox::Yes)
        return Answer::Yes;
    return b == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void WidgetPrompter::showMessage(const QString &text)
{
    QMessageBox::information(owner(), ApplicationTitle(), text);
}

} // namespace velmora
