/*
 * Shares the frame's contents area, in twips, between the first two widget children, and resizes
 * them when the user drags a label that lies beneath both. childEvent keeps the children in
 * arrival order, children2 picks the first two still inside, and paneChild, through invert_, says
 * which of them is pane 1. Every placement goes through place, which records the twips rectangle
 * so that geometryOf can read it back without pixel rounding. layOut runs on resize, on show and
 * after most setters; the property bag methods save and restore the settings.
 */
#include "grid/resizer.h"

#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"

#include <QChildEvent>
#include <QListView>
#include <QMouseEvent>


namespace velmora {

namespace {

// A list view is placed 15 twips beyond the pane on each side, so that its own border disappears.
constexpr int kListViewOverlap = 15;

bool isListView(const QWidget *w) { return qobject_cast<const QListView *>(w) != nullptr; }

// Converts pixels to twips by the kTwipsPerPixel factor.
int twips(int px) { return px * kTwipsPerPixel; }

// The layout keeps pane 1's size in a 16-bit integer.
int as16(int v) { return static_cast<qint16>(v); }

} // namespace

Resizer::Resizer(QWidget *parent) : QFrame(parent)
{
    // lblResizer_ is still null when this child's added event reaches childEvent, so the label
    // never enters order_.
    lblResizer_ = new QWidget(this);
    lblResizer_->setObjectName(QStringLiteral("lblResizer"));
    lblResizer_->installEventFilter(this);
    // The label is kept below every pane and later sized to the whole frame, so it gets mouse
    // input only in the uncovered gap.
    lblResizer_->lower();
    setAutoFillBackground(true);
    resize(TwipsToPx(4800), TwipsToPx(3600));
    applyFrame();
    setBackColoR(backColor_);
}

void Resizer::childEvent(QChildEvent *event)
{
    QFrame::childEvent(event);
    if (!lblResizer_)
        return; // the separator's own label, while it is being made
    QObject *child = event->child();
    // New widget children join order_ in arrival order, and the label is lowered again beneath the
    // newcomer.
    if (event->added() && child->isWidgetType() && child != lblResizer_) {
        order_.append(static_cast<QWidget *>(child));
        lblResizer_->lower();
    } else if (event->removed()) {
        placed_.remove(child);
        // Destroyed entries are dropped along with the removed child.
        order_.removeIf([child](const QPointer<QWidget> &w) { return w.isNull() || w.data() == child; });
    }
}

// Takes the first two widgets in order_ that still exist, have this frame as parent and are not
// windows; a widget moved elsewhere is passed over.
QList<QWidget *> Resizer::children2() const
{
    QList<QWidget *> found;
    for (const QPointer<QWidget> &w : order_) {
        if (w && w->parentWidget() == this && !w->isWindow())
            found << w.data();
        if (found.size() == 2)
            break;
    }
    return found;
}

// With InvertControls, pane 1 is the second child; the result is nullptr while fewer children
// exist.
QWidget *Resizer::pane(int which) const
{
    const QList<QWidget *> kids = children2();
    const int index = paneChild(which);
    return index < kids.size() ? kids[index] : nullptr;
}

void Resizer::place(QWidget *w, int left, int top, int width, int height)
{
    if (width < 0 || height < 0)
        return; // a negative size is not applied
    const QRect inTwips(left, top, width, height);
    w->setGeometry(toPx(inTwips));
    placed_.insert(w, inTwips);
}

QRect Resizer::toPx(const QRect &r)
{
    return {TwipsToPx(r.x()), TwipsToPx(r.y()), TwipsToPx(r.width()), TwipsToPx(r.height())};
}

// A pane's place in twips: as last placed here while the widget still stands there, otherwise
// taken from its pixels.
QRect Resizer::geometryOf(const QWidget *w) const
{
    const auto it = placed_.constFind(w);
    // Pixels that no longer match the record mean the widget was moved elsewhere, so its twips are
    // rebuilt from pixels.
    if (it != placed_.constEnd() && toPx(*it) == w->geometry())
        return *it;
    const QRect g = w->geometry();
    return {twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height())};
}

int Resizer::alongOf(const QWidget *w) const
{
    const QRect g = geometryOf(w);
    return orientation_ == kStacked ? g.height() : g.width();
}

void Resizer::fill(QWidget *w)
{
    const QRect client = contentsRect();
    // A list view is pushed out 15 twips on each side: a client of 3000 by 2000 twips at (0, 0)
    // places it at (-15, -15), 3030 by 2030.
    const int x = twips(client.x()), y = twips(client.y()), cw = twips(client.width()), ch = twips(client.height());
    if (isListView(w))
        place(w, x - kListViewOverlap, y - kListViewOverlap, cw + 2 * kListViewOverlap, ch + 2 * kListViewOverlap);
    else
        place(w, x, y, cw, ch);
}

void Resizer::layOut()
{
    // The label covers the whole frame, so any gap that no pane covers can be dragged.
    lblResizer_->setGeometry(0, 0, width(), height());
    const QList<QWidget *> kids = children2();
    if (kids.size() < 2)
        return;
    // shown_ is indexed by child. A hidden child moves past the right edge, and the other child
    // fills the contents area alone.
    for (int i = 0; i < 2; ++i) {
        if (!shown_[i]) {
            kids[i]->hide();
            kids[i]->move(width(), kids[i]->y());
            kids[1 - i]->show();
            fill(kids[1 - i]);
            return;
        }
    }
    QWidget *p1 = pane(1);
    QWidget *p2 = pane(2);
    const bool stacked = orientation_ == kStacked;
    const int outerAlong = twips(stacked ? height() : width());
    // Coming back from one visible pane, each pane gets half the outer length less the separator:
    // 6000 and 45 give 2977. If that differs from laidOut_, it becomes the given size below.
    if (p1->isHidden() || p2->isHidden()) {
        p1->show();
        p2->show();
        if (orientation_ == kStacked || orientation_ == kSideBySide) {
            const int half = (outerAlong - separator_) / 2;
            for (QWidget *p : {p1, p2}) {
                const QRect g = geometryOf(p);
                if (stacked)
                    place(p, g.x(), g.y(), g.width(), half);
                else
                    place(p, g.x(), g.y(), half, g.height());
            }
        }
    }
    // Other orientation values stop here, with the panes left where they stand.
    if (!stacked && orientation_ != kSideBySide)
        return;
    lblResizer_->setCursor(stacked ? Qt::SizeVerCursor : Qt::SizeHorCursor);

    const QRect client = contentsRect();
    const int x0 = twips(client.x()), y0 = twips(client.y());
    const int clientAcross = twips(stacked ? client.width() : client.height());
    const int clientAlong = twips(stacked ? client.height() : client.width());
    const int min1 = minSize_[paneChild(1)], min2 = minSize_[paneChild(2)];
    const int current = alongOf(p1);
    // A length unlike the last one placed here was set by a drag, setPaneSize or the host, and
    // becomes given_. Otherwise given_ stays, so a squeezed pane grows back.
    if (current != laidOut_)
        given_ = current;
    int h = as16(given_);
    // Pane 1's minimum wins. Client 3000, separator 45, min2 90 and given 2950 would leave pane 2
    // with 5, so h becomes 2865.
    if (h < min1)
        h = min1;
    else if (clientAlong - h - separator_ < min2)
        h = as16(clientAlong - separator_ - min2);

    // Places a pane along the shared axis at `at` with length `len`.
    auto put = [&](QWidget *p, int at, int len) {
        // A list view starts 15 twips earlier on both axes and is 30 twips wider across; its
        // length along the axis stays len.
        const int o = isListView(p) ? kListViewOverlap : 0;
        if (stacked)
            place(p, x0 - o, y0 + at - o, clientAcross + 2 * o, len);
        else
            place(p, x0 + at - o, y0 - o, len, clientAcross + 2 * o);
    };
    put(p1, 0, h);
    laidOut_ = alongOf(p1);
    // Pane 2 starts separator_ past pane 1's placed length (less the overlaps when pane 1 is a
    // list view) and takes the rest.
    const int s = alongOf(p1) - (isListView(p1) ? 2 * kListViewOverlap : 0);
    put(p2, s + separator_, clientAlong - s - separator_);
}

void Resizer::dragStep(QPoint pointer, Qt::MouseButtons buttons)
{
    // busy_ makes a call that arrives during a step return at once.
    if (busy_)
        return;
    busy_ = true;
    QWidget *p1 = pane(1);
    QWidget *p2 = pane(2);
    // Only the left button alone drags, and only with both panes present and orientation 0 or 1.
    if (buttons == Qt::LeftButton && p1 && p2 && (orientation_ == kStacked || orientation_ == kSideBySide)) {
        const bool stacked = orientation_ == kStacked;
        const int at = stacked ? pointer.y() : pointer.x();
        int origin = stacked ? dragOrigin_.y() : dragOrigin_.x();
        const int size1 = alongOf(p1);
        const int size2 = alongOf(p2);
        const int min1 = minSize_[paneChild(1)], min2 = minSize_[paneChild(2)];
        // The origin shifts so that neither pane drops below its minimum, with pane 2's check
        // last. Size1 1000, min1 90, origin 2000 and pointer 1000 give origin 1910, so d is -910
        // and pane 1 ends at 90.
        if (size1 + (at - origin) < min1)
            origin = at + size1 - min1;
        if (size2 - (at - origin) < min2)
            origin = at + min2 - size2;
        const int d = at - origin;
        const QRect g1 = geometryOf(p1), g2 = geometryOf(p2);
        if (stacked) {
            place(p1, g1.x(), g1.y(), g1.width(), size1 + d);
            place(p2, g2.x(), g2.y() + d, g2.width(), size2 - d);
            // The pointer becomes the next step's origin. laidOut_ is untouched, so the next
            // layOut keeps the dragged length as given.
            dragOrigin_.setY(at);
        } else {
            place(p1, g1.x(), g1.y(), size1 + d, g1.height());
            place(p2, g2.x() + d, g2.y(), size2 - d, g2.height());
            dragOrigin_.setX(at);
        }
    }
    busy_ = false;
}

bool Resizer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblResizer_) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() == Qt::LeftButton)
                dragOrigin_ = QPoint(PxToTwips(mouse->position().x()), PxToTwips(mouse->position().y()));
            // Presses and moves on the label are consumed whatever the button.
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            dragStep(QPoint(PxToTwips(mouse->position().x()), PxToTwips(mouse->position().y())), mouse->buttons());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void Resizer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layOut();
}

void Resizer::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    layOut();
}

void Resizer::applyFrame()
{
    // BorderStyle 0 means no frame; otherwise Appearance 1 gives a sunken panel and any other
    // value a plain box.
    if (borderStyle_ == 0)
        setFrameStyle(QFrame::NoFrame);
    else if (appearance_ == 1)
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::Box | QFrame::Plain);
}

void Resizer::setSeparatorSize(int value)
{
    // Values of 14 or less are ignored but still announced.
    if (value > 14) {
        separator_ = value;
        layOut();
    }
    emit propertyChanged(QStringLiteral("SeparatorSize"));
}

void Resizer::setOrientation(int value)
{
    orientation_ = value;
    emit propertyChanged(QStringLiteral("Orientation"));
    layOut();
}

void Resizer::setBorderStyle(int value)
{
    borderStyle_ = as16(value);
    applyFrame();
    emit propertyChanged(QStringLiteral("BorderStyle"));
}

void Resizer::setInvertControls(bool value)
{
    // minSize_ and shown_ stay by child, so the swap also swaps what MinControlSize1 and
    // Control1Visible report.
    invert_ = value;
    emit propertyChanged(QStringLiteral("InvertControls"));
    layOut();
}

void Resizer::setBackColoR(quint32 value)
{
    backColor_ = value;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(value));
    setPalette(pal);
    emit propertyChanged(QStringLiteral("BackColor"));
}

void Resizer::setAppearance(int value)
{
    appearance_ = as16(value);
    applyFrame();
    emit propertyChanged(QStringLiteral("Appearance"));
}

void Resizer::setEnabled(bool value)
{
    QFrame::setEnabled(value);
    emit propertyChanged(QStringLiteral("Enabled"));
}

QString Resizer::ControlName1() const
{
    // Names live in the pane widgets' objectName, not in carriedName_.
    QWidget *p = pane(1);
    return p ? p->objectName() : QString();
}

void Resizer::setControlName1(const QString &name)
{
    if (QWidget *p = pane(1))
        p->setObjectName(name);
    emit propertyChanged(QStringLiteral("ControlName1"));
}

QString Resizer::ControlName2() const
{
    QWidget *p = pane(2);
    return p ? p->objectName() : QString();
}

void Resizer::setControlName2(const QString &name)
{
    if (QWidget *p = pane(2))
        p->setObjectName(name);
    emit propertyChanged(QStringLiteral("ControlName2"));
}

void Resizer::setMinControlSize1(int value)
{
    // Values below 90 are ignored, and no relayout follows.
    if (value >= kDefaultMinSize)
        minSize_[paneChild(1)] = value;
    emit propertyChanged(QStringLiteral("MinControlSize1"));
}

void Resizer::setMinControlSize2(int value)
{
    if (value >= kDefaultMinSize)
        minSize_[paneChild(2)] = value;
    emit propertyChanged(QStringLiteral("MinControlSize2"));
}

void Resizer::setPaneVisible(int which, bool value, const QString &key, const QString &otherKey)
{
    shown_[paneChild(which)] = value;
    const int other = paneChild(which == 1 ? 2 : 1);
    // Hiding a pane while the other is hidden shows the other again, and that change is announced
    // first.
    if (!value && !shown_[other]) {
        shown_[other] = true; // one pane is always shown
        emit propertyChanged(otherKey);
    }
    layOut();
    emit propertyChanged(key);
}

void Resizer::setControl1Visible(bool value)
{
    setPaneVisible(1, value, QStringLiteral("Control1Visible"), QStringLiteral("Control2Visible"));
}

void Resizer::setControl2Visible(bool value)
{
    setPaneVisible(2, value, QStringLiteral("Control2Visible"), QStringLiteral("Control1Visible"));
}

int Resizer::Control1Size() const
{
    QWidget *p = pane(1);
    return p ? alongOf(p) : 0;
}

int Resizer::Control2Size() const
{
    QWidget *p = pane(2);
    return p ? alongOf(p) : 0;
}

void Resizer::setPaneSize(int which, int value)
{
    QWidget *p = pane(which);
    QWidget *other = pane(which == 1 ? 2 : 1);
    if (p) {
        const bool stacked = orientation_ == kStacked;
        const int outer = twips(stacked ? height() : width());
        const int min = minSize_[paneChild(which)];
        // The value is clamped to [min, outer - min]: outer 6000, min 90 and value 7000 give 5910,
        // and the other pane gets 90.
        int b = value < min ? min : (value <= outer - min ? value : outer - min);
        auto setAlong = [this, stacked](QWidget *w, int size) {
            const QRect g = geometryOf(w);
            if (stacked)
                place(w, g.x(), g.y(), g.width(), size);
            else
                place(w, g.x(), g.y(), size, g.height());
        };
        setAlong(p, b);
        // When pane 2 is set, pane 1 gets outer - b and layOut takes that as given, so pane 2 need
        // not end at exactly b.
        if (other)
            setAlong(other, outer - b);
        layOut();
    }
}

void Resizer::setControl1Size(int value)
{
    setPaneSize(1, value);
    emit propertyChanged(QStringLiteral("Control1Size"));
}

void Resizer::setControl2Size(int value)
{
    setPaneSize(2, value);
    emit propertyChanged(QStringLiteral("Control2Size"));
}

void Resizer::readProperties(const PropertyBag &bag)
{
    // Fields are set directly, without the setters' clamps, signals or layout; missing keys take
    // the defaults that writeProperties omits.
    separator_ = ReadProperty(bag, QStringLiteral("SeparatorSize"), int(kDefaultSeparator));
    orientation_ = ReadProperty(bag, QStringLiteral("Orientation"), int(kSideBySide));
    borderStyle_ = ReadProperty(bag, QStringLiteral("BorderStyle"), 1);
    invert_ = ReadProperty(bag, QStringLiteral("InvertControls"), false);
    backColor_ = ReadProperty(bag, QStringLiteral("BackColor"), kVbButtonFace);
    appearance_ = ReadProperty(bag, QStringLiteral("Appearance"), 1);
    QFrame::setEnabled(ReadProperty(bag, QStringLiteral("Enabled"), true));
    // Names and sizes are only kept for writeProperties; the panes are not renamed or resized.
    carriedName_[0] = ReadProperty(bag, QStringLiteral("ControlName1"), QString());
    carriedName_[1] = ReadProperty(bag, QStringLiteral("ControlName2"), QString());
    minSize_[0] = ReadProperty(bag, QStringLiteral("MinControlSize1"), int(kDefaultMinSize));
    minSize_[1] = ReadProperty(bag, QStringLiteral("MinControlSize2"), int(kDefaultMinSize));
    shown_[0] = ReadProperty(bag, QStringLiteral("Control1Visible"), true);
    shown_[1] = ReadProperty(bag, QStringLiteral("Control2Visible"), true);
    carriedSize_[0] = ReadProperty(bag, QStringLiteral("Control1Size"), 0);
    carriedSize_[1] = ReadProperty(bag, QStringLiteral("Control2Size"), 0);
    applyFrame();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(backColor_));
    setPalette(pal);
}

void Resizer::writeProperties(PropertyBag &bag) const
{
    // Values equal to their default are removed, so reading them back gives the same values.
    WriteProperty(bag, QStringLiteral("SeparatorSize"), separator_, int(kDefaultSeparator));
    WriteProperty(bag, QStringLiteral("Orientation"), orientation_, int(kSideBySide));
    WriteProperty(bag, QStringLiteral("BorderStyle"), borderStyle_, 1);
    WriteProperty(bag, QStringLiteral("InvertControls"), invert_, false);
    WriteProperty(bag, QStringLiteral("BackColor"), backColor_, kVbButtonFace);
    WriteProperty(bag, QStringLiteral("Appearance"), appearance_, 1);
    WriteProperty(bag, QStringLiteral("Enabled"), isEnabled(), true);
    WriteProperty(bag, QStringLiteral("ControlName1"), carriedName_[0], QString());
    WriteProperty(bag, QStringLiteral("ControlName2"), carriedName_[1], QString());
    WriteProperty(bag, QStringLiteral("MinControlSize1"), minSize_[0], int(kDefaultMinSize));
    WriteProperty(bag, QStringLiteral("MinControlSize2"), minSize_[1], int(kDefaultMinSize));
    WriteProperty(bag, QStringLiteral("Control1Visible"), shown_[0], true);
    WriteProperty(bag, QStringLiteral("Control2Visible"), shown_[1], true);
    WriteProperty(bag, QStringLiteral("Control1Size"), carriedSize_[0], 0);
    WriteProperty(bag, QStringLiteral("Control2Size"), carriedSize_[1], 0);
}

} // namespace velmora
