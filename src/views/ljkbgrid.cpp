/*
 * Hosts the grid as a widget: LjKBGrid owns the LjGridState and the LjGridInteraction, builds the
 * child widgets (drawing surface, title, mode buttons, bottom bar with "打印", week buttons and
 * scroll bar, and the ghost label of a dragged lesson) and, after each change of the state, calls
 * sync to copy captions, colours, scroll range and ghost into them. LjGridSurface paints the sheet
 * and hands mouse events to the interaction as events of one cell, in twips from that cell's
 * top-left corner, then asks for a sync. A resize lays the children out again and rebuilds the
 * state only when the width changes.
 */
#include "views/ljkbgrid.h"

#include "grid/gridframe.h"
#include "grid/gridlayout.h"
#include "grid/songti.h"
#include "pickers/selectkm2.h"
#include "platform/widgets/twips.h"
#include "views/ljgridpainter.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace velmora {

using namespace ljlayout;

namespace {

constexpr int kCellFontPoints = 9;
constexpr int kTitleFontPoints = 12;
constexpr int kSettingsButton = 5;
constexpr quint32 kGhostBack = 0xC00000;
constexpr quint32 kGhostText = 0xC0FFFF;
// The design size of the grid.
constexpr int kDesignWidth = 7695, kDesignHeight = 5925;

// Converts each pixel coordinate of a mouse position to twips.
QPoint twipsOf(const QPointF &px) { return {PxToTwips(px.x()), PxToTwips(px.y())}; }

} // namespace

// The drawing surface: the table drawn from the state; mouse events become events of the cell
// label under the mouse, and after a press of the pressed label until the last button is up.
class LjGridSurface : public QWidget {
public:
    LjGridSurface(LjGridState &state, LjGridInteraction &interaction, std::function<void()> changed, QWidget *parent)
        : QWidget(parent), state_(state), interaction_(interaction), changed_(std::move(changed))
    {
        setMouseTracking(true);
        // No background needs to be erased first, since PaintLjGrid fills the whole surface white
        // before drawing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        PaintLjGrid(painter, TwipScale(devicePixelRatioF()), state_.sheet);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint p = twipsOf(event->position());
        // A press while another button is held goes to the cell already captured; a press that
        // hits no cell and finds none captured is dropped.
        if (captured_ < 0)
            captured_ = cellUnder(p);
        if (captured_ < 0)
            return;
        interaction_.cellDown(captured_, event->button(), p - origin(captured_));
        changed_();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint p = twipsOf(event->position());
        // While a cell is captured every move goes to it, even outside it; otherwise hovering
        // reaches the cell under the mouse, and only moves with a button held trigger a sync.
        const int cell = captured_ >= 0 ? captured_ : cellUnder(p);
        if (cell < 0)
            return;
        interaction_.cellMove(cell, event->buttons(), p - origin(cell));
        if (event->buttons() != Qt::NoButton)
            changed_();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const int cell = captured_;
        // The capture ends only when the last button is up, so a release of one of two held
        // buttons still goes to the captured cell.
        if (event->buttons() == Qt::NoButton)
            captured_ = -1;
        if (cell < 0)
            return;
        interaction_.cellUp(cell, event->button(), twipsOf(event->position()) - origin(cell));
        changed_();
    }

private:
    int cellUnder(QPoint p) const { return PlainCellAt(state_.sheet.cells, QSize(kCellWidth, kCellHeight), p, false); }
    QPoint origin(int cell) const
    {
        // An index with no cell gives the origin (0, 0).
        const PlainCell *c = state_.cell(cell);
        return c ? QPoint(c->left, c->top) : QPoint();
    }

    LjGridState &state_;
    LjGridInteraction &interaction_;
    std::function<void()> changed_;
    int captured_ = -1;
};

LjKBGrid::LjKBGrid(QWidget *parent)
    : QWidget(parent),
      interaction_(state_, LjGridHooks{
                               [this](int ban, int njs, bool isBan, int zou) { emit KBClick(ban, njs, isBan, zou); },
                               [this](int ban, int njs) { emit KBmove(ban, njs); },
                               [this](int &ban, int njs, int &km) {
                                   SelectKM2 picker(this);
                                   picker.ban = ban;
                                   picker.js = njs;
                                   picker.tea = -1;
                                   picker.km = km;
                                   const bool chosen = picker.exec() == QDialog::Accepted;
                                   ban = picker.ban;
                                   km = picker.km;
                                   return chosen;
                               },
                               {},
                           })
{
    // The 9-point font is the widget's own; the surface paints with the font it inherits from it.
    QFont cellFont = font();
    cellFont.setPointSize(kCellFontPoints);
    setFont(cellFont);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The surface calls sync after each mouse event that changes the state.
    surface_ = new LjGridSurface(state_, interaction_, [this] { sync(); }, this);
    surface_->setObjectName(QStringLiteral("Picture1"));
    // One push button per entry the state's constructor created, clicks routed through
    // clickModeButton so that "设置" reaches the handlers.
    for (int i = 0; i < state_.modeButtons.size(); ++i) {
        const GridButton &b = state_.modeButtons[i];
        QPushButton *button = MakeGridButton(surface_, QStringLiteral("Command2_%1").arg(i), b.caption, b.left);
        connect(button, &QPushButton::clicked, this, [this, i] { clickModeButton(i); });
        modeButtons_ << button;
    }
    title_ = new QLabel(surface_);
    title_->setObjectName(QStringLiteral("LabelLJname"));
    title_->setFont(SongTi(font(), kTitleFontPoints, true, false));
    title_->setStyleSheet(QStringLiteral("color: #0000ff;"));

    bottomBar_ = new QWidget(surface_);
    bottomBar_->setObjectName(QStringLiteral("Picture2"));
    bottomBar_->setAutoFillBackground(true);
    printButton_ = MakeGridButton(bottomBar_, QStringLiteral("Command1"), QStringLiteral("打印"), 0);
    connect(printButton_, &QPushButton::clicked, this, [this] {
        // Whole school is passed as grade 9999, together with kind 2 and the course mode 0.
        if (print_)
            print_(2, state_.wholeSchool() ? 9999 : state_.lj, 0);
    });
    hScroll_ = new QScrollBar(Qt::Horizontal, bottomBar_);
    hScroll_->setObjectName(QStringLiteral("HScroll1"));
    hScroll_->setSingleStep(1);
    hScroll_->setPageStep(kScrollLargeChange);
    hScroll_->setRange(0, 0);
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        // setRange and setValue in sync emit valueChanged; without this guard each sync would
        // scroll and sync again.
        if (syncing_)
            return;
        state_.scrollTo(v);
        sync();
    });

    labMove_ = new QLabel(surface_);
    labMove_->setObjectName(QStringLiteral("LabMove"));
    labMove_->setAlignment(Qt::AlignCenter);
    labMove_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labMove_->setAutoFillBackground(true);
    QPalette ghost = labMove_->palette();
    ghost.setColor(QPalette::Window, VbColor(kGhostBack));
    ghost.setColor(QPalette::WindowText, VbColor(kGhostText));
    labMove_->setPalette(ghost);
    // The ghost has the size of one cell, converted from twips.
    labMove_->resize(TwipsToPx(kCellWidth), TwipsToPx(kCellHeight));
    labMove_->hide();

    // Until their dialogs and the print job are set, "设置" and "打印" are shown disabled.
    modeButtons_[kSettingsButton]->setEnabled(false);
    printButton_->setEnabled(false);
    // The design size gives layOut a width, which rebuilds the state once before the first sync.
    resize(TwipsToPx(kDesignWidth), TwipsToPx(kDesignHeight));
    layOut();
    sync();
}

LjKBGrid::~LjKBGrid() = default;

void LjKBGrid::ReWrite()
{
    state_.ReWrite();
    sync();
}

void LjKBGrid::FillCells()
{
    state_.FillCells();
    sync();
}

void LjKBGrid::clickModeButton(int i)
{
    if (i == kSettingsButton) {
        // The handler is chosen by what is shown; it receives lj as stored, which for the whole
        // school may be negative or past the grade list.
        const SettingsHandler &open = state_.wholeSchool() ? school_ : grade_;
        if (open)
            open(state_.lj);
        return;
    }
    state_.clickModeButton(i);
    sync();
}

void LjKBGrid::clickWeekButton(int k)
{
    state_.clickWeekButton(k);
    sync();
}

void LjKBGrid::setSettingsHandlers(SettingsHandler school, SettingsHandler grade)
{
    school_ = std::move(school);
    grade_ = std::move(grade);
    updateSettingsButton();
}

void LjKBGrid::updateSettingsButton()
{
    // Checked on every sync, since a change of lj can switch between the whole school and a grade.
    modeButtons_[kSettingsButton]->setEnabled(bool(state_.wholeSchool() ? school_ : grade_));
}

void LjKBGrid::setPrintHandler(PrintHandler handler)
{
    print_ = std::move(handler);
    printButton_->setEnabled(bool(print_));
}

void LjKBGrid::sync()
{
    title_->setText(state_.title);
    for (int i = 0; i < modeButtons_.size(); ++i) {
        // The caption is set only when it differs, sparing a text change on every sync.
        if (modeButtons_[i]->text() != state_.modeButtons[i].caption)
            modeButtons_[i]->setText(state_.modeButtons[i].caption);
        PaintGridButton(modeButtons_[i], state_.modeButtons[i].back);
    }
    SyncWeekButtons(bottomBar_, weekButtons_, state_.weekButtons, [this](int k) { clickWeekButton(k); });
    int barLeft = 0;
    // barLeft becomes the right edge of the last visible week button: with three weeks, buttons 0
    // to 3, so kWeekButtonsLeft + 4 * kButtonWidth.
    for (const GridButton &b : state_.weekButtons)
        if (b.visible)
            barLeft = b.left + gridlayout::kButtonWidth;
    updateSettingsButton();

    // The scroll bar starts right of the last week button and fills the rest of the bar.
    hScroll_->setGeometry(TwipsToPx(barLeft), 0, std::max(bottomBar_->width() - TwipsToPx(barLeft), 0),
                          TwipsToPx(kBarHeight));
    syncing_ = true;
    hScroll_->setRange(0, state_.scrollMax);
    hScroll_->setValue(state_.StartL);
    syncing_ = false;

    const FloatingLabel &ghost = state_.LabMove;
    labMove_->setText(ghost.caption);
    labMove_->move(TwipsToPx(ghost.left), TwipsToPx(ghost.top));
    labMove_->setVisible(ghost.visible);
    // Raised so that the dragged lesson stays above the buttons and the title on the surface.
    if (ghost.visible)
        labMove_->raise();
    surface_->update();
}

void LjKBGrid::layOut()
{
    // The surface is kSurfaceInset twips narrower than the control, and never of negative width.
    const int surfaceWidth = std::max(PxToTwips(width()) - kSurfaceInset, 0);
    const int surfaceHeight = PxToTwips(height());
    surface_->setGeometry(0, 0, TwipsToPx(surfaceWidth), TwipsToPx(surfaceHeight));
    // The title is at least kTitleHeight high, higher when its bold 12-point font needs more.
    const int titleHeight = std::max(kTitleHeight, PxToTwips(title_->sizeHint().height()));
    title_->setGeometry(TwipsRectToPx(QRect(kTitleLeft, kTitleTop, std::max(surfaceWidth - kTitleLeft, 0), titleHeight)));
    bottomBar_->setGeometry(TwipsRectToPx(QRect(0, surfaceHeight - kBarHeight, surfaceWidth, kBarHeight)));
    // The new height goes straight into the state and the sheet, so the painter's white fill
    // covers it without a relayout.
    state_.height = surfaceHeight;
    state_.sheet.height = surfaceHeight;
    // Only a change of width lays the columns out anew; rows keep their height.
    if (surfaceWidth != state_.width) {
        state_.width = surfaceWidth;
        state_.ReWrite();
    }
}

void LjKBGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The children are placed first so that sync sizes the scroll bar from the bottom bar's new
    // width.
    layOut();
    sync();
}

} // namespace velmora
