#include "grid/helpform.h"

#include "grid/kblable.h"
#include "grid/songti.h"
#include "platform/widgets/twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace velmora {

namespace {

// The window's client area and the text label on the balloon, in twips: the least size; a longer
// text makes both grow by the same amount.
constexpr int kWidth = 5415;
constexpr int kHeight = 3735;
constexpr int kTextLeft = 120;
constexpr int kTextTop = 240;
constexpr int kTextWidth = 5175;
constexpr int kTextHeight = 3255;
constexpr int kTickMs = 300;
constexpr qreal kBalloonFontPoints = 8.25;

// The balloon's settings as the window's design stores them: style 3 in the blue theme.
PropertyBag balloonDesign()
{
    PropertyBag bag;
    bag.insert(QStringLiteral("Style"), 3);
    bag.insert(QStringLiteral("RoundedCornerTxtBox"), true);
    bag.insert(QStringLiteral("BackColorOLD"), quint32(0xC0FFFF));
    bag.insert(QStringLiteral("FillColor"), quint32(0xE0FFFF));
    bag.insert(QStringLiteral("TextBoxColor"), quint32(0xB0EFF0));
    bag.insert(QStringLiteral("ColorFrom"), quint32(0));
    bag.insert(QStringLiteral("BackColoR"), quint32(0));
    bag.insert(QStringLiteral("Font"), SongTi(QApplication::font(), kBalloonFontPoints, false, false));
    return bag;
}

QWindow *activeWindow() { return QGuiApplication::focusWindow(); }

// A widening step for a text too tall for the screen at the width tried last, in percent.
constexpr int kWidenPercent = 25;

} // namespace

QSize HelpTextSize(QSize least, QSize most, const std::function<int(int width)> &heightForWidth)
{
    int width = least.width();
    int height = std::max(least.height(), heightForWidth(width));
    // Taller than the screen allows: wider lines make it shorter.
    while (height > most.height() && width < most.width()) {
        width = std::min(most.width(), width + std::max(1, width * kWidenPercent / 100));
        height = std::max(least.height(), heightForWidth(width));
    }
    return {std::max(width, least.width()), std::max(least.height(), std::min(height, most.height()))};
}

HelpForm::HelpForm(ForegroundQuery foreground)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      foreground_(foreground ? std::move(foreground) : ForegroundQuery(activeWindow))
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("HelpWindow"));
    setFixedSize(TwipsToPx(kWidth), TwipsToPx(kHeight));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    kbLable1_ = new KBLable(this);
    kbLable1_->setObjectName(QStringLiteral("KBLable1"));
    kbLable1_->setGeometry(0, 0, TwipsToPx(kWidth), TwipsToPx(kHeight));
    kbLable1_->readProperties(balloonDesign());
    connect(kbLable1_, &KBLable::MouseUp, this, [this] { close(); });

    label1_ = new QLabel(kbLable1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(TwipsToPx(kTextLeft), TwipsToPx(kTextTop), TwipsToPx(kTextWidth), TwipsToPx(kTextHeight));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setAutoFillBackground(true);
    QPalette blue = label1_->palette();
    blue.setColor(QPalette::Window, QColor(107, 170, 226));
    blue.setColor(QPalette::WindowText, Qt::white);
    label1_->setPalette(blue);
    label1_->installEventFilter(this);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTickMs);
    connect(timer1_, &QTimer::timeout, this, &HelpForm::Timer1_Timer);
    timer1_->start();
    fitText();
}

HelpForm::~HelpForm() = default;

void HelpForm::ShowHelp(const QString &txtStr)
{
    HelpForm form;
    form.setText(txtStr);
    form.exec();
}

void HelpForm::setText(const QString &txtStr)
{
    text_ = txtStr;
    QString shown = txtStr;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label1_->setText(shown);
    fitText();
}

// The text label grows to hold the whole text, the balloon and the window with it, centred on
// the screen and kept within it.
void HelpForm::fitText()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, TwipsToPx(kWidth), TwipsToPx(kHeight));
    const QSize frame(TwipsToPx(kWidth) - TwipsToPx(kTextWidth), TwipsToPx(kHeight) - TwipsToPx(kTextHeight));
    label1_->ensurePolished();
    const QSize text = HelpTextSize(QSize(TwipsToPx(kTextWidth), TwipsToPx(kTextHeight)), room.size() - frame,
                                    [this](int width) { return label1_->heightForWidth(width); });
    setFixedSize(text + frame);
    kbLable1_->setGeometry(rect());
    label1_->resize(text);
    QRect placed = rect();
    placed.moveCenter(room.center());
    move(placed.topLeft());
}

void HelpForm::Timer1_Timer()
{
    QWindow *front = foreground_();
    if (front == lastForeground_)
        return;
    lastForeground_ = front;
    if (front != windowHandle())
        close();
}

// The window system activates a new window when it gets round to it, which may be after the first
// tick: until then the window in front is the one that asked for help, and the tick must not take
// it for a window the user turned to.
void HelpForm::showEvent(QShowEvent *event)
{
    lastForeground_ = foreground_();
    QDialog::showEvent(event);
}

void HelpForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            wasActive_ = true;
        else if (wasActive_)
            close();
    }
    QDialog::changeEvent(event);
}

// A press on the window's own surface, outside both labels, grabs it; moving with the left button
// alone held drags it.
void HelpForm::mousePressEvent(QMouseEvent *event)
{
    grabX_ = PxToTwips(event->position().x());
    grabY_ = PxToTwips(event->position().y());
}

void HelpForm::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    const int dx = TwipsToPx(PxToTwips(event->position().x()) - grabX_);
    const int dy = TwipsToPx(PxToTwips(event->position().y()) - grabY_);
    move(pos() + QPoint(dx, dy));
}

bool HelpForm::eventFilter(QObject *watched, QEvent *event)
{
    // The text label takes its presses itself, so that their releases come back to it: a click.
    if (watched == label1_ && event->type() == QEvent::MouseButtonPress)
        return true;
    if (watched == label1_ && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && label1_->rect().contains(mouse->position().toPoint())) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
