#include "shell/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

void SetUpChineseUi(QApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // Without an explicit family Qt may pick a font with Japanese glyph forms for Chinese text.
    const QString family = QStringLiteral("Noto Sans CJK SC");
    if (QFontDatabase::families().contains(family)) {
        QFont font(family);
        font.setPointSize(app.font().pointSize() > 0 ? app.font().pointSize() : 10);
        QApplication::setFont(font);
    }
}

} // namespace velmora
