/*
 * A scrollable grid of buttons that edits the preset copy inside a SystemSettings, which it holds
 * by reference and changes in place. BuildPresetGrid lays out one row per period through
 * LayoutPresetGrid, creating header and cell buttons on demand and hiding any left over from a
 * longer list. Cell, row and weekday buttons change settings_.presetCopy through the preset
 * helpers, and showCellText then re-reads the affected captions. The left button steps a cell
 * through the subjects; other buttons, caught by the event filter, toggle it. The scroll bar
 * shifts the canvas up by its value in twips.
 */
#include "dialogs/presetgrid.h"

#include "dialogs/presetgridlayout.h"
#include "dialogs/systemsettings.h"
#include "model/timetablesystem.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace velmora {

namespace {

void place(QWidget *w, const QRect &twips) { PlaceTwips(w, twips.left(), twips.top(), twips.width(), twips.height()); }

QStringList halfDays(const SystemSettings &settings)
{
    QStringList halves;
    for (const PeriodRow &row : settings.periods)
        halves << row.half;
    return halves;
}

} // namespace

PresetGrid::PresetGrid(SystemSettings &settings, QWidget *parent) : QWidget(parent), settings_(settings)
{
    canvas_ = new QWidget(this);
    canvas_->setObjectName(QStringLiteral("Picture2"));
    // The canvas starts at the design size; BuildPresetGrid later resizes it to the laid-out
    // height.
    place(canvas_, QRect(0, 0, kPresetCanvasWidth, kPresetPageHeight));

    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName(QStringLiteral("VScroll1"));
    place(scroll_, QRect(6320, 0, 255, 4170));
    scroll_->setSingleStep(100);
    scroll_->setPageStep(400);
    scroll_->hide();
    // The bar's value is in twips and the canvas is shifted up by that amount, so a value of 400
    // hides the top 400 twips.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { canvas_->move(0, -TwipsToPx(value)); });

    for (int xq = 0; xq < 7; ++xq) {
        auto *header = new QPushButton(Sys().XqNames.value(xq), canvas_);
        header->setObjectName(QStringLiteral("CommandXQ%1").arg(xq));
        connect(header, &QPushButton::clicked, this, [this, xq] { CommandXQ_Click(xq); });
        dayHeaders_ << header;
    }
    // The grid's first row is there from the start; later rows come when a longer list needs them.
    rowHeader(0)->hide();
    for (int xq = 0; xq < 7; ++xq)
        cell(xq)->hide();
}

QPushButton *PresetGrid::rowHeader(int row)
{
    // Buttons are created up to the requested index, so asking for row 5 on an empty list creates
    // headers 0 to 5, each capturing its own index.
    while (rowHeaders_.size() <= row) {
        const int r = rowHeaders_.size();
        auto *header = new QPushButton(canvas_);
        header->setObjectName(QStringLiteral("CommandJS%1").arg(r));
        connect(header, &QPushButton::clicked, this, [this, r] { CommandJS_Click(r); });
        rowHeaders_ << header;
    }
    return rowHeaders_[row];
}

QPushButton *PresetGrid::cell(int c)
{
    while (cells_.size() <= c) {
        const int i = cells_.size();
        auto *button = new QPushButton(canvas_);
        button->setObjectName(QStringLiteral("ComKb%1").arg(i));
        // The left button steps through the subjects; the others are caught by the filter.
        connect(button, &QPushButton::clicked, this, [this, i] { ComKb_MouseUp(i, Qt::LeftButton); });
        // The filter sees this button's events, so releases of buttons other than the left one
        // reach ComKb_MouseUp.
        button->installEventFilter(this);
        cells_ << button;
    }
    return cells_[c];
}

void PresetGrid::BuildPresetGrid()
{
    // The page's own height once it is laid out on screen, else the design's.
    const int pageHeight = isVisible() ? PxToTwips(height()) : kPresetPageHeight;
    const PresetGridLayout layout = LayoutPresetGrid(halfDays(settings_), pageHeight);
    for (int xq = 0; xq < 7; ++xq)
        place(dayHeaders_[xq], PresetDayHeaderRect(xq));
    // Every button is hidden first, so any beyond the new row count stay hidden.
    for (QPushButton *b : std::as_const(rowHeaders_))
        b->hide();
    for (QPushButton *b : std::as_const(cells_))
        b->hide();

    for (int r = 0; r < layout.rowTops.size(); ++r) {
        const int top = layout.rowTops[r];
        QPushButton *header = rowHeader(r);
        // Row r's name is read from settings_.periods[r], which relies on the layout giving at
        // most one row per period.
        header->setText(settings_.periods[r].name);
        for (int xq = 0; xq < 7; ++xq) {
            const int c = xq + 7 * r;
            // This call makes sure cell c exists before its text and place are set through cells_.
            cell(c);
            showCellText(c);
            place(cells_[c], PresetCellRect(xq, top));
            cells_[c]->show();
        }
        place(header, PresetRowHeaderRect(top));
        header->show();
    }

    canvas_->resize(TwipsToPx(kPresetCanvasWidth), TwipsToPx(layout.canvasHeight));
    // The maximum is in twips like the bar's value; a maximum of zero hides the bar.
    scroll_->setMaximum(layout.scrollMax);
    scroll_->setVisible(layout.scrollMax > 0);
    // A grid that fits the page stands at its top, so that no row is out of reach without the bar.
    if (layout.scrollMax == 0)
        canvas_->move(0, 0);
    else
        canvas_->move(0, -TwipsToPx(scroll_->value()));
}

void PresetGrid::showCellText(int c)
{
    cells_[c]->setText(PresetCellText(settings_.presetCopy, settings_.presetWeeks, c));
}

void PresetGrid::ComKb_MouseUp(int c, Qt::MouseButton button)
{
    // An index outside the cells made so far is ignored.
    if (c < 0 || c >= cells_.size())
        return;
    const QString caption = cells_[c]->text();
    // The next text is worked out from the button's caption rather than from the stored value;
    // showCellText keeps the two in step.
    const QString text =
        button == Qt::LeftButton ? NextPresetText(caption, PresetSubjects()) : TogglePresetText(caption);
    StorePresetCell(settings_.presetCopy, settings_.presetWeeks, c, text);
    showCellText(c);
}

void PresetGrid::CommandJS_Click(int row)
{
    SetPresetRow(settings_.presetCopy, settings_.presetWeeks, row);
    for (int xq = 0; xq < 7; ++xq)
        if (xq + 7 * row < cells_.size())
            showCellText(xq + 7 * row);
}

void PresetGrid::CommandXQ_Click(int xq)
{
    // The helper is given cells_.size() / 7 rows, which can exceed the current period count after
    // a longer list has been shown.
    SetPresetColumn(settings_.presetCopy, settings_.presetWeeks, xq, static_cast<int>(cells_.size() / 7));
    for (int c = xq; c < cells_.size(); c += 7)
        showCellText(c);
}

void PresetGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bar keeps its design left edge and width but fills the page height minus 45 twips.
    scroll_->setGeometry(TwipsToPx(6320), 0, TwipsToPx(255), std::max(height() - TwipsToPx(45), 0));
}

bool PresetGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *button = qobject_cast<QPushButton *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int c = static_cast<int>(cells_.indexOf(button));
        // Only non-left releases inside the button are taken; the left button is left to the
        // clicked signal, and a release dragged outside does nothing.
        if (c >= 0 && mouse->button() != Qt::LeftButton && button->rect().contains(mouse->position().toPoint())) {
            ComKb_MouseUp(c, mouse->button());
            // Returning true keeps the button from handling this release itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora
