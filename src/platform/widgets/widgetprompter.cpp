#include "platform/widgets/widgetprompter.h"

#include "platform/widgets/fileoption.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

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

// A box as narrow as a short message would leave the window manager no room for the caption
// beside the window icon and the title bar's buttons: it would show "V… ra" or nothing at all.
// The message box sizes itself from its layout whenever it is shown, so the width goes there, as
// a spacer across the whole layout.
void makeRoomForCaption(QMessageBox &box)
{
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle(), box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, buttons, owner());
    box.setDefaultButton(QMessageBox::Yes);
    makeRoomForCaption(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

int CaptionWidth(const QString &caption, const QWidget &window)
{
    // Title bars commonly draw their caption in bold.
    QFont font = window.font();
    font.setBold(true);
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(caption) + kCaptionRoomBars * bar;
}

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
    makeRoomForCaption(box);
    box.exec();
}

QString WidgetPrompter::inputBox(const QString &prompt, const QString &defaultText)
{
    QInputDialog box(owner());
    box.setWindowTitle(ApplicationTitle());
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    // The input box lays itself out only when shown; its prompt, above the text box, is there
    // already and carries the width.
    if (auto *label = box.findChild<QLabel *>())
        label->setMinimumWidth(CaptionWidth(box.windowTitle(), box));
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace velmora
