#include "shell/programfolder.h"

#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QPixmap ProgramLogo(const QString &folder)
{
    // A picture of the program's window: a few hundred kilobytes at most.
    constexpr qint64 kMaxLogoBytes = qint64(16) << 20;
    QByteArray data;
    QPixmap logo;
    if (ReadRegularFile(QDir(folder).filePath(QStringLiteral("logo.jpg")), kMaxLogoBytes, &data) == FileCheck::Ok)
        logo.loadFromData(data);
    return logo;
}

QString UserSetFolder()
{
    const QString program = ProgramFolder();
    if (QFileInfo(program).isWritable())
        return program;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return config;
}

} // namespace velmora
