#pragma once

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmora::test {

// Saves what the widget shows as NAME.png in the working folder (the build's test folder under
// ctest), drawn in the Chinese font the program uses where the machine has it.
inline void SaveScreenshot(QWidget &w, const QString &name)
{
    const QFont before = QApplication::font();
    const QString family = QStringLiteral("Noto Sans CJK SC");
    if (QFontDatabase::families().contains(family))
        QApplication::setFont(QFont(family, 10));
    w.show();
    QApplication::processEvents();
    const QString path = QDir::current().absoluteFilePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
    QApplication::setFont(before);
}

} // namespace velmora::test
