/*
 * Converts between 0xBBGGRR colour values and QColor; values with the top bit set name palette
 * colours instead.
 */
#include "platform/widgets/vbcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace velmora {

QColor VbColor(quint32 value)
{
    // The low byte is red, so 0x0000FF gives red 255, green 0 and blue 0.
    if (value < 0x80000000u)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    const QPalette palette = QGuiApplication::palette();
    // Only the low 24 bits choose the palette role; any other value gives white.
    switch (value & 0xFFFFFFu) {
    case 0x05: return palette.color(QPalette::Base);       // window background
    case 0x08: return palette.color(QPalette::Text);       // window text
    case 0x0F: return palette.color(QPalette::Button);     // button face
    case 0x12: return palette.color(QPalette::ButtonText); // button text
    default: return Qt::white;
    }
}

quint32 VbValue(const QColor &colour)
{
    // Alpha is dropped.
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

} // namespace velmora
