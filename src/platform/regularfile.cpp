#include "platform/regularfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

void setWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

// Opens path for reading without blocking (a FIFO with no writer would wait for one) and checks
// what it is; -1 when it is not a regular file within the limit.
int openChecked(const QString &path, qint64 maxBytes, FileCheck *check, QString *why, qint64 *size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            *check = FileCheck::Missing;
            setWhy(why, QStringLiteral("文件不存在"));
        } else {
            *check = FileCheck::Unreadable;
            setWhy(why, ErrorText(error));
        }
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *check = FileCheck::Unreadable;
        setWhy(why, ErrorText(errno));
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *check = FileCheck::NotRegular;
        setWhy(why, S_ISDIR(st.st_mode) ? QStringLiteral("这是一个文件夹") : QStringLiteral("这不是一个普通文件"));
        ::close(fd);
        return -1;
    }
    if (st.st_size > maxBytes) {
        *check = FileCheck::TooLarge;
        setWhy(why, QStringLiteral("文件太大（%1，最多 %2）").arg(SizeText(st.st_size), SizeText(maxBytes)));
        ::close(fd);
        return -1;
    }
    *check = FileCheck::Ok;
    *size = st.st_size;
    return fd;
}

} // namespace

QString ErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("没有权限");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("磁盘已满");
    case EROFS: return QStringLiteral("文件系统是只读的");
    case ENAMETOOLONG: return QStringLiteral("文件名太长");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString SizeText(qint64 bytes)
{
    constexpr qint64 kMegabyte = qint64(1) << 20;
    // Rounded up, so that a size just past a limit never reads as the limit itself.
    if (bytes >= kMegabyte)
        return QStringLiteral("%1 MB").arg((bytes + kMegabyte - 1) / kMegabyte);
    return QStringLiteral("%1 字节").arg(bytes);
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileCheck RegularFile::open(const QString &path, qint64 maxBytes, QString *why)
{
    if (fd_ >= 0)
        ::close(fd_);
    size_ = 0;
    FileCheck check = FileCheck::Ok;
    fd_ = openChecked(path, maxBytes, &check, why, &size_);
    return check;
}

qint64 RegularFile::readAt(qint64 offset, char *data, qint64 n) const
{
    if (fd_ < 0 || offset < 0 || n < 0)
        return -1;
    n = std::min(n, std::max<qint64>(size_ - offset, 0));
    qint64 done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd_, data + done, size_t(n - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

bool RegularFile::readAll(QByteArray *data, QString *why) const
{
    data->clear();
    QByteArray bytes;
    bytes.resize(qsizetype(size_));
    // The file may change while it is read: never more than the size it had, and a file that grew
    // past the limit meanwhile is read only up to the size checked.
    const qint64 done = readAt(0, bytes.data(), size_);
    if (done < 0) {
        setWhy(why, ErrorText(errno));
        return false;
    }
    bytes.truncate(qsizetype(done));
    *data = std::move(bytes);
    return true;
}

FileCheck ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *data, QString *why)
{
    data->clear();
    RegularFile file;
    const FileCheck check = file.open(path, maxBytes, why);
    if (check != FileCheck::Ok)
        return check;
    return file.readAll(data, why) ? FileCheck::Ok : FileCheck::Unreadable;
}

} // namespace velmora
