#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

class QPainter;

// What the balloon label paints, without a widget: its settings, the colours of its themes, the
// presets of its drawing styles, where its caption and icon go, and the painting itself. All
// coordinates are pixels of the label's surface; W and H are its width and height.

namespace velmora {

// The dark (bottom of a gradient), light (top of a gradient) and frame colours that styles 1 and 4
// paint with, as 0xBBGGRR values.
struct KBLableColors {
    quint32 dark = 0;
    quint32 light = 0;
    quint32 frame = 0;
    bool operator==(const KBLableColors &) const = default;
};

// The colours of theme 0 to 5; theme 5 takes the custom colours, any value not listed is theme 1.
KBLableColors KBLableThemeColors(int theme, quint32 colorFrom, quint32 backColoR, quint32 frameColor);

// Everything the repaint reads: the label's properties and its current theme colours. A new
// label starts with these values; its host then gives it its settings (KBLable).
struct KBLableLook {
    quint32 FrameColor = 0;
    quint32 FillColor = 0;
    bool RoundedCornerTxtBox = false;
    QString Caption;
    int Alignment = 2; // 0 left, 1 right, anything else centred
    int Style = 0;     // 0 plain box, 1 gradient box, 2 text box, 3 header bands, 4 window with a title bar
    quint32 ForeColor = 0;
    quint32 TextBoxColor = 0;
    quint32 BackColorOLD = 0;
    QFont Font;
    QPixmap Picture;
    int IconSize = 16;
    int IconAlignment = 0; // 0 left of the caption, 1 right of it
    int ThemeColor = 0;
    quint32 ColorFrom = 0;
    quint32 BackColoR = 0;
    int Lockkb = 0;
    KBLableColors current = KBLableThemeColors(0, 0, 0, 0);
};

// The preset that assigning a style applies: caption colour, frame and box colours, alignment and,
// for styles 1 and 4, theme 0. Any other style changes nothing.
void SetStyleColors(KBLableLook &look, quint32 containerBackColor);

// The colour halfway between two colours, channel by channel, halves rounded to even.
quint32 MidColor(quint32 a, quint32 b);

// Line i of n + 1 lines interpolated from colour a to colour b, channel by channel.
quint32 GradientColor(quint32 a, quint32 b, int n, int i);

// The colour of pixel row y of a style-3 label of height h: the blue table under theme 0, the
// silver one under every other theme. Row 0 is not painted (-1).
qint64 HeaderBandColor(bool blue, int y, int h);

// A rectangle as the window system keeps it: edges, right and bottom exclusive; it may be empty or
// inverted, and then nothing is drawn into it.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const EdgeRect &) const = default;
};

// Where the repaint puts the caption (its text rectangle) and the icon (its top-left corner).
struct KBLablePlacement {
    EdgeRect text;
    int iconX = 0;
    int iconY = 0;
    bool operator==(const KBLablePlacement &) const = default;
};

KBLablePlacement PlaceKBLable(const KBLableLook &look, int W, int H);

// The complete repaint of a W x H surface (DrawLable).
void PaintKBLable(QPainter &painter, const KBLableLook &look, int W, int H);

} // namespace velmora
