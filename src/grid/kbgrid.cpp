/*
 * Builds the class or teacher grid widget: a GridFrame holding a GridSurface, plus two floating
 * JBLabel ghosts. GridState holds what is shown, and GridInteraction turns mouse input into
 * changes to it. Interaction callbacks come back through hooks that re-emit them as KBGrid
 * signals. Surface events, the mode and week buttons, ReSetAllKbThis and ReWrite change the state
 * and then call sync. sync copies the title, buttons, weeks, surface position and size, and both
 * ghosts from the state into the widgets. The settings and print buttons stay disabled until a
 * handler is set.
 */
#include "grid/kbgrid.h"

#include "grid/gridlayout.h"
#include "grid/gridsurface.h"
#include "grid/jblabel.h"
#include "platform/widgets/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace velmora {

using namespace gridlayout;

namespace {

constexpr int kCellFontPoints = 9;
constexpr quint32 kDragLessonBack = 0x80FF80;
// Command2(5), "设置", stands in the top bar beside the display-mode buttons 0 to 4.
constexpr int kSettingsButton = 5;

} // namespace

// The first three hooks turn GridInteraction's click, move and context-menu reports into the
// KBClick, KBmove and contextMenuRequested signals.
KBGrid::KBGrid(QWidget *parent)
    : GridFrame(parent),
      interaction_(state_, GridHooks{
                               [this](int ban, int njs, bool isBan, int zou) { emit KBClick(ban, njs, isBan, zou); },
                               [this](int ban, int njs) { emit KBmove(ban, njs); },
                               [this](int cell) { emit contextMenuRequested(cell); },
                               {},
                           })
{
    QFont cellFont = font();
    cellFont.setPointSize(kCellFontPoints);
    // Child widgets inherit this font, so the surface's paintEvent draws cells at 9 points through
    // font().
    setFont(cellFont);

    surface_ = new GridSurface(state_, interaction_, this);
    // After every surface mouse event, the frame and the ghosts are refreshed from the state.
    connect(surface_, &GridSurface::stateChanged, this, &KBGrid::sync);
    setUpFrame(state_.modeButtons, surface_);
    // The title label's releases are diverted to eventFilter, which turns them into titleClicked.
    titleLabel()->installEventFilter(this);
    connect(this, &GridFrame::modeClicked, this, &KBGrid::clickModeButton);
    connect(this, &GridFrame::weekClicked, this, &KBGrid::clickWeekButton);
    connect(this, &GridFrame::printClicked, this, [this] {
        // A class view prints with 0 and the class index; a teacher view prints with 1 and the
        // teacher index.
        if (print_)
            print_(state_.isClassView() ? 0 : 1, state_.isClassView() ? ban() : tea());
    });
    connect(this, &GridFrame::surfaceMoved, this, [this](QPoint place) {
        // Only the state is updated here, so the next sync places the surface at this position.
        state_.picture1Left = place.x();
        state_.picture1Top = place.y();
    });

    labMove_ = new JBLabel(this);
    labMove_->setObjectName(QStringLiteral("LabMove"));
    commandL_ = new JBLabel(this);
    commandL_->setObjectName(QStringLiteral("CommandL"));
    for (JBLabel *ghost : {labMove_, commandL_}) {
        // Ghosts ignore the mouse, so presses and moves during a drag fall through to the surface
        // beneath them.
        ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
        ghost->resize(TwipsToPx(kCellWidth), TwipsToPx(kCellHeight));
        ghost->setBackColoR(kDragLessonBack);
        ghost->setFillColor(kVbWhite);
        ghost->hide();
    }
    labMove_->setForeColor(kVbBlack);
    commandL_->setForeColor(kVbBlue);

    // Until their dialog and print job are set, "设置" and "打印" are shown disabled.
    modeButton(kSettingsButton)->setEnabled(false);
    printButton()->setEnabled(false);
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
        // Only the surface is repainted; lock changes do not call sync.
        label->lock = locked;
        surface_->update();
    }
}

void KBGrid::clickModeButton(int i)
{
    // Button 5 opens settings through the interaction object; buttons 0 to 4 change the display
    // mode in the state.
    if (i == kSettingsButton)
        interaction_.settingsClicked();
    else
        state_.clickModeButton(i);
    sync();
}

void KBGrid::setSettingsHandler(SettingsHandler handler)
{
    // The button is enabled exactly when a handler is given, so passing an empty function disables
    // it again.
    modeButton(kSettingsButton)->setEnabled(bool(handler));
    interaction_.setSettingsHook(std::move(handler));
}

void KBGrid::setPrintHandler(PrintHandler handler)
{
    printButton()->setEnabled(bool(handler));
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
    // Raising keeps a visible ghost above the surface and the other child widgets.
    if (ghost.visible)
        label->raise();
}

void KBGrid::sync()
{
    syncFrame(state_.title, state_.modeButtons, state_.weekButtons, state_.weeks(),
              QPoint(state_.picture1Left, state_.picture1Top),
              QSize(state_.sheet.surfaceWidth, state_.sheet.surfaceHeight));
    syncFloating(labMove_, state_.LabMove);
    syncFloating(commandL_, state_.CommandL);
}

bool KBGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Every release on the title is consumed, but titleClicked fires only when the release lands
    // inside the label.
    if (watched == titleLabel() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (titleLabel()->rect().contains(mouse->position().toPoint()))
            emit titleClicked(tea(), ban());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora
