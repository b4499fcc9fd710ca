/*
 * Draws and drives the progress window for file operations. FileProgress::begin closes any earlier
 * FileOption, builds a fresh one centred over the owner, shows it and forces a paint. setText
 * writes Label1 and shows the window again; end closes it, and WA_DeleteOnClose deletes it so the
 * QPointer falls to null. HideFileProgressWindows only hides every visible FileOption so a message
 * box is not covered, and the next setText brings it back. paint repaints and runs non-input
 * events, because the operation otherwise holds the event loop.
 */
#include "platform/widgets/fileoption.h"

#include "platform/widgets/twips.h"

#include <QApplication>
#include <QIcon>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace velmora {

FileOption::FileOption(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FileOption"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("保存、打开系统"));
    setFixedSize(TwipsToPx(6705), TwipsToPx(2835));

    label2_ = new QLabel(ApplicationTitle(), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
    label2_->setGeometry(TwipsToPx(240), TwipsToPx(240), TwipsToPx(2535), TwipsToPx(255) + 4);

    label1_ = new QLabel(QStringLiteral("请稍候...."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = font();
    bold.setPointSizeF(10.5);
    bold.setBold(true);
    label1_->setFont(bold);
    label1_->setStyleSheet(QStringLiteral("color: #ffff00; background: transparent;"));
    // The progress line keeps its design height of 255 twips unless the bold font needs more; its
    // bottom is then set 120 twips above the window's bottom edge.
    const int lineHeight = std::max(TwipsToPx(255), label1_->sizeHint().height());
    label1_->setGeometry(TwipsToPx(480), height() - lineHeight - TwipsToPx(120), TwipsToPx(6015),
                         lineHeight);
}

// The background: cyan, darkened towards the bottom so that the white title and the yellow
// progress line stay readable, with a faint timetable grid and the program's icon.
void FileOption::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0.0, QColor(0, 150, 170));
    g.setColorAt(0.55, QColor(0, 200, 215));
    g.setColorAt(1.0, QColor(0, 90, 120));
    p.fillRect(rect(), g);
    p.setPen(QColor(255, 255, 255, 40));
    // The grid starts a third of the way across and a fifth of the way down, is three fifths wide
    // and high, and is split into 7 columns and 4 rows.
    const QRect grid(width() / 3, height() / 5, width() * 3 / 5, height() * 3 / 5);
    for (int i = 0; i <= 7; ++i)
        p.drawLine(grid.left() + grid.width() * i / 7, grid.top(), grid.left() + grid.width() * i / 7, grid.bottom());
    for (int i = 0; i <= 4; ++i)
        p.drawLine(grid.left(), grid.top() + grid.height() * i / 4, grid.right(), grid.top() + grid.height() * i / 4);
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        const int side = height() / 3;
        // At 2835 twips (189 px) high, the icon is 63 px square and centred vertically.
        icon.paint(&p, QRect(width() / 12, (height() - side) / 2, side, side));
    }
    p.setPen(QColor(0, 255, 255));
    // The frame is shrunk by one pixel so that its right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FileProgress::begin(const QString &caption)
{
    if (window_)
        window_->close();
    window_ = new FileOption(owner_);
    window_->setWindowTitle(caption);
    CentreOver(window_, owner_);
    window_->show();
    paint();
}

void FileProgress::setText(const QString &text)
{
    if (!window_)
        return;
    window_->Label1()->setText(text);
    window_->show();
    paint();
}

// The window is unloaded: a late progress text cannot bring it back.
void FileProgress::end()
{
    if (window_)
        window_->close();
    window_ = nullptr;
}

void CentreOver(QWidget *window, QWidget *owner)
{
    // Without a visible owner, the primary screen's free area is used, or 800x600 when there is no
    // screen.
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                       : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 800, 600);
    window->move(area.center() - window->rect().center());
}

void HideFileProgressWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<FileOption *>(w) && w->isVisible())
            w->hide();
}

// The operations run inside one handler; letting the window system draw (but taking no user
// input) is what makes the window and its new text visible meanwhile.
void FileProgress::paint()
{
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velmora
