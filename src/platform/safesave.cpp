#include "platform/safesave.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Links followed before the target counts as a loop, as the kernel does.
constexpr int kMaxLinkDepth = 40;
// Attempts at a free temporary name before giving up.
constexpr int kTemporaryAttempts = 16;

bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// The path that a chain of links ends at; the path itself when it is no link or names nothing.
bool resolveLinks(const QString &path, QString *target, QString *why)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat st {};
        if (::lstat(encoded(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = current;
            return true;
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(encoded(current).constData(), link.data(), size_t(link.size()));
        if (n < 0 || n >= link.size())
            return fail(why, QStringLiteral("无法读出链接“%1”").arg(QDir::toNativeSeparators(current)));
        link.truncate(qsizetype(n));
        const QString next = QFile::decodeName(link);
        current = QDir::cleanPath(QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + u'/' + next);
    }
    return fail(why, QStringLiteral("链接的层数太多"));
}

// The longest file name the folder's file system takes.
qsizetype nameMax(const QString &folder)
{
    const long n = ::pathconf(encoded(folder).constData(), _PC_NAME_MAX);
    return n > 0 ? qsizetype(n) : qsizetype(NAME_MAX);
}

// ".<name>.<8 hex digits>.tmp", the name cut short at a character so that the whole fits.
QString temporaryName(const QString &fileName, qsizetype limit)
{
    const QString suffix =
        QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const qsizetype room = limit - 1 - encoded(suffix).size();
    QString name = fileName;
    while (!name.isEmpty() && encoded(name).size() > room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return u'.' + name + suffix;
}

// A new, empty file beside the target; "" when none can be made.
QString reserveTemporary(const QString &folder, const QString &fileName, QString *why)
{
    const qsizetype limit = nameMax(folder);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        const QString path = folder + u'/' + temporaryName(fileName, limit);
        const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (const int error = errno; error != EEXIST) {
            fail(why, QStringLiteral("无法在文件夹“%1”中写入文件：%2")
                          .arg(QDir::toNativeSeparators(folder), ErrorText(error)));
            return {};
        }
    }
    fail(why, QStringLiteral("无法在文件夹“%1”中建立临时文件").arg(QDir::toNativeSeparators(folder)));
    return {};
}

bool syncPath(const QString &path, int flags)
{
    const int fd = ::open(encoded(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A file system that cannot sync (EINVAL) still holds the data.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

} // namespace

bool SaveReplacing(const QString &path, const FileProducer &produce, QString *why)
{
    QString target;
    if (!resolveLinks(path, &target, why))
        return false;
    const QFileInfo info(target);
    const QString folder = info.absolutePath();

    struct stat st {};
    const bool exists = ::stat(encoded(target).constData(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return fail(why, QStringLiteral("这是一个文件夹"));
        if (!S_ISREG(st.st_mode))
            return fail(why, QStringLiteral("这不是一个普通文件"));
        // Write-protected also when nobody may write it, which the superuser's access() ignores.
        if ((st.st_mode & 0222) == 0 || ::access(encoded(target).constData(), W_OK) != 0)
            return fail(why, QStringLiteral("文件是只读的"));
    } else if (!QFileInfo(folder).isDir()) {
        return fail(why, QStringLiteral("文件夹“%1”不存在").arg(QDir::toNativeSeparators(folder)));
    }

    const QString temporary = reserveTemporary(folder, info.fileName(), why);
    if (temporary.isEmpty())
        return false;
    auto discard = [&] {
        ::unlink(encoded(temporary).constData());
        return false;
    };
    // A producer may always tell why it failed, whether or not the caller asks.
    QString reason;
    bool produced = false;
    try {
        produced = produce(temporary, &reason);
    } catch (...) {
        discard();
        throw;
    }
    if (!produced) {
        fail(why, reason);
        return discard();
    }
    if (!syncPath(temporary, O_RDONLY)) {
        fail(why, QStringLiteral("写入磁盘失败"));
        return discard();
    }
    if (exists)
        ::chmod(encoded(temporary).constData(), st.st_mode & 0777);
    // rename() replaces the old file in one step: a reader sees either the old file or the new one.
    if (::rename(encoded(temporary).constData(), encoded(target).constData()) != 0) {
        const int error = errno;
        discard();
        return fail(why, ErrorText(error));
    }
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    return true;
}

} // namespace velmora
