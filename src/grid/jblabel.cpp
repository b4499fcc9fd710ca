/*
 * Draws lesson-cell labels and wraps them in a widget whose settings can be saved and restored.
 * PaintJBLabel draws from a JBLabelLook and serves both the grids and JBLabel's own paintEvent.
 * The colour, caption and lock setters go through assign, which ignores unchanged values, reports
 * the changed key through propertyChanged and repaints only while AutoRedraw is on. readProperties
 * and writeProperties map the same six keys to the look and AutoRedraw. The mouse handlers pass on
 * the button, the shift mask and the position in twips as signals.
 */
#include "grid/jblabel.h"

#include "grid/vbmouse.h"
#include "platform/widgets/twips.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {

// The padlock, as runs of pixels (x, y, width, height): the top of the shackle, its two sides and
// the body, within columns 2 to 7 and rows 2 to 8.
constexpr int kPadlock[][4] = {{4, 2, 1, 1}, {3, 3, 1, 5}, {6, 3, 1, 5}, {2, 5, 6, 4}};

} // namespace

void PaintJBLabel(QPainter &painter, const QRectF &r, const JBLabelLook &look)
{
    const QColor back = VbColor(look.BackColoR);
    // The solid fill comes first. When FillColor equals BackColoR it is the whole background, with
    // no gradient and no frame.
    painter.fillRect(r, back);
    if (look.FillColor != look.BackColoR) {
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, VbColor(look.FillColor));
        gradient.setColorAt(1, back);
        painter.fillRect(r, gradient);
        // A one-pixel frame in the background colour.
        const double px = 1.0;
        painter.fillRect(QRectF(r.left(), r.top(), r.width(), px), back);
        // QRectF::bottom() is top plus height, so subtracting one pixel puts the strip on the last
        // row. For r = (0,0,75,28) the strip covers y 27 to 28.
        painter.fillRect(QRectF(r.left(), r.bottom() - px, r.width(), px), back);
        painter.fillRect(QRectF(r.left(), r.top(), px, r.height()), back);
        painter.fillRect(QRectF(r.right() - px, r.top(), px, r.height()), back);
    }
    if (!look.Caption.isEmpty()) {
        painter.save();
        // The grids paint many cells with one painter, so a long caption is clipped to its own
        // cell rather than spilling onto its neighbours.
        painter.setClipRect(r, Qt::IntersectClip);
        painter.setPen(VbColor(look.ForeColor));
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, look.Caption);
        painter.restore();
    }
    // The padlock runs are fixed logical-pixel offsets from the top-left corner. They do not scale
    // with the label's size and are drawn over the caption.
    if (look.Lockkb) {
        const QColor grey = VbColor(kPadlockColour);
        for (const auto &run : kPadlock)
            painter.fillRect(QRectF(r.left() + run[0], r.top() + run[1], run[2], run[3]), grey);
    }
}

JBLabel::JBLabel(QWidget *parent) : QWidget(parent)
{
    // The design size is in twips; TwipsToPx gives the widget's starting size in pixels.
    resize(TwipsToPx(kDesignWidth), TwipsToPx(kDesignHeight));
}

void JBLabel::Refresh() { update(); }

template <typename T>
void JBLabel::assign(T &field, const T &value, const QString &key)
{
    // An equal value gives no propertyChanged and no repaint.
    if (field == value)
        return;
    field = value;
    emit propertyChanged(key);
    if (autoRedraw_)
        Refresh();
}

void JBLabel::setBackColoR(quint32 new_BackColor) { assign(look_.BackColoR, new_BackColor, QStringLiteral("BackColor")); }
void JBLabel::setLockkb(bool New_Lockkb) { assign(look_.Lockkb, New_Lockkb, QStringLiteral("LockKB")); }
void JBLabel::setFillColor(quint32 new_FillColor) { assign(look_.FillColor, new_FillColor, QStringLiteral("FillColor")); }
void JBLabel::setForeColor(quint32 New_ForeColor) { assign(look_.ForeColor, New_ForeColor, QStringLiteral("ForeColor")); }
void JBLabel::setCaption(const QString &new_caption) { assign(look_.Caption, new_caption, QStringLiteral("Caption")); }

// Unlike the other setters, this one emits even when the value is unchanged, and it never
// repaints.
void JBLabel::setAutoRedraw(bool New_AutoRedraw)
{
    autoRedraw_ = New_AutoRedraw;
    emit propertyChanged(QStringLiteral("AutoRedraw"));
}

void JBLabel::readProperties(const PropertyBag &bag)
{
    // A default-constructed look supplies each missing key's value. AutoRedraw defaults to true,
    // the same as its member initializer.
    const JBLabelLook defaults;
    look_.Caption = ReadProperty(bag, QStringLiteral("Caption"), defaults.Caption);
    look_.Lockkb = ReadProperty(bag, QStringLiteral("LockKB"), defaults.Lockkb);
    autoRedraw_ = ReadProperty(bag, QStringLiteral("AutoRedraw"), true);
    look_.BackColoR = ReadProperty(bag, QStringLiteral("BackColor"), defaults.BackColoR);
    look_.FillColor = ReadProperty(bag, QStringLiteral("FillColor"), defaults.FillColor);
    look_.ForeColor = ReadProperty(bag, QStringLiteral("ForeColor"), defaults.ForeColor);
    // Fields are assigned directly, bypassing assign, so loading sends no propertyChanged. This
    // one Refresh happens whatever AutoRedraw says.
    Refresh();
}

void JBLabel::writeProperties(PropertyBag &bag) const
{
    const JBLabelLook defaults;
    WriteProperty(bag, QStringLiteral("Caption"), look_.Caption, defaults.Caption);
    WriteProperty(bag, QStringLiteral("LockKB"), look_.Lockkb, defaults.Lockkb);
    WriteProperty(bag, QStringLiteral("AutoRedraw"), autoRedraw_, true);
    WriteProperty(bag, QStringLiteral("BackColor"), look_.BackColoR, defaults.BackColoR);
    WriteProperty(bag, QStringLiteral("FillColor"), look_.FillColor, defaults.FillColor);
    WriteProperty(bag, QStringLiteral("ForeColor"), look_.ForeColor, defaults.ForeColor);
}

void JBLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintJBLabel(painter, QRectF(rect()), look_);
}

void JBLabel::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown(int(event->button()), VbShiftMask(event->modifiers()), PxToTwips(event->position().x()),
                   PxToTwips(event->position().y()));
}

// Qt delivers the moves and the release to the pressed widget until the release, which is the
// mouse capture the grids' dragging relies on.
void JBLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Moves report buttons(), every button held, while press and release report button(), the one
    // that changed.
    emit MouseMove(int(event->buttons()), VbShiftMask(event->modifiers()), PxToTwips(event->position().x()),
                   PxToTwips(event->position().y()));
}

void JBLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(int(event->button()), VbShiftMask(event->modifiers()), PxToTwips(event->position().x()),
                 PxToTwips(event->position().y()));
    // A release outside the label, for example after dragging off it, emits MouseUp but not Click.
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace velmora
