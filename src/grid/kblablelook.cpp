/*
 * Paints the balloon label without a widget. PaintKBLable fills the back colour, paintStyle draws
 * the style's shape, and PlaceKBLable gives the caption rectangle and icon corner, which are then
 * drawn clipped. Colours are 0xBBGGRR integers converted through VbColor, and blends are computed
 * channel by channel with halves rounded to even. Lines follow the window-system rule that the end
 * point is left out, so drawRect with W - 1 and H - 1 outlines exactly the outermost pixels.
 * KBLableThemeColors and SetStyleColors supply the theme colours and style presets that the
 * widget's setters apply.
 */
#include "grid/kblablelook.h"

#include "platform/widgets/vbcolor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The title unit, the outer and the inner margin, in pixels.
constexpr int U = 3;
constexpr int M = 15;
constexpr int m = 6;

// The grip of style 4: nine dots, 4 pixels apart, 34 pixels in all.
constexpr int kGripDots = 9;
constexpr int kGripWidth = 34;

// Style 3's bands, as 0xBBGGRR: rows 1 to 11 at the top, the body from row 12, and rows H - 11 to
// H - 1 at the bottom.
struct HeaderBands {
    quint32 top[11];
    quint32 body;
    quint32 bottom[11];
};

// Used by style 3 under theme 0; kSilverBands serves every other theme.
constexpr HeaderBands kBlueBands = {
    {0xF1D4C9, 0xE5C8BD, 0xE8C0A1, 0xE0B898, 0xE3B48E, 0xE0B18B, 0xE9B47F, 0xCE9963, 0xDDA064, 0xE2A66A, 0xE6AC76},
    0xE2A66A,
    {0xE6AC76, 0xF1B681, 0xF3BD8A, 0xFCC592, 0xF8CE97, 0xFED59E, 0xF7DDA3, 0xFFE6AD, 0xE9E2C5, 0xE9E2C5, 0xE9E2C5},
};

constexpr HeaderBands kSilverBands = {
    {0xF5F4F6, 0xF3F2F4, 0xEEEEEE, 0xEBEBEB, 0xEBE8EA, 0xEBE8EA, 0xEAEAEA, 0xE1E1E1, 0xE5E2E3, 0xEAE7E8, 0xE8EBE9},
    0xEAE7E8,
    {0xE8EBE9, 0xEEF1EF, 0xF2F2F2, 0xF5F5F5, 0xFFFEFE, 0xFFFFFF, 0xFDFDFD, 0xFEFEFE, 0xFBFBFB, 0xFBFBFB, 0xFBFBFB},
};

// A coordinate with a fraction goes to the nearest whole pixel, halves to the even neighbour.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// half(7) = 4, because 3.5 rounds to 4, while half(5) = 2.
int half(int v) { return roundEven(v / 2.0); }

// Shift 0 reads the lowest byte and 16 the highest; rgbValue packs the bytes back in the same
// order.
int channel(quint32 colour, int shift) { return int((colour >> shift) & 0xFF); }

quint32 rgbValue(int r, int g, int b) { return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16); }

// Any value other than 0 or 1, such as 2 or -1, counts as centred.
bool centred(int alignment) { return alignment != 0 && alignment != 1; }

// The window system's one-pixel line: the end point is not painted. Every line of the label runs
// along a row or a column.
void drawLine(QPainter &p, int x1, int y1, int x2, int y2, quint32 colour)
{
    const QColor c = VbColor(colour);
    if (y1 == y2 && x1 != x2) {
        const int from = x1 < x2 ? x1 : x2 + 1;
        p.fillRect(QRect(from, y1, std::abs(x2 - x1), 1), c);
    } else if (x1 == x2 && y1 != y2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        p.fillRect(QRect(x1, from, 1, std::abs(y2 - y1)), c);
    }
}

// Each side ends where the next begins, so every corner is painted once. drawRect(x, y, 1, 1)
// fills a 2 x 2 block.
void drawRect(QPainter &p, int x, int y, int w, int h, quint32 colour)
{
    drawLine(p, x, y, x + w, y, colour);
    drawLine(p, x + w, y, x + w, y + h, colour);
    drawLine(p, x + w, y + h, x, y + h, colour);
    drawLine(p, x, y + h, x, y, colour);
}

void fillBox(QPainter &p, int x, int y, int w, int h, quint32 colour)
{
    if (w > 0 && h > 0)
        p.fillRect(QRect(x, y, w, h), VbColor(colour));
}

// Paints n + 1 rows, from top to top + n; row i gets step i of the blend, and x runs from x1 up to
// x2 exclusive.
void gradientLines(QPainter &p, quint32 a, quint32 b, int x1, int top, int x2, int n)
{
    for (int i = 0; i <= n; ++i)
        drawLine(p, x1, top + i, x2, top + i, GradientColor(a, b, n, i));
}

void gradientBox(QPainter &p, quint32 a, quint32 b, int l, int t, int r, int bottom, quint32 frame)
{
    // Every caller passes l = t = 0, so r and bottom act both as far edges and as sizes. For style
    // 1, bottom = H, so the last gradient row falls just below the surface.
    gradientLines(p, a, b, l, t, r, bottom);
    drawRect(p, l, t, r, bottom, frame);
}

// A W x H box outlined in the pen colour on its outermost pixels and filled inside; with round
// ends its corners keep what was there.
void box(QPainter &p, int W, int H, quint32 pen, quint32 fill, bool roundEnds)
{
    if (W <= 0 || H <= 0)
        return;
    if (roundEnds) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(VbColor(pen), 0));
        p.setBrush(VbColor(fill));
        // The radius is half the height, so the ends are semicircles. With antialiasing off and a
        // cosmetic pen, the rectangle W - 1 by H - 1 covers W x H pixels.
        p.drawRoundedRect(QRect(0, 0, W - 1, H - 1), H / 2.0, H / 2.0);
        p.restore();
        return;
    }
    fillBox(p, 0, 0, W, H, fill);
    drawRect(p, 0, 0, W - 1, H - 1, pen);
}

void drawGrip(QPainter &p, int W, quint32 light, quint32 dark, int barHeight)
{
    // Centres the 34-pixel grip. For W = 100 and a bar of 6, x0 = half(66) = 33 and y0 = 2, so the
    // dots start at x = 33, 37, up to 65.
    const int x0 = half(W - kGripWidth);
    const int y0 = half(barHeight - 2);
    for (int k = 0; k < kGripDots; ++k) {
        // The light dot sits one pixel right of and below the dark one, which is painted over it,
        // so only its lower-right edge shows.
        drawRect(p, x0 + 4 * k + 1, y0 + 1, 1, 1, light);
        drawRect(p, x0 + 4 * k, y0, 1, 1, dark);
    }
}

void paintLock(QPainter &p)
{
    constexpr quint32 red = 0x0000FF;
    // A fixed pixel pattern in the top-left corner; it does not scale with the label's size.
    constexpr int lines[][4] = {{4, 2, 5, 2}, {3, 3, 3, 8}, {6, 3, 6, 8}, {2, 5, 8, 5},
                                {2, 6, 8, 6}, {2, 7, 8, 7}, {2, 8, 8, 8}};
    for (const auto &l : lines)
        drawLine(p, l[0], l[1], l[2], l[3], red);
}

void paintHeaderBands(QPainter &p, const HeaderBands &bands, int W, int H)
{
    // Row 0 is never painted, so it keeps the back colour. For H = 20 the bottom band covers rows
    // 9 to 19, over-painting top rows 9 to 11.
    fillBox(p, 0, 12, W, H - 12, bands.body);
    for (int y = 1; y <= 11; ++y)
        drawLine(p, 0, y, W, y, bands.top[y - 1]);
    // The bottom band comes last: on a low label it covers the top band.
    for (int y = H - 11; y <= H - 1; ++y)
        drawLine(p, 0, y, W, y, bands.bottom[y - (H - 11)]);
}

void paintStyle(QPainter &p, const KBLableLook &look, int W, int H)
{
    switch (look.Style) {
    case 0: box(p, W, H, look.FrameColor, look.FillColor, false); break;
    case 1:
        // A gradient from the light colour at the top to the dark colour at the bottom, framed in
        // the theme's frame colour.
        gradientBox(p, look.current.light, look.current.dark, 0, 0, W - 1, H, look.current.frame);
        if (look.Lockkb != 0)
            paintLock(p);
        break;
    case 2: box(p, W, H, look.FrameColor, look.TextBoxColor, look.RoundedCornerTxtBox); break;
    case 3: paintHeaderBands(p, look.ThemeColor == 0 ? kBlueBands : kSilverBands, W, H); break;
    case 4:
        // The body is filled halfway between the theme's dark colour and white. A 6-row title bar,
        // running from white to dark, is framed in black and carries the grip.
        box(p, W, H, kVbBlack, MidColor(look.current.dark, kVbWhite), false);
        gradientBox(p, kVbWhite, look.current.dark, 0, 0, W - 1, 2 * U, kVbBlack);
        drawGrip(p, W, kVbWhite, MidColor(0, look.current.dark), 2 * U);
        break;
    default: break;
    }
}

} // namespace

// Theme 1 and every value not listed share the default colours, and theme 5 passes the custom
// colours straight through.
KBLableColors KBLableThemeColors(int theme, quint32 colorFrom, quint32 backColoR, quint32 frameColor)
{
    switch (theme) {
    case 0: return {0xE2A981, 0xFEECDD, 0x800000};
    case 2: return {0x8FC5B5, 0xE1F9F7, 0x385D3F};
    case 3: return {0xABC2C2, 0xF2F8F8, 0x739191};
    case 4: return {0x01ACD9, 0xA5EFFF, 0x1E5B75};
    case 5: return {colorFrom, backColoR, frameColor};
    default: return {0xB49799, 0xFBF4F4, 0x6F4B4B};
    }
}

void SetStyleColors(KBLableLook &look, quint32 containerBackColor)
{
    switch (look.Style) {
    case 0:
        look.ForeColor = 0xCF3603;
        look.FrameColor = 0xC3C3C3;
        look.TextBoxColor = 0xFFFFFF;
        look.Alignment = 0;
        look.FillColor = containerBackColor;
        break;
    case 1:
    case 4:
        look.ForeColor = 0;
        look.FrameColor = 0;
        look.TextBoxColor = 0xFFFFFF;
        look.Alignment = 2;
        look.ThemeColor = 0;
        // Theme 0 ignores the custom colours, so current gets theme 0's fixed values.
        look.current = KBLableThemeColors(0, look.ColorFrom, look.BackColoR, look.FrameColor);
        break;
    case 2:
        look.ForeColor = 0;
        look.FrameColor = 0x6A6A6A;
        look.TextBoxColor = 0xB0EFF0;
        look.Alignment = 2;
        look.RoundedCornerTxtBox = true;
        break;
    case 3:
        look.ForeColor = 0;
        look.FrameColor = 0;
        look.TextBoxColor = 0xB0EFF0;
        look.Alignment = 2;
        look.FillColor = 0xE0FFFF;
        break;
    default: break;
    }
}

quint32 MidColor(quint32 a, quint32 b)
{
    // Channels 255 and 0 give half(255) = 128, and 253 and 0 give half(253) = 126, because 126.5
    // rounds to even.
    auto mid = [&](int shift) { return half(channel(a, shift) + channel(b, shift)); };
    return rgbValue(mid(0), mid(8), mid(16));
}

quint32 GradientColor(quint32 a, quint32 b, int n, int i)
{
    auto at = [&](int shift) {
        const double from = channel(a, shift);
        // Without steps the line keeps the first colour.
        const double step = n == 0 ? 0.0 : (channel(b, shift) - from) / n;
        // For example, a channel from 0 to 255 with n = 4 and i = 1 gives step 63.75, which rounds
        // to 64. The clamp keeps values for i outside 0 to n within a byte.
        return std::clamp(roundEven(from + step * i), 0, 255);
    };
    return rgbValue(at(0), at(8), at(16));
}

// Style 0 with an empty caption leaves the text rectangle empty and the icon at y = 0.
KBLablePlacement PlaceKBLable(const KBLableLook &look, int W, int H)
{
    KBLablePlacement at;
    EdgeRect &t = at.text;
    const int size = look.IconSize;
    switch (look.Style) {
    case 0:
        // The caption keeps the margins whatever its alignment; the alignment places it inside.
        if (!look.Caption.isEmpty()) {
            t = {M + m, 0, W - M - m, H};
            at.iconY = half(H - size);
        }
        break;
    case 1:
        t = {m, 2, W - m, H};
        at.iconY = half(H + 2 * U - size);
        break;
    case 2:
        t = {roundEven(1.5 * m) + M, 0, W - M - roundEven(1.5 * m), H - 1};
        at.iconX = 2 * m;
        at.iconY = half(H - size);
        break;
    case 3:
        t = {m, 0, W - m, H - 1};
        at.iconY = half(H - size);
        break;
    case 4:
        t = {m, 2 * U + 2, W - m, H};
        at.iconY = half(H - size + 4 * U);
        break;
    default: break;
    }
    if (look.Picture.isNull())
        return at;

    // A worked case: style 3, W = 200, H = 30, size 16, left icon, centred caption. The text
    // rectangle {6, 0, 194, 29} becomes {28, 0, 172, 29}, trimmed equally on both sides so the
    // caption stays centred, and the icon goes to (6, 7).
    if (look.IconAlignment == 0) {
        t.left += m + size;
        if (centred(look.Alignment))
            t.right -= size + m;
        at.iconX = look.Style == 2 ? 2 * m + M : m;
    } else if (look.IconAlignment == 1) {
        t.right -= size + m;
        if (centred(look.Alignment))
            t.left += m + size;
        at.iconX = look.Style == 2 ? W - 2 * m - size - M : W - m - size;
    }
    // Keeps the icon below the title bar: y 8 in style 4, y 5 in style 1. In other styles an icon
    // taller than the label starts at y = 3.
    if (look.Style == 4)
        at.iconY = std::max(at.iconY, 2 * U + 2);
    else if (look.Style == 1)
        at.iconY = std::max(at.iconY, U + 2);
    else if (at.iconY < 0)
        at.iconY = m / 2;
    return at;
}

void PaintKBLable(QPainter &painter, const KBLableLook &look, int W, int H)
{
    painter.fillRect(QRect(0, 0, W, H), VbColor(look.BackColorOLD));
    paintStyle(painter, look, W, H);
    const KBLablePlacement at = PlaceKBLable(look, W, H);

    const EdgeRect &t = at.text;
    // The caption is drawn only into a rectangle with positive width and height, clipped to it on
    // a single line, so a long caption is cut off rather than wrapped.
    if (!look.Caption.isEmpty() && t.right > t.left && t.bottom > t.top) {
        Qt::Alignment flags = Qt::AlignVCenter;
        flags |= look.Alignment == 0 ? Qt::AlignLeft : look.Alignment == 1 ? Qt::AlignRight : Qt::AlignHCenter;
        const QRect r(t.left, t.top, t.right - t.left, t.bottom - t.top);
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
        painter.setFont(look.Font);
        painter.setPen(VbColor(look.ForeColor));
        painter.drawText(r, int(flags) | Qt::TextSingleLine, look.Caption);
        painter.restore();
    }
    // The picture is scaled into an IconSize square, whatever its own size.
    if (!look.Picture.isNull())
        painter.drawPixmap(QRect(at.iconX, at.iconY, look.IconSize, look.IconSize), look.Picture);
}

} // namespace velmora
