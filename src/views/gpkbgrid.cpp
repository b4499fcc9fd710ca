/*
 * Wraps GpGridState in a frame widget. GpKBGrid owns the state, forwards the frame's signals to it
 * and copies it to the frame with sync, while GpGridSurface paints the table and labels from that
 * same state and turns presses into cell clicks. Every state-changing method except clickCell ends
 * in sync, which also re-enables 设置 and 打印 from the shown record and the installed handlers. Host
 * actions for settings and printing are std::function callbacks; their buttons stay disabled until
 * those are set.
 */
#include "views/gpkbgrid.h"

#include "grid/gridpainter.h"
#include "grid/gridsurface.h"
#include "views/plaincell.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace velmora {

using namespace gplayout;

namespace {

constexpr int kCellFontPoints = 9;
constexpr int kSettingsButton = 5;
constexpr int kRoomPrint = 3, kGroupPrint = 4;
constexpr int kCoursesShown = 0, kTeachersShown = 1;
constexpr QSize kCellSize(kCellWidth, kCellHeight);

// Mouse positions arrive in pixels, while the cell rectangles are in twips.
QPoint twipsOf(const QPointF &px) { return {PxToTwips(px.x()), PxToTwips(px.y())}; }

} // namespace

// The drawing surface: the table and the counts. A press and release on one cell is a click.
class GpGridSurface : public QWidget {
public:
    GpGridSurface(GpKBGrid &grid, GpGridState &state) : QWidget(&grid), grid_(grid), state_(state)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        const TwipScale scale(devicePixelRatioF());
        GridPainter draw(painter, scale);
        draw.background(state_.sheet);
        draw.lines(state_.sheet);
        draw.headers(state_.sheet);
        PaintPlainCells(painter, scale, state_.cells, kCellSize);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Only a left press starts a click; pressed_ holds its cell, or -1 when no cell is hit.
        if (event->button() == Qt::LeftButton)
            pressed_ = cellAt(event->position());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // pressed_ is cleared before the test, so every release ends the gesture; a release off
        // the pressed cell cancels the click.
        const int pressed = pressed_;
        pressed_ = -1;
        if (event->button() == Qt::LeftButton && pressed >= 0 && cellAt(event->position()) == pressed)
            grid_.clickCell(pressed);
    }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            const int cell = cellAt(help->pos());
            // Outside every cell the text passed is empty.
            ShowCellToolTip(this, help->globalPos(), cell >= 0 ? state_.cells[cell].toolTip : QString());
            return true;
        }
        return QWidget::event(event);
    }

private:
    int cellAt(const QPointF &px) const { return PlainCellAt(state_.cells, kCellSize, twipsOf(px), false); }

    GpKBGrid &grid_;
    GpGridState &state_;
    int pressed_ = -1;
};

GpKBGrid::GpKBGrid(QWidget *parent) : GridFrame(parent)
{
    // The 9-point font set on this grid is inherited by the surface child, whose paintEvent draws
    // with it.
    QFont cellFont = font();
    cellFont.setPointSize(kCellFontPoints);
    setFont(cellFont);
    setUpFrame(state_.modeButtons, new GpGridSurface(*this, state_));
    // The display buttons show which kind of text the cells count; they have nothing to switch.
    for (int i = 0; i < kSettingsButton; ++i)
        modeButton(i)->setEnabled(false);
    // Only 设置 acts, and only while GpNo names a record. It calls the room or group handler chosen
    // by Gpxz and does nothing when that handler is unset.
    connect(this, &GridFrame::modeClicked, this, [this](int i) {
        if (i != kSettingsButton || !state_.showsRecord())
            return;
        const SettingsHandler &open = state_.Gpxz == kGpRoom ? room_ : group_;
        if (open)
            open(state_.GpNo);
    });
    connect(this, &GridFrame::weekClicked, this, &GpKBGrid::clickWeekButton);
    connect(this, &GridFrame::printClicked, this, [this] {
        if (!print_ || !state_.showsRecord())
            return;
        // A room prints as kind 3 with its courses shown; a subject or group prints as kind 4 with
        // its teachers shown.
        if (state_.Gpxz == kGpRoom)
            print_(kRoomPrint, state_.GpNo, kCoursesShown);
        else
            print_(kGroupPrint, state_.GpNo, kTeachersShown);
    });
    // Keeping the scroll place in the state lets sync put it back; ReWrite resets it to 0,0.
    connect(this, &GridFrame::surfaceMoved, this, [this](QPoint place) {
        state_.picture1Left = place.x();
        state_.picture1Top = place.y();
    });
    sync();
}

GpKBGrid::~GpKBGrid() = default;

// Only stores the choice; nothing is recounted or drawn until ReWrite.
void GpKBGrid::setShown(int Gpxz, int GpNo)
{
    state_.Gpxz = Gpxz;
    state_.GpNo = GpNo;
}

void GpKBGrid::ReSetAllKbThis()
{
    state_.ReSetAllKbThis();
    sync();
}

void GpKBGrid::ReWrite()
{
    state_.ReWrite();
    sync();
}

void GpKBGrid::clickWeekButton(int i)
{
    state_.clickWeekButton(i);
    sync();
}

void GpKBGrid::clickCell(int njs)
{
    state_.clickCell(njs);
    // A cell click changes colours only, so the surface is repainted without a full sync. The host
    // is then told the slot and the kind shown.
    surface()->update();
    emit KBClick(njs, state_.Gpxz);
}

void GpKBGrid::setSettingsHandlers(SettingsHandler group, SettingsHandler room)
{
    group_ = std::move(group);
    room_ = std::move(room);
    updateButtons();
}

void GpKBGrid::setPrintHandler(PrintHandler handler)
{
    print_ = std::move(handler);
    updateButtons();
}

void GpKBGrid::updateButtons()
{
    const bool shown = state_.showsRecord();
    // Each button needs both a shown record and a handler; 设置 checks the handler of the kind
    // shown.
    modeButton(kSettingsButton)->setEnabled(shown && bool(state_.Gpxz == kGpRoom ? room_ : group_));
    printButton()->setEnabled(shown && bool(print_));
}

void GpKBGrid::sync()
{
    syncFrame(state_.title, state_.modeButtons, state_.weekButtons, state_.weeks(),
              QPoint(state_.picture1Left, state_.picture1Top),
              QSize(state_.sheet.surfaceWidth, state_.sheet.surfaceHeight));
    // Run after every sync because ReWrite may change whether GpNo names a record.
    updateButtons();
}

} // namespace velmora
