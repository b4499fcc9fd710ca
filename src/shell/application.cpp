/*
 * Sets up the application for a Chinese user interface and draws its window icon. SetUpChineseUi
 * sets the default locale, installs Qt's own Chinese translations when they load, and picks a
 * Simplified Chinese font family when it is installed. ApplicationIcon paints a small timetable at
 * three pixel sizes into one icon.
 */
#include "shell/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QTranslator>

namespace velmora {

void SetUpChineseUi(QApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // The translator is parented to the application, so it lives as long as the application; it is
    // installed only when the translation file loads.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // Without an explicit family Qt may pick a font with Japanese glyph forms for Chinese text.
    const QString family = QStringLiteral("Noto Sans CJK SC");
    if (QFontDatabase::families().contains(family)) {
        QFont font(family);
        // pointSize() is -1 when the font is sized in pixels, hence the fallback to 10 points.
        font.setPointSize(app.font().pointSize() > 0 ? app.font().pointSize() : 10);
        QApplication::setFont(font);
    }
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The drawing is designed on a 16-unit square, and u scales it to each pixmap size.
        const qreal u = size / 16.0;
        p.setPen(QPen(QColor(30, 70, 130), u));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1.5 * u, 1.5 * u, 13 * u, 13 * u), 2 * u, 2 * u);
        p.fillRect(QRectF(2 * u, 2 * u, 12 * u, 3 * u), QColor(40, 110, 190));
        p.setPen(QPen(QColor(140, 170, 210), u * 0.6));
        for (int i = 1; i < 4; ++i) {
            p.drawLine(QPointF((2 + 3 * i) * u, 5 * u), QPointF((2 + 3 * i) * u, 14 * u));
            p.drawLine(QPointF(2 * u, (5 + 2.25 * i) * u), QPointF(14 * u, (5 + 2.25 * i) * u));
        }
        p.fillRect(QRectF(5.3 * u, 7.5 * u, 2.4 * u, 1.9 * u), QColor(230, 80, 60));
        p.fillRect(QRectF(8.3 * u, 11.9 * u, 2.4 * u, 1.9 * u), QColor(60, 170, 90));
        // The painter must end before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace velmora
