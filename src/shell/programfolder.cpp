/*
 * Locates the folders and files the program works with: the executable's folder, its logo picture,
 * its help document, and writable folders for user settings and new timetables. Each lookup falls
 * back to the next choice in turn when the first is missing or not writable.
 */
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
    // The pixmap stays null unless the read returns Ok; a file that loadFromData cannot decode
    // also leaves it null.
    if (ReadRegularFile(QDir(folder).filePath(QStringLiteral("logo.jpg")), kMaxLogoBytes, &data) == FileCheck::Ok)
        logo.loadFromData(data);
    return logo;
}

QString HelpDocument(const QString &folder)
{
    // help.doc is tried before help.html, and the first name that is a regular file wins.
    for (const char *name : {"help.doc", "help.html"}) {
        const QString path = QDir(folder).filePath(QLatin1String(name));
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString UserSetFolder()
{
    const QString program = ProgramFolder();
    if (QFileInfo(program).isWritable())
        return program;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The configuration folder is created so that a later write into it can succeed; the result of
    // mkpath is not checked.
    QDir().mkpath(config);
    return config;
}

QString NewTimetableFolder(const QString &programFolder)
{
    const auto writable = [](const QString &folder) {
        const QFileInfo info(folder);
        return !folder.isEmpty() && info.isDir() && info.isWritable();
    };
    if (writable(programFolder))
        return programFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (writable(documents))
        return documents;
    // The home folder is the last resort and is returned without a writability check.
    return QDir::homePath();
}

} // namespace velmora
