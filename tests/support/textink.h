#pragma once

#include "platform/widgets/twips.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>

namespace velmora::test {

// The metrics of the program's font at the grids' 9 points; none when the font is not installed.
inline std::optional<QFontMetricsF> GridFontMetrics()
{
    const QString family = QStringLiteral("Noto Sans CJK SC");
    if (!QFontDatabase::families().contains(family))
        return std::nullopt;
    return QFontMetricsF(QFont(family, 9));
}

// Where a one-line text drawn in a box (twips) with the alignment puts its ink, in twips: at the
// top of the box unless centred vertically; left, right or centred across it.
inline QRectF InkOf(const QFontMetricsF &metrics, const QString &text, const QRect &box, Qt::Alignment align)
{
    const double width = metrics.horizontalAdvance(text) * kTwipsPerPixel;
    double left = box.left();
    if (align & Qt::AlignRight)
        left = box.right() + 1 - width;
    else if (align & Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2;
    double top = box.top();
    if (align & Qt::AlignVCenter)
        top = box.top() + (box.height() - metrics.height() * kTwipsPerPixel) / 2;
    const QRectF tight = metrics.tightBoundingRect(text);
    return {left + tight.left() * kTwipsPerPixel, top + (metrics.ascent() + tight.top()) * kTwipsPerPixel,
            tight.width() * kTwipsPerPixel, tight.height() * kTwipsPerPixel};
}

// How far a point lies below the line through the two ends of a segment, in twips; negative above.
inline double Below(QPointF p, const QLineF &line)
{
    return p.y() - (line.y1() + (p.x() - line.x1()) * line.dy() / line.dx());
}

} // namespace velmora::test
