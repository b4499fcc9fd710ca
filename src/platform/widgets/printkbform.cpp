#include "platform/widgets/printkbform.h"

#include "platform/widgets/fileoption.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QPainter>

namespace velmora {

namespace {

constexpr quint32 kBackColor = 0x9AE737; // as 0xBBGGRR

} // namespace

PrintKBForm::PrintKBForm(QWidget *owner, const QString &ShowTxt)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PrintKBForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("课表打印设置"));
    setFixedSize(TwipsToPx(6450), TwipsToPx(2115));

    label1_ = new QLabel(ShowTxt, this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setStyleSheet(QStringLiteral("background: %1;").arg(VbColor(kBackColor).name()));
    const int lineHeight = qMax(TwipsToPx(255), label1_->sizeHint().height());
    label1_->setGeometry(TwipsToPx(2760), TwipsToPx(1680) + TwipsToPx(255) - lineHeight, TwipsToPx(3735),
                         lineHeight);
}

// The background: the window's green with a small printed timetable (a title bar and a grid of
// cells on a white page) and the program's icon.
void PrintKBForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor(kBackColor));
    const QRect page(TwipsToPx(360), TwipsToPx(240), TwipsToPx(1800), TwipsToPx(1635));
    p.fillRect(page, Qt::white);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(page.adjusted(0, 0, -1, -1));
    const QRect title(page.left() + page.width() / 6, page.top() + 6, page.width() * 2 / 3, 5);
    p.fillRect(title, QColor(60, 60, 60));
    const QRect grid = page.adjusted(8, 18, -8, -8);
    for (int i = 0; i <= 6; ++i)
        p.drawLine(grid.left() + grid.width() * i / 6, grid.top(), grid.left() + grid.width() * i / 6, grid.bottom());
    for (int i = 0; i <= 8; ++i)
        p.drawLine(grid.left(), grid.top() + grid.height() * i / 8, grid.right(), grid.top() + grid.height() * i / 8);
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        icon.paint(&p, QRect(TwipsToPx(2760), TwipsToPx(360), TwipsToPx(900), TwipsToPx(900)));
    p.setPen(QColor(0, 110, 60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PrintProgress::begin(const QString &ShowTxt)
{
    if (window_)
        window_->close();
    window_ = new PrintKBForm(owner_, ShowTxt);
    CentreOver(window_, owner_);
    window_->show();
    paint();
}

void PrintProgress::setText(const QString &text)
{
    if (!window_)
        return;
    window_->Label1()->setText(text);
    paint();
}

void PrintProgress::end()
{
    if (window_)
        window_->close();
    window_ = nullptr;
}

// The job runs inside one handler; letting the window system draw (but taking no user input) is
// what shows the window and its new text meanwhile.
void PrintProgress::paint()
{
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velmora
