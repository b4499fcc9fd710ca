#include "platform/sheet/ziparchive.h"

#include <QFile>

#include <algorithm>

#include <unzip.h>

namespace velmora {

ZipArchive::~ZipArchive()
{
    if (zip_)
        unzClose(zip_);
}

QString ZipArchive::key(const QString &name)
{
    QString k = name.toLower();
    while (k.startsWith(u'/'))
        k.remove(0, 1);
    return k;
}

bool ZipArchive::open(const QString &path, QString *why)
{
    zip_ = unzOpen64(QFile::encodeName(path).constData());
    if (!zip_) {
        *why = QStringLiteral("不是完整的 ZIP 压缩文件");
        return false;
    }
    int count = 0;
    for (int rc = unzGoToFirstFile(zip_); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(zip_)) {
        if (rc != UNZ_OK) {
            *why = QStringLiteral("ZIP 目录已损坏");
            return false;
        }
        if (++count > MaxEntries) {
            *why = QStringLiteral("ZIP 文件的成员过多");
            return false;
        }
        unz_file_info64 info;
        char name[1024];
        if (unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            *why = QStringLiteral("ZIP 目录已损坏");
            return false;
        }
        // The parts of a workbook have short names; longer ones are of no interest.
        if (info.size_filename >= sizeof name)
            continue;
        unz64_file_pos pos;
        if (unzGetFilePos64(zip_, &pos) != UNZ_OK) {
            *why = QStringLiteral("ZIP 目录已损坏");
            return false;
        }
        QString k = key(QString::fromUtf8(name, int(info.size_filename)));
        if (!entries_.contains(k))
            entries_.insert(k, Position{pos.pos_in_zip_directory, pos.num_of_file});
    }
    return true;
}

bool ZipArchive::contains(const QString &name) const
{
    return entries_.contains(key(name));
}

bool ZipArchive::read(const QString &name, QByteArray *data, QString *why)
{
    data->clear();
    auto it = entries_.constFind(key(name));
    if (it == entries_.constEnd()) {
        *why = QStringLiteral("缺少 %1").arg(name);
        return false;
    }
    unz64_file_pos pos{it->headerOffset, it->entryIndex};
    unz_file_info64 info;
    if (unzGoToFilePos64(zip_, &pos) != UNZ_OK
        || unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        *why = QStringLiteral("%1 已损坏").arg(name);
        return false;
    }
    if (info.flag & 1) {
        *why = QStringLiteral("%1 已加密").arg(name);
        return false;
    }
    const qint64 limit = std::min(MaxMemberSize, MaxTotalSize - readSoFar_);
    if (qint64(info.uncompressed_size) > limit) {
        *why = QStringLiteral("%1 解压后过大").arg(name);
        return false;
    }
    if (unzOpenCurrentFile(zip_) != UNZ_OK) {
        *why = QStringLiteral("%1 无法解压").arg(name);
        return false;
    }
    data->reserve(qsizetype(info.uncompressed_size));
    char buffer[65536];
    bool ok = true;
    for (;;) {
        int n = unzReadCurrentFile(zip_, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            *why = QStringLiteral("%1 已损坏").arg(name);
            ok = false;
            break;
        }
        // The size in the directory may lie: the limit holds for what is really unpacked.
        if (data->size() + n > limit) {
            *why = QStringLiteral("%1 解压后过大").arg(name);
            ok = false;
            break;
        }
        data->append(buffer, n);
    }
    // Closing checks the CRC of a member read to its end.
    if (unzCloseCurrentFile(zip_) != UNZ_OK && ok) {
        *why = QStringLiteral("%1 校验失败，文件已损坏").arg(name);
        ok = false;
    }
    readSoFar_ += data->size();
    if (!ok)
        data->clear();
    return ok;
}

} // namespace velmora
