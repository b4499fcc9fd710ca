/*
 * Draws a head-and-shoulders figure whose colours follow the sex code, on a transparent square
 * pixmap. Every shape is laid out on a 40 × 40 grid that is scaled to the requested size.
 */
#include "pickers/teacherpicture.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

QPixmap TeacherPicture(int sex, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // With size 20 every coordinate is halved, so the face centre (20, 14) lands at (10, 7).
    p.scale(size / 40.0, size / 40.0);

    const QColor body = sex == 1 ? QColor(50, 110, 200) : sex == 2 ? QColor(210, 80, 120) : QColor(150, 150, 150);
    const QColor face(250, 225, 195);

    QPainterPath shoulders;
    shoulders.moveTo(6, 38);
    shoulders.cubicTo(6, 27, 12, 23, 20, 23);
    shoulders.cubicTo(28, 23, 34, 27, 34, 38);
    shoulders.closeSubpath();
    p.setPen(QPen(body.darker(130), 1.2));
    p.setBrush(body);
    p.drawPath(shoulders);

    if (sex == 2) {
        // Long hair behind the face.
        p.setBrush(QColor(90, 60, 40));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(11, 6, 18, 20), 8, 8);
    }
    p.setPen(QPen(QColor(160, 120, 90), 1));
    p.setBrush(face);
    p.drawEllipse(QPointF(20, 14), 7.5, 8.5);
    // Codes other than 2 get short hair drawn over the top of the face: dark brown for 1, grey for
    // anything else.
    if (sex != 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(sex == 1 ? QColor(60, 45, 35) : QColor(110, 110, 110));
        QPainterPath hair;
        hair.moveTo(12.5, 13);
        hair.cubicTo(12, 5, 28, 5, 27.5, 13);
        hair.cubicTo(24, 9, 16, 9, 12.5, 13);
        p.drawPath(hair);
    }
    return pixmap;
}

} // namespace velmora
