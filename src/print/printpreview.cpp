/*
 * Finds or makes the folder for printed sheets, picks a fresh file name in it, writes the workbook
 * there and asks the desktop to open it. Any failure is reported to the user. The folder comes
 * from a process-wide override when one is set, and otherwise from the user's cache folder.
 */
#include "print/printpreview.h"

#include "platform/services.h"
#include "platform/sheet/workbookwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

QString &FolderOverride()
{
    static QString folder;
    return folder;
}

QString DefaultPrintFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("Velmora/print"));
}

// A name no earlier print has taken, so that a sheet still open in the spreadsheet program is
// never written over.
QString NewSheetFile(const QString &folder)
{
    const QString stem = QStringLiteral("课表-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir dir(folder);
    QString path = dir.filePath(stem + QStringLiteral(".xlsx"));
    // The stem has one-second resolution, so prints within the same second become stem-2, stem-3
    // and so on. A dangling symbolic link, which QFileInfo::exists reports as missing, is treated
    // as taken too.
    for (int i = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++i)
        path = dir.filePath(QStringLiteral("%1-%2.xlsx").arg(stem).arg(i));
    return path;
}

} // namespace

void setPrintFolder(const QString &folder) { FolderOverride() = folder; }

QString PrintFolder(QString *error)
{
    const QString folder = FolderOverride().isEmpty() ? DefaultPrintFolder() : FolderOverride();
    const QFileInfo info(folder);
    if (!info.isDir()) {
        // A file standing where the folder should be counts as a failure rather than being
        // replaced.
        if (info.exists() || !QDir().mkpath(folder)) {
            if (error)
                *error = QStringLiteral("无法创建文件夹 %1").arg(QDir::toNativeSeparators(folder));
            return QString();
        }
        // Only a folder made here is restricted to its owner; an existing folder keeps its
        // permissions.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}

QString ShowPrintPreview(const Workbook &book)
{
    QString why;
    const QString folder = PrintFolder(&why);
    QString path;
    if (!folder.isEmpty()) {
        path = NewSheetFile(folder);
        if (!WriteWorkbook(book, path, &why))
            path.clear();
    }
    const bool opened = !path.isEmpty() && documentOpener().openDocument(path);
    // The progress window ends on every path, before any message is shown.
    printProgress().end();
    if (path.isEmpty())
        prompter().showMessage(QStringLiteral("无法生成打印用的课表文件。\n") + why);
    else if (!opened)
        prompter().showMessage(QStringLiteral("课表已写入文件 %1，但无法用电子表格程序打开它。\n请另行打开该文件进行打印。")
                                   .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    return path;
}

} // namespace velmora
