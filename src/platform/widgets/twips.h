#pragma once

#include <QPointF>
#include <QRectF>

#include <cmath>

// Places and sizes of the drawn controls are kept in twips, as the layouts give them. This is the
// one place that turns them into pixels: 15 twips make one logical pixel (96 dpi), and Qt maps a
// logical pixel onto the screen's device pixels.

namespace velmora {

inline constexpr int kTwipsPerPixel = 15;

// A length in twips as whole logical pixels, for placing widgets.
inline int TwipsToPx(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// A position in logical pixels as twips, for mouse events.
inline int PxToTwips(double px)
{
    return static_cast<int>(std::lround(px * kTwipsPerPixel));
}

// Painting scale: every edge is snapped to a whole device pixel, so that lines and cell frames
// stay sharp at any device pixel ratio and neighbouring cells never overlap by a fraction.
class TwipScale {
public:
    explicit TwipScale(double devicePixelRatio = 1.0) : dpr_(devicePixelRatio > 0 ? devicePixelRatio : 1.0) {}

    double devicePixelRatio() const { return dpr_; }
    double x(int twips) const { return std::round(twips * dpr_ / kTwipsPerPixel) / dpr_; }
    QPointF point(int x, int y) const { return {this->x(x), this->x(y)}; }
    QRectF rect(int left, int top, int width, int height) const
    {
        const double l = x(left), t = x(top);
        return {l, t, x(left + width) - l, x(top + height) - t};
    }
    // One device pixel in logical units: the width of a hairline.
    double hairline() const { return 1.0 / dpr_; }

private:
    double dpr_;
};

} // namespace velmora
