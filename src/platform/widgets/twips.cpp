/*
 * Turns twips into pixels at the primary screen's logical horizontal DPI, or 96 without a screen,
 * with 1440 twips per inch.
 */
#include "platform/widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace velmora {

int TwipsToPixels(int twips)
{
    qreal dpi = 96.0;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInchX();
    return qRound(twips * dpi / 1440.0);
}

} // namespace velmora
