/*
 * Copies the base font, sets its size, bold and underline, and switches the family to SimSun only
 * where the font database lists it.
 */
#include "grid/songti.h"

#include <QFontDatabase>
#include <QStringList>

namespace velmora {

QFont SongTi(const QFont &base, qreal points, bool bold, bool underline)
{
    QFont f = base;
    const QStringList installed = QFontDatabase::families();
    // Tries the English name, then the Chinese one.
    for (const QString &family : {QStringLiteral("SimSun"), QStringLiteral("宋体")}) {
        if (installed.contains(family)) {
            f.setFamily(family);
            break;
        }
    }
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

} // namespace velmora
