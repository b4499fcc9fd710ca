/*
 * Implements the base dialog for the slot grids, with cells_ holding one entry per cell. The
 * constructor creates the two buttons, the footer label and the context menu. load() reads the
 * period count and names from Sys(), parses TsString into cells_, and rebuilds the layout and
 * window size from TsGridLayout. exec() calls load() only when it has not run since the last
 * close, and done() clears that flag. A mouse release is converted to twips, hit-tested, stored as
 * the selection in sel_ and passed to the subclass's released(). The menu actions change the
 * selected entries, confirm() writes cells_ back to TsString, and paintEvent draws everything from
 * the same layout.
 */
#include "pickers/tsgridform.h"

#include "grid/songti.h"
#include "model/timetablesystem.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace velmora {

namespace {

// Widget geometry is given in twips and converted here; pxRect converts x, y, width and height one
// by one, so each is rounded on its own.
int px(int twips) { return TwipsToPx(twips); }

QRect pxRect(const QRect &twips) { return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())}; }

// Indexed 0 to 6 by the weekday column in paintEvent, starting with Sunday.
const QStringList kWeekdays = {QStringLiteral("星期日"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                               QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                               QStringLiteral("星期六")};

} // namespace

TsGridForm::TsGridForm(TsDesign design, QWidget *parent)
    : QDialog(parent), design_(design), layout_(design, 0)
{
    setWindowFlags(FixedFrameFlags());
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    footer_ = new QLabel(this);
    footer_->setWordWrap(true);
    footer_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(ok_, &QPushButton::clicked, this, &TsGridForm::confirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    menu_ = new QMenu(QStringLiteral("Menu_R"), this);
    yes_ = menu_->addAction(QStringLiteral("允许"), this, &TsGridForm::Menu_R_Yes_Click);
    no_ = menu_->addAction(QStringLiteral("禁止"), this, &TsGridForm::Menu_R_No_Click);
}

void TsGridForm::load()
{
    const TimetableSystem &s = Sys();
    // A negative KeJsCount becomes 0, which gives a grid with headers and no rows.
    periods_ = qMax<int>(s.KeJsCount, 0);
    periodNames_.clear();
    for (int js = 0; js < periods_; ++js)
        periodNames_ << (js < s.KeJsList.size() ? s.KeJsList[js].name : QString());
    cells_ = ReadTsString(TsString, periods_);
    sel_.clear();
    // The old hover index may not exist among the new cells.
    hoverCell_ = -1;
    // Rebuilt before the geometry calls below, which read it.
    layout_ = TsGridLayout(design_, periods_);

    setWindowTitle(caption());
    ok_->setGeometry(pxRect(layout_.okButton()));
    cancel_->setGeometry(pxRect(layout_.cancelButton()));
    footer_->setGeometry(pxRect(layout_.footerLabel()));
    setFixedSize(px(layout_.clientWidth()), px(layout_.clientHeight()));
    loaded_ = true;
    // The subclass hook runs once the cells, the layout and the geometry are in place.
    loaded();
    update();
}

int TsGridForm::exec()
{
    // A caller that already called load() and then changed the caption keeps its changes, because
    // load() is not run a second time.
    if (!loaded_)
        load();
    return QDialog::exec();
}

void TsGridForm::done(int r)
{
    // Cleared on every close, whatever the result, so the next exec() reads TsString and the
    // period plan again.
    loaded_ = false;
    QDialog::done(r);
}

QString TsGridForm::cellText(int k) const
{
    // An index outside cells_ gives empty text; the teacher flag and the subclass's mark() decide
    // how TsCellText shows the entry.
    return k >= 0 && k < cells_.size() ? TsCellText(cells_[k], design_ == TsDesign::Teacher, mark()) : QString();
}

void TsGridForm::confirm()
{
    // Without periods nothing could be edited: the caller's list stays as it was, for the periods
    // that may come back.
    if (periods_ > 0)
        TsString = WriteTsString(cells_);
    accept();
}

void TsGridForm::setSelection(const TsHit &hit)
{
    switch (hit.kind) {
    // Only the weekday column also needs periods_; None leaves the previous selection in place.
    case TsHit::Cell: sel_ = TsCellSelection(hit.index); break;
    case TsHit::PeriodHeader: sel_ = TsPeriodSelection(hit.index); break;
    case TsHit::WeekdayHeader: sel_ = TsWeekdaySelection(hit.index, periods_); break;
    case TsHit::None: break;
    }
}

void TsGridForm::setSelected(const QString &value)
{
    SetTsCells(cells_, sel_, value);
    // Subclass hook after the change; toggleSelected below does not call it.
    commandDone();
    update();
}

void TsGridForm::toggleSelected()
{
    ToggleTsCells(cells_, sel_);
    update();
}

// An empty entry means the slot is allowed, which matches TsString being "" when every slot is
// allowed.
void TsGridForm::Menu_R_Yes_Click() { setSelected(QString()); }

void TsGridForm::Menu_R_No_Click() { setSelected(QStringLiteral("1")); }

// The menu opens at the current cursor position, not at the twip point that was hit-tested.
void TsGridForm::popUpMenu() { menu_->popup(QCursor::pos()); }

void TsGridForm::showHover(int cell)
{
    // An index outside cells_ leaves the hover cell, its colour and the footer unchanged.
    if (cell < 0 || cell >= cells_.size())
        return;
    const TsHover hover = TsHoverOf(cells_[cell]);
    hoverCell_ = cell;
    hoverColour_ = hover.colour;
    footer_->setText(hover.text);
    update();
}

void TsGridForm::releaseAt(const QPoint &twips, Qt::MouseButton button)
{
    const TsHit hit = layout_.hitTest(twips.x(), twips.y());
    // A release outside every header and cell changes nothing, and the previous selection stays.
    if (hit.kind == TsHit::None)
        return;
    // The selection is set first, so released() finds TsSel already updated.
    setSelection(hit);
    released(hit, button);
}

void TsGridForm::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    // The event position is in logical pixels; converting it to twips lets it be compared with the
    // layout's rectangles.
    releaseAt(QPoint(PxToTwips(p.x()), PxToTwips(p.y())), event->button());
}

void TsGridForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const TwipScale scale(devicePixelRatioF());
    const auto line = [&](int x1, int y1, int x2, int y2) { p.drawLine(scale.point(x1, y1), scale.point(x2, y2)); };

    // Width 0 is Qt's cosmetic pen: one device pixel at any scale.
    p.setPen(QPen(Qt::black, 0));
    const int left = layout_.leftEdge(), right = layout_.rightEdge();
    line(left, layout_.topLine(), right, layout_.topLine());
    line(left, layout_.headerLine(), right, layout_.headerLine());
    for (int js = 0; js < periods_; ++js)
        line(left, layout_.rowLine(js), right, layout_.rowLine(js));
    // With no periods, the side edges stop at the header line instead of at a row line.
    const int bottom = periods_ > 0 ? layout_.lastRowLine() : layout_.headerLine();
    line(left, layout_.topLine(), left, bottom);
    line(right, layout_.topLine(), right, bottom);

    p.setFont(SongTi(font(), 9, false, true));
    p.setPen(VbColor(kVbBlue));
    for (int xq = 0; xq < 7; ++xq) {
        const QRect r = layout_.weekdayHeader(xq);
        p.drawText(scale.rect(r.x(), r.y(), r.width(), r.height()), Qt::AlignLeft | Qt::AlignVCenter, kWeekdays[xq]);
    }
    for (int js = 0; js < periods_; ++js) {
        const QRect r = layout_.periodHeader(js);
        p.drawText(scale.rect(r.x(), r.y(), r.width(), r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   periodNames_[js]);
    }

    QFont cellFont = SongTi(font(), 10, true, false);
    cellFont.setPointSizeF(10.5);
    p.setFont(cellFont);
    for (int k = 0; k < cells_.size(); ++k) {
        const QRect r = layout_.cellLabel(k);
        const QRectF rf = scale.rect(r.x(), r.y(), r.width(), r.height());
        // Only the hover cell takes hoverColour_, which VbColor converts from 0xBBGGRR; every
        // other cell is filled white, covering what was painted before.
        p.fillRect(rf, k == hoverCell_ ? VbColor(hoverColour_) : QColor(Qt::white));
        p.setPen(Qt::black);
        p.drawText(rf, Qt::AlignCenter, cellText(k));
    }
}

} // namespace velmora
