/*
 * A widget that paints the preset week grid and turns mouse clicks into edits of its cell texts,
 * leaving all geometry and label logic to the kbsetlayout functions. Show reads the period count,
 * period names and weekday names from the timetable system and splits iString into cells_;
 * GetiString joins them back. A click counts only when a left-button press and its release land on
 * the same element. A cell click runs the subject picker modally and stores the text the picker
 * leaves behind.
 */
#include "dialogs/kbset.h"

#include "model/timetablesystem.h"
#include "pickers/selectkm.h"
#include "platform/widgets/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace velmora {

namespace {

const QColor kCellBackground(224, 224, 224);
const QColor kAutoText(128, 128, 128);
const QColor kFixedText(0, 0, 255);

} // namespace

KbSet::KbSet(QWidget *parent) : QWidget(parent) {}

QColor KbSet::ColorCell(const QString &text) { return text == kAuto ? kAutoText : kFixedText; }

void KbSet::Show()
{
    const TimetableSystem &s = Sys();
    // A negative period count is treated as none, so the grid then shows only its weekday labels.
    periods_ = std::max<int>(s.KeJsCount, 0);
    periodNames_.clear();
    for (int js = 0; js < periods_; ++js)
        periodNames_ << s.KeJsList.value(js).name;
    dayNames_ = s.XqNames;
    KbSetShowString(cells_, periods_, iString);
    updateGeometry();
    const QSize size = KbSetSize(periods_);
    // The twip size is converted to pixels and one pixel is added, the same sum that sizeHint
    // returns.
    resize(TwipsToPx(size.width()) + 1, TwipsToPx(size.height()) + 1);
    update();
}

QString KbSet::GetiString()
{
    iString = KbSetString(cells_, periods_);
    return iString;
}

QSize KbSet::sizeHint() const
{
    const QSize size = KbSetSize(periods_);
    return {TwipsToPx(size.width()) + 1, TwipsToPx(size.height()) + 1};
}

void KbSet::clickAt(const KbSetHit &hit)
{
    switch (hit.kind) {
    case KbSetHit::Period: KbSetPeriodClick(cells_, hit.index); break;
    case KbSetHit::Day: KbSetDayClick(cells_, hit.index); break;
    case KbSetHit::Cell: {
        SelectKM picker(this);
        picker.KMString = cells_[hit.index];
        // The cell takes the picker's KMString after exec returns, however the picker was closed.
        picker.exec();
        cells_[hit.index] = picker.KMString;
        break;
    }
    // A miss changes nothing, so no repaint is asked for.
    case KbSetHit::None: return;
    }
    update();
}

KbSetHit KbSet::hitAt(QPointF position) const
{
    // The position is converted to twips before the hit test because every layout rectangle is in
    // twips.
    return KbSetHitTest(QPoint(PxToTwips(position.x()), PxToTwips(position.y())), periods_);
}

void KbSet::mousePressEvent(QMouseEvent *event) { pressed_ = hitAt(event->position()); }

void KbSet::mouseReleaseEvent(QMouseEvent *event)
{
    const KbSetHit released = hitAt(event->position());
    const KbSetHit pressed = pressed_;
    // The stored press is cleared before the comparison, so a later release cannot pair with it.
    pressed_ = {};
    if (event->button() == Qt::LeftButton && released.kind == pressed.kind && released.index == pressed.index)
        clickAt(released);
}

void KbSet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const TwipScale scale(devicePixelRatioF());
    p.setPen(QPen(palette().color(QPalette::WindowText), scale.hairline()));
    for (const QLine &line : KbSetLines(periods_))
        p.drawLine(scale.point(line.x1(), line.y1()), scale.point(line.x2(), line.y2()));

    auto rect = [&](const QRect &r) { return scale.rect(r.left(), r.top(), r.width(), r.height()); };
    // All seven weekday labels are drawn even when there are no periods.
    for (int xq = 0; xq < 7; ++xq)
        p.drawText(rect(KbSetDayLabelRect(xq)), Qt::AlignCenter, dayNames_.value(xq));
    for (int js = 0; js < periods_; ++js)
        p.drawText(rect(KbSetPeriodLabelRect(js)), Qt::AlignCenter, periodNames_.value(js));
    for (int d = 0; d < 7 * periods_; ++d) {
        const QRectF r = rect(KbSetCellRect(d));
        p.fillRect(r, kCellBackground);
        // The pen is switched to each cell's text colour; the grid lines were already drawn with
        // the window-text pen.
        p.setPen(ColorCell(cells_[d]));
        p.drawText(r, Qt::AlignCenter, cells_[d]);
    }
}

} // namespace velmora
