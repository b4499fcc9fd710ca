#include "platform/widgets/desktopopener.h"

#include <QMimeDatabase>
#include <QProcess>

namespace velmora {

namespace {

// A process that reads nothing and whose output goes nowhere, so that it never waits on a pipe.
void Silence(QProcess &process)
{
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

} // namespace

bool DesktopOpener::openDocument(const QString &path)
{
    if (commands_.open.isEmpty())
        return false;
    return hasDefaultProgram(path) ? startOpener(path) : runOpener(path);
}

bool DesktopOpener::hasDefaultProgram(const QString &path) const
{
    if (commands_.queryDefault.isEmpty())
        return false;
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(commands_.queryDefault.first(), commands_.queryDefault.mid(1) << type);
    if (!query.waitForFinished(commands_.waitMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

// The program that the desktop names is there: the opener need not be waited for.
bool DesktopOpener::startOpener(const QString &path) const
{
    QProcess opener;
    Silence(opener);
    opener.setProgram(commands_.open.first());
    opener.setArguments(commands_.open.mid(1) << path);
    return opener.startDetached();
}

bool DesktopOpener::runOpener(const QString &path) const
{
    auto *opener = new QProcess;
    Silence(*opener);
    opener->start(commands_.open.first(), commands_.open.mid(1) << path);
    if (!opener->waitForStarted(commands_.waitMs)) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(commands_.waitMs)) {
        const bool shown = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return shown;
    }
    // Still running: it shows the file. It is left to run; its process object goes when it ends and
    // is never destroyed before, since that would kill it.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}

} // namespace velmora
