#include "grid/kbgrid.h"

#include "grid/gridlayout.h"
#include "grid/gridsurface.h"
#include "grid/jblabel.h"
#include "grid/songti.h"
#include "grid/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace velmora {

using namespace gridlayout;

namespace {

constexpr int kCellFontPoints = 9;
constexpr int kTitleFontPoints = 12;
constexpr quint32 kDragLessonBack = 0x80FF80;
// Command2(5), "设置", stands in the top bar beside the display-mode buttons 0 to 4.
constexpr int kSettingsButton = 5;

QRect px(const QRect &twips)
{
    return {TwipsToPx(twips.x()), TwipsToPx(twips.y()), TwipsToPx(twips.width()), TwipsToPx(twips.height())};
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(px(QRect(left, 0, kButtonWidth, kBarHeight)));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

KBGrid::KBGrid(QWidget *parent)
    : QWidget(parent),
      interaction_(state_, GridHooks{
                               [this](int ban, int njs, bool isBan, int zou) { emit KBClick(ban, njs, isBan, zou); },
                               [this](int ban, int njs) { emit KBmove(ban, njs); },
                               [this](int cell) { emit contextMenuRequested(cell); },
                               {},
                           })
{
    QFont cellFont = font();
    cellFont.setPointSize(kCellFontPoints);
    setFont(cellFont);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    surface_ = new GridSurface(state_, interaction_, this);
    surface_->setObjectName(QStringLiteral("Picture1"));
    connect(surface_, &GridSurface::stateChanged, this, &KBGrid::sync);

    topBar_ = new QWidget(this);
    topBar_->setObjectName(QStringLiteral("Picture3"));
    topBar_->setAutoFillBackground(true);
    for (int i = 0; i < state_.modeButtons.size(); ++i) {
        const GridButton &b = state_.modeButtons[i];
        QPushButton *button = makeButton(topBar_, QStringLiteral("Command2_%1").arg(i), b.caption, b.left);
        connect(button, &QPushButton::clicked, this, [this, i] { clickModeButton(i); });
        modeButtons_ << button;
    }
    title_ = new QLabel(topBar_);
    title_->setObjectName(QStringLiteral("Label1"));
    title_->setFont(SongTi(font(), kTitleFontPoints, true, true));
    title_->setStyleSheet(QStringLiteral("color: #0000ff;"));
    title_->installEventFilter(this);

    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(QStringLiteral("Picture2"));
    bottomBar_->setAutoFillBackground(true);
    printButton_ = makeButton(bottomBar_, QStringLiteral("Command1"), QStringLiteral("打印"), 0);
    connect(printButton_, &QPushButton::clicked, this, [this] {
        if (print_)
            print_(state_.isClassView() ? 0 : 1, state_.isClassView() ? ban() : tea());
    });
    hScroll_ = new QScrollBar(Qt::Horizontal, bottomBar_);
    hScroll_->setObjectName(QStringLiteral("HScroll1"));
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar *bar : {hScroll_, vScroll_}) {
        bar->setSingleStep(kScrollSmallChange);
        bar->setPageStep(kScrollLargeChange);
        bar->setRange(0, 0);
    }
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        state_.picture1Left = -v;
        surface_->move(TwipsToPx(state_.picture1Left), TwipsToPx(state_.picture1Top));
    });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        state_.picture1Top = -v;
        surface_->move(TwipsToPx(state_.picture1Left), TwipsToPx(state_.picture1Top));
    });

    labMove_ = new JBLabel(this);
    labMove_->setObjectName(QStringLiteral("LabMove"));
    commandL_ = new JBLabel(this);
    commandL_->setObjectName(QStringLiteral("CommandL"));
    for (JBLabel *ghost : {labMove_, commandL_}) {
        ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
        ghost->resize(TwipsToPx(kCellWidth), TwipsToPx(kCellHeight));
        ghost->setBackColoR(kDragLessonBack);
        ghost->setFillColor(kVbWhite);
        ghost->hide();
    }
    labMove_->setForeColor(kVbBlack);
    commandL_->setForeColor(kVbBlue);

    // Until their dialog and print job are set, "设置" and "打印" are shown disabled.
    modeButtons_[kSettingsButton]->setEnabled(false);
    printButton_->setEnabled(false);

    resize(TwipsToPx(5925), TwipsToPx(4815));
    sync();
}

KBGrid::~KBGrid() = default;

void KBGrid::ReSetAllKbThis()
{
    state_.ReSetAllKbThis();
    sync();
}

void KBGrid::ReWrite()
{
    state_.ReWrite();
    sync();
}

bool KBGrid::lockMark(int s) const
{
    const CellLabel *label = state_.cellLabel(s);
    return label && label->lock;
}

void KBGrid::setLockMark(int s, bool locked)
{
    CellLabel *label = state_.cellLabel(s);
    if (label && label->lock != locked) {
        label->lock = locked;
        surface_->update();
    }
}

void KBGrid::clickModeButton(int i)
{
    if (i == kSettingsButton)
        interaction_.settingsClicked();
    else
        state_.clickModeButton(i);
    sync();
}

void KBGrid::setSettingsHandler(SettingsHandler handler)
{
    modeButtons_[kSettingsButton]->setEnabled(bool(handler));
    interaction_.setSettingsHook(std::move(handler));
}

void KBGrid::setPrintHandler(PrintHandler handler)
{
    printButton_->setEnabled(bool(handler));
    print_ = std::move(handler);
}

void KBGrid::clickWeekButton(int i)
{
    state_.clickWeekButton(i);
    sync();
}

void KBGrid::syncFloating(JBLabel *label, const FloatingLabel &ghost)
{
    label->setCaption(ghost.caption);
    label->setLockkb(ghost.lock);
    label->move(TwipsToPx(ghost.left), TwipsToPx(ghost.top));
    label->setVisible(ghost.visible);
    if (ghost.visible)
        label->raise();
}

void KBGrid::paintButton(QPushButton *button, quint32 back)
{
    const QColor colour = VbColor(back);
    if (button->palette().color(QPalette::Button) == colour)
        return;
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, colour);
    button->setPalette(pal);
}

void KBGrid::syncButtons()
{
    for (int i = 0; i < modeButtons_.size(); ++i) {
        if (modeButtons_[i]->text() != state_.modeButtons[i].caption)
            modeButtons_[i]->setText(state_.modeButtons[i].caption);
        paintButton(modeButtons_[i], state_.modeButtons[i].back);
    }
    for (int k = 0; k < state_.weekButtons.size(); ++k) {
        const GridButton &b = state_.weekButtons[k];
        if (k == weekButtons_.size()) {
            QPushButton *button = makeButton(bottomBar_, QStringLiteral("ComZou_%1").arg(k), b.caption, b.left);
            connect(button, &QPushButton::clicked, this, [this, k] { clickWeekButton(k); });
            weekButtons_ << button;
        }
        QPushButton *button = weekButtons_[k];
        if (button->text() != b.caption)
            button->setText(b.caption);
        button->move(TwipsToPx(b.left), 0);
        button->setVisible(b.visible);
        paintButton(button, b.back);
    }
}

void KBGrid::sync()
{
    title_->setText(state_.title);
    syncButtons();
    surface_->setGeometry(TwipsToPx(state_.picture1Left), TwipsToPx(state_.picture1Top),
                          TwipsToPx(state_.sheet.surfaceWidth), TwipsToPx(state_.sheet.surfaceHeight));
    surface_->update();
    layOutBars();
    syncFloating(labMove_, state_.LabMove);
    syncFloating(commandL_, state_.CommandL);
}

void KBGrid::layOutBars()
{
    const QSize control(PxToTwips(width()), PxToTwips(height()));
    const GridBars bars = LayOutBars(control, state_.weeks(),
                                     QSize(state_.sheet.surfaceWidth, state_.sheet.surfaceHeight),
                                     PxToTwips(title_->sizeHint().height()));
    topBar_->setGeometry(px(bars.topBar));
    title_->setGeometry(px(bars.title));
    bottomBar_->setGeometry(px(bars.bottomBar));
    vScroll_->setGeometry(px(bars.vScroll));
    vScroll_->setMaximum(bars.vMax);
    hScroll_->setGeometry(px(bars.hScroll));
    hScroll_->setMaximum(bars.hMax);
    vScroll_->setVisible(bars.vVisible);
    hScroll_->setVisible(bars.hVisible);
    topBar_->raise();
    bottomBar_->raise();
    vScroll_->raise();
}

void KBGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutBars();
}

bool KBGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == title_ && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (title_->rect().contains(mouse->position().toPoint()))
            emit titleClicked(tea(), ban());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora
