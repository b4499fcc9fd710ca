/*
 * The widget side of the balloon label keeps a KBLableLook, loads and saves it through a property
 * bag, and turns most setters into three steps: store the value, emit propertyChanged, repaint.
 * DrawLable paints the whole look into an offscreen image through PaintKBLable, and paintEvent
 * only copies that image, so what shows changes only when DrawLable runs: on a setter,
 * readProperties or a resize. The defaults for the back colour and font are asked of the parent
 * widget at each call, not cached. Mouse events leave as signals with positions in twips.
 */
#include "grid/kblable.h"

#include "grid/vbmouse.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {

// Store defaults that are fixed values; the others come from the container.
constexpr int kDefaultAlignment = 2;
constexpr int kDefaultStyle = 1;
constexpr quint32 kDefaultTextBoxColor = 0xFFFFFF;
constexpr int kDefaultIconSize = 16;
constexpr quint32 kDefaultColorFrom = 0x9E9EFF;
constexpr quint32 kDefaultBackColoR = 0xF0F0FF;

// Turns a setting name into the QString used both as the bag key and as the propertyChanged
// argument.
QString key(const char *name) { return QString::fromLatin1(name); }

} // namespace

KBLable::KBLable(QWidget *parent) : QWidget(parent)
{
    // The surface image covers the whole label.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Alignment, Font, Picture, IconSize, ColorFrom, BackColoR and current keep the values KBLableLook
// starts with, and nothing is drawn here.
void KBLable::InitProperties()
{
    look_.Caption = objectName();
    // FillColor copies BackColorOLD, so both start as the container's colour.
    look_.BackColorOLD = containerBackColor();
    look_.FillColor = look_.BackColorOLD;
    look_.RoundedCornerTxtBox = false;
    look_.Style = kDefaultStyle;
    look_.ThemeColor = 0;
    look_.ForeColor = 0;
    look_.FrameColor = 0;
    look_.TextBoxColor = kDefaultTextBoxColor;
}

void KBLable::readProperties(const PropertyBag &bag)
{
    const quint32 back = containerBackColor();
    look_.FrameColor = ReadProperty<quint32>(bag, key("FrameColor"), 0);
    look_.BackColorOLD = ReadProperty(bag, key("BackColorOLD"), back);
    look_.FillColor = ReadProperty(bag, key("FillColor"), back);
    look_.TextBoxColor = ReadProperty(bag, key("TextBoxColor"), kDefaultTextBoxColor);
    look_.Style = ReadProperty(bag, key("Style"), kDefaultStyle);
    look_.RoundedCornerTxtBox = ReadProperty(bag, key("RoundedCornerTxtBox"), false);
    look_.Caption = ReadProperty(bag, key("Caption"), objectName());
    look_.ForeColor = ReadProperty<quint32>(bag, key("ForeColor"), 0);
    look_.Alignment = ReadProperty(bag, key("Alignment"), kDefaultAlignment);
    look_.IconAlignment = ReadProperty(bag, key("IconAlignment"), 0);
    look_.Font = ReadProperty(bag, key("Font"), containerFont());
    look_.Picture = ReadProperty(bag, key("Picture"), QPixmap());
    look_.IconSize = ReadProperty(bag, key("IconSize"), kDefaultIconSize);
    look_.ThemeColor = ReadProperty(bag, key("ThemeColor"), 0);
    look_.ColorFrom = ReadProperty(bag, key("ColorFrom"), kDefaultColorFrom);
    look_.BackColoR = ReadProperty(bag, key("BackColoR"), kDefaultBackColoR);
    CopyFont(look_.Font);
    // current is not stored in the bag, so it is rebuilt here. This must come after ColorFrom,
    // BackColoR and FrameColor are read, because theme 5 copies those three.
    look_.current = KBLableThemeColors(look_.ThemeColor, look_.ColorFrom, look_.BackColoR, look_.FrameColor);
    DrawLable();
}

void KBLable::writeProperties(PropertyBag &bag) const
{
    const quint32 back = containerBackColor();
    WriteProperty<quint32>(bag, key("FrameColor"), look_.FrameColor, 0);
    WriteProperty(bag, key("BackColorOLD"), look_.BackColorOLD, back);
    WriteProperty(bag, key("FillColor"), look_.FillColor, back);
    WriteProperty(bag, key("TextBoxColor"), look_.TextBoxColor, kDefaultTextBoxColor);
    WriteProperty(bag, key("Style"), look_.Style, kDefaultStyle);
    WriteProperty(bag, key("RoundedCornerTxtBox"), look_.RoundedCornerTxtBox, false);
    WriteProperty(bag, key("Caption"), look_.Caption, objectName());
    WriteProperty<quint32>(bag, key("ForeColor"), look_.ForeColor, 0);
    WriteProperty(bag, key("Alignment"), look_.Alignment, kDefaultAlignment);
    WriteProperty(bag, key("IconAlignment"), look_.IconAlignment, 0);
    WriteProperty(bag, key("Font"), look_.Font, containerFont());
    // Picture has no default to compare against: a null pixmap removes the key and any other
    // pixmap is stored.
    if (look_.Picture.isNull())
        bag.remove(key("Picture"));
    else
        bag.insert(key("Picture"), look_.Picture);
    WriteProperty(bag, key("IconSize"), look_.IconSize, kDefaultIconSize);
    WriteProperty(bag, key("ThemeColor"), look_.ThemeColor, 0);
    WriteProperty(bag, key("ColorFrom"), look_.ColorFrom, kDefaultColorFrom);
    WriteProperty(bag, key("BackColoR"), look_.BackColoR, kDefaultBackColoR);
}

void KBLable::changed(const char *name) { emit propertyChanged(key(name)); }

// Most settings: store, tell the container, repaint.
template <typename T>
void KBLable::assign(T &field, const T &value, const char *name)
{
    field = value;
    changed(name);
    DrawLable();
}

// Under theme 5 the frame colour is also the live theme frame, so current.frame is patched in
// place. Under the fixed themes only styles 0 and 2 paint with FrameColor.
void KBLable::setFrameColor(quint32 value)
{
    look_.FrameColor = value;
    if (look_.ThemeColor == 5)
        look_.current.frame = value;
    changed("FrameColor");
    DrawLable();
}

void KBLable::setFillColor(quint32 value) { assign(look_.FillColor, value, "FillColor"); }

void KBLable::setRoundedCornerTxtBox(bool value) { assign(look_.RoundedCornerTxtBox, value, "RoundedCornerTxtBox"); }

// Repaints without emitting propertyChanged.
void KBLable::setCaption(const QString &value)
{
    look_.Caption = value;
    DrawLable();
}

void KBLable::setAlignment(int value) { assign(look_.Alignment, value, "Alignment"); }

// Style is stored before SetStyleColors, which switches on it. The preset then overwrites colours
// and alignment without a propertyChanged for each; setStyle(1), for example, also resets the
// theme to 0.
void KBLable::setStyle(int value)
{
    look_.Style = value;
    changed("Style");
    SetStyleColors(look_, containerBackColor());
    DrawLable();
}

void KBLable::setForeColor(quint32 value) { assign(look_.ForeColor, value, "ForeColor"); }

void KBLable::setTextBoxColor(quint32 value) { assign(look_.TextBoxColor, value, "TextBoxColor"); }

void KBLable::setBackColorOLD(quint32 value) { assign(look_.BackColorOLD, value, "BackColorOLD"); }

// Only bold, italic, family and size are merged in; other attributes such as underline keep their
// earlier values.
void KBLable::setFont(const QFont &value)
{
    CopyFont(value);
    changed("Font");
    DrawLable();
}

void KBLable::setPicture(const QPixmap &value) { assign(look_.Picture, value, "Picture"); }

void KBLable::setIconSize(int value) { assign(look_.IconSize, value, "IconSize"); }

void KBLable::setIconAlignment(int value) { assign(look_.IconAlignment, value, "IconAlignment"); }

// Assigning the current theme returns at once, with no repaint and no notice.
void KBLable::setThemeColor(int value)
{
    if (value == look_.ThemeColor)
        return;
    look_.ThemeColor = value;
    look_.current = KBLableThemeColors(value, look_.ColorFrom, look_.BackColoR, look_.FrameColor);
    DrawLable();
    changed("ThemeColor");
}

// Patches current.dark whatever the theme, so under theme 0 the gradient's dark end becomes this
// value until a different theme is assigned or readProperties rebuilds current.
void KBLable::setColorFrom(quint32 value)
{
    look_.ColorFrom = value;
    changed("ColorFrom");
    look_.current.dark = value;
    DrawLable();
}

// Like setColorFrom, but for the light end, current.light.
void KBLable::setBackColoR(quint32 value)
{
    look_.BackColoR = value;
    changed("BackColoR");
    look_.current.light = value;
    DrawLable();
}

// Style 1 draws the lock whenever this is non-zero; no propertyChanged is emitted.
void KBLable::setLockkb(int value)
{
    look_.Lockkb = value;
    DrawLable();
}

// Bold, italic, name and size come from the given font; the rest of the label's font stays.
void KBLable::CopyFont(const QFont &font)
{
    QFont own = look_.Font;
    own.setBold(font.bold());
    own.setItalic(font.italic());
    // A font with no family list falls back to its single family name.
    own.setFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    // A pixel-sized font reports no positive point size, so its pixel size is copied instead; if
    // neither is positive, the old size stays.
    if (font.pointSizeF() > 0)
        own.setPointSizeF(font.pointSizeF());
    else if (font.pixelSize() > 0)
        own.setPixelSize(font.pixelSize());
    look_.Font = own;
}

// The parent's background colour turned into a window-system colour value, or kVbButtonFace when
// there is no parent.
quint32 KBLable::containerBackColor() const
{
    if (const QWidget *container = parentWidget())
        return VbValue(container->palette().color(container->backgroundRole()));
    return kVbButtonFace;
}

QFont KBLable::containerFont() const
{
    if (const QWidget *container = parentWidget())
        return container->font();
    return QApplication::font();
}

void KBLable::DrawLable()
{
    const double dpr = devicePixelRatioF();
    // The image is sized in device pixels and tagged with the ratio, so drawing still uses the
    // widget's logical coordinates.
    QImage image(size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    // Fonts measure in the widget's resolution, not the image's default one.
    image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    // A widget with zero width or height gives a null image; surface_ then becomes null and
    // paintEvent fills with BackColorOLD instead.
    if (!image.isNull()) {
        QPainter painter(&image);
        PaintKBLable(painter, look_, width(), height());
    }
    surface_ = image;
    // Counted even when the image is null.
    ++repaints_;
    update();
}

void KBLable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (surface_.isNull())
        painter.fillRect(rect(), VbColor(look_.BackColorOLD));
    else
        painter.drawImage(0, 0, surface_);
}

void KBLable::resizeEvent(QResizeEvent *) { DrawLable(); }

// The mouse handlers accept their events, so a press on the label never reaches the container's
// own handlers: the container hears of it through the label's events.
void KBLable::mousePressEvent(QMouseEvent *event)
{
    // Press and release pass the single button that changed; mouseMoveEvent passes buttons(),
    // every button held. Logical pixel positions are multiplied by kTwipsPerPixel.
    emit MouseDown(int(event->button()), VbShiftMask(event->modifiers()), event->position().x() * kTwipsPerPixel,
                   event->position().y() * kTwipsPerPixel);
}

void KBLable::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove(int(event->buttons()), VbShiftMask(event->modifiers()), event->position().x() * kTwipsPerPixel,
                   event->position().y() * kTwipsPerPixel);
}

void KBLable::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(int(event->button()), VbShiftMask(event->modifiers()), event->position().x() * kTwipsPerPixel,
                 event->position().y() * kTwipsPerPixel);
}

} // namespace velmora
