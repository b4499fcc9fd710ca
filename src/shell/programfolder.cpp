#include "shell/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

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
