/*
 * Builds the frame around a scrolling timetable surface: a top bar with a blue title and mode
 * buttons, a bottom bar with the print button, the week buttons and the horizontal scroll bar, and
 * a vertical scroll bar at the right. Every position is kept in twips and turned into pixels with
 * TwipsToPx only when a widget is placed. setUpFrame has to run before syncFrame or any scrolling,
 * since both use surface_ without a check, while resizeEvent waits until the surface exists. A
 * scroll bar moves the surface through moveSurface, which emits surfaceMoved; syncFrame raises
 * syncing_ so that the values it writes into the bars do not move the surface a second time.
 */
#include "grid/gridframe.h"

#include "grid/gridlayout.h"
#include "grid/songti.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace velmora {

using namespace gridlayout;

namespace {

constexpr int kTitleFontPoints = 12;
// The design size of a grid, before its host places it.
constexpr int kDesignWidth = 5925, kDesignHeight = 4815;

} // namespace

// Each of the four values is converted on its own, so the pixel width is the rounded twips width,
// not the difference of two rounded corners.
QRect TwipsRectToPx(const QRect &twips)
{
    return {TwipsToPx(twips.x()), TwipsToPx(twips.y()), TwipsToPx(twips.width()), TwipsToPx(twips.height())};
}

QPushButton *MakeGridButton(QWidget *parent, const QString &name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Every grid button is one bar high and sits at the top of its bar; left is in twips.
    button->setGeometry(TwipsRectToPx(QRect(left, 0, kButtonWidth, kBarHeight)));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void PaintGridButton(QPushButton *button, quint32 back)
{
    const QColor colour = VbColor(back);
    // The palette is left alone when the colour already matches, so a sync that changes nothing
    // sets no palette.
    if (button->palette().color(QPalette::Button) == colour)
        return;
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, colour);
    button->setPalette(pal);
}

void SyncWeekButtons(QWidget *bar, QList<QPushButton *> &buttons, const QList<GridButton> &states,
                     const std::function<void(int)> &clicked)
{
    for (int k = 0; k < states.size(); ++k) {
        const GridButton &b = states[k];
        // A button is made only when k reaches the end of the list, one per new state; buttons
        // beyond states.size() are neither hidden nor removed.
        if (k == buttons.size()) {
            QPushButton *button = MakeGridButton(bar, QStringLiteral("ComZou_%1").arg(k), b.caption, b.left);
            // k is captured by value, so each button reports its own index; the connection uses
            // bar as its context object.
            QObject::connect(button, &QPushButton::clicked, bar, [clicked, k] { clicked(k); });
            buttons << button;
        }
        QPushButton *button = buttons[k];
        if (button->text() != b.caption)
            button->setText(b.caption);
        // The place and visibility are applied on every sync because a state's left and visible
        // can change between calls.
        button->move(TwipsToPx(b.left), 0);
        button->setVisible(b.visible);
        PaintGridButton(button, b.back);
    }
}

GridFrame::GridFrame(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    topBar_ = new QWidget(this);
    topBar_->setObjectName(QStringLiteral("Picture3"));
    topBar_->setAutoFillBackground(true);
    title_ = new QLabel(topBar_);
    title_->setObjectName(QStringLiteral("Label1"));
    title_->setStyleSheet(QStringLiteral("color: #0000ff;"));

    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(QStringLiteral("Picture2"));
    bottomBar_->setAutoFillBackground(true);
    printButton_ = MakeGridButton(bottomBar_, QStringLiteral("Command1"), QStringLiteral("打印"), 0);
    connect(printButton_, &QPushButton::clicked, this, &GridFrame::printClicked);
    hScroll_ = new QScrollBar(Qt::Horizontal, bottomBar_);
    hScroll_->setObjectName(QStringLiteral("HScroll1"));
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar *bar : {hScroll_, vScroll_}) {
        bar->setSingleStep(kScrollSmallChange);
        bar->setPageStep(kScrollLargeChange);
        // The maximum stays 0 until layOutBars takes it from LayOutBars.
        bar->setRange(0, 0);
    }
    // The bar value is the negated surface x: a value of 300 puts the surface at x = -300 twips,
    // keeping its current y.
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_)
            moveSurface(QPoint(-v, place_.y()));
    });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_)
            moveSurface(QPoint(place_.x(), -v));
    });
    resize(TwipsToPx(kDesignWidth), TwipsToPx(kDesignHeight));
}

void GridFrame::setUpFrame(const QList<GridButton> &modes, QWidget *surface)
{
    surface_ = surface;
    surface_->setObjectName(QStringLiteral("Picture1"));
    // Lowered so that the bars and scroll bars, raised in layOutBars, are drawn over it.
    surface_->lower();
    title_->setFont(SongTi(font(), kTitleFontPoints, true, true));
    for (int i = 0; i < modes.size(); ++i) {
        QPushButton *button =
            MakeGridButton(topBar_, QStringLiteral("Command2_%1").arg(i), modes[i].caption, modes[i].left);
        connect(button, &QPushButton::clicked, this, [this, i] { emit modeClicked(i); });
        modeButtons_ << button;
    }
}

void GridFrame::moveSurface(QPoint place)
{
    place_ = place;
    // place_ is stored before the signal, so a surfaceMoved handler that reads surfacePlace() sees
    // the new place.
    surface_->move(TwipsToPx(place.x()), TwipsToPx(place.y()));
    emit surfaceMoved(place);
}

void GridFrame::syncFrame(const QString &title, const QList<GridButton> &modes, const QList<GridButton> &weeks,
                          int cycle, QPoint place, QSize surfaceSize)
{
    title_->setText(title);
    for (int i = 0; i < modeButtons_.size() && i < modes.size(); ++i) {
        if (modeButtons_[i]->text() != modes[i].caption)
            modeButtons_[i]->setText(modes[i].caption);
        PaintGridButton(modeButtons_[i], modes[i].back);
    }
    SyncWeekButtons(bottomBar_, weekButtons_, weeks, [this](int k) { emit weekClicked(k); });

    cycle_ = cycle;
    surfaceSize_ = surfaceSize;
    surface_->resize(TwipsToPx(surfaceSize.width()), TwipsToPx(surfaceSize.height()));
    surface_->update();
    // Kept on while layOutBars changes the maxima, which can clamp a bar's value and emit
    // valueChanged, and while the values are written below.
    syncing_ = true;
    layOutBars();
    // The scroll bars show where the surface stands: a redraw that puts it back puts them back.
    const QPoint kept(-std::clamp(-place.x(), 0, hScroll_->maximum()), -std::clamp(-place.y(), 0, vScroll_->maximum()));
    hScroll_->setValue(-kept.x());
    vScroll_->setValue(-kept.y());
    syncing_ = false;
    place_ = kept;
    surface_->move(TwipsToPx(kept.x()), TwipsToPx(kept.y()));
    // The owner hears about the place only when clamping changed it.
    if (kept != place)
        emit surfaceMoved(kept);
}

void GridFrame::layOutBars()
{
    // LayOutBars works in twips, so the control's pixel size is converted first.
    const QSize control(PxToTwips(width()), PxToTwips(height()));
    const GridBars bars = LayOutBars(control, cycle_, surfaceSize_, PxToTwips(title_->sizeHint().height()));
    topBar_->setGeometry(TwipsRectToPx(bars.topBar));
    title_->setGeometry(TwipsRectToPx(bars.title));
    bottomBar_->setGeometry(TwipsRectToPx(bars.bottomBar));
    vScroll_->setGeometry(TwipsRectToPx(bars.vScroll));
    vScroll_->setMaximum(bars.vMax);
    hScroll_->setGeometry(TwipsRectToPx(bars.hScroll));
    hScroll_->setMaximum(bars.hMax);
    vScroll_->setVisible(bars.vVisible);
    hScroll_->setVisible(bars.hVisible);
    // Raising in this order puts the bars and the vertical scroll bar above the lowered surface.
    topBar_->raise();
    bottomBar_->raise();
    vScroll_->raise();
}

void GridFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (surface_)
        layOutBars();
}

} // namespace velmora
