/*
 * Opens a ZIP archive through minizip's unzip with file functions that read from an already open
 * RegularFile through ZipStream, which holds the read position and a failure flag. open walks the
 * central directory once and maps each member name, lowercased and stripped of leading slashes, to
 * its directory position; on duplicate names the first one is kept. contains and read look names
 * up in that map, so open must succeed first. read unpacks one member under a per-member limit and
 * a running total over all reads. The RegularFile must outlive the archive, since the stream keeps
 * only a pointer to it.
 */
#include "platform/sheet/ziparchive.h"

#include "platform/regularfile.h"

#include <algorithm>

#include <unzip.h>

namespace velmora {

// Where the ZIP reader stands in the file it reads.
struct ZipStream {
    // Not owned.
    const RegularFile *file;
    qint64 position = 0;
    // Set when readAt fails; errorStream reports it to minizip, so a read error is not taken for
    // the end of the file.
    bool failed = false;
};

namespace {

// The ZIP reader's file functions over a file already open and checked: it is never opened again
// by its path, and the reader's "close" leaves it open for its owner.
using Stream = ZipStream;

Stream *streamOf(voidpf stream) { return static_cast<Stream *>(stream); }

// The handle given to unzOpen2_64 is the ZipStream itself, so every callback gets it back as its
// stream argument.
voidpf ZCALLBACK openStream(voidpf, const void *stream, int) { return const_cast<void *>(stream); }

uLong ZCALLBACK readStream(voidpf, voidpf stream, void *buffer, uLong size)
{
    Stream *s = streamOf(stream);
    const qint64 n = s->file->readAt(s->position, static_cast<char *>(buffer), qint64(size));
    if (n < 0) {
        s->failed = true;
        return 0;
    }
    s->position += n;
    return uLong(n);
}

// Writing is refused by reporting zero bytes written.
uLong ZCALLBACK writeStream(voidpf, voidpf, const void *, uLong) { return 0; }

ZPOS64_T ZCALLBACK tellStream(voidpf, voidpf stream) { return ZPOS64_T(streamOf(stream)->position); }

long ZCALLBACK seekStream(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    Stream *s = streamOf(stream);
    qint64 base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = s->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = s->file->size(); break;
    default: return -1;
    }
    const qint64 to = base + qint64(offset);
    // Positions outside 0 to size are refused and leave the position unchanged; SEEK_END with
    // offset 0 lands exactly on size.
    if (to < 0 || to > s->file->size())
        return -1;
    s->position = to;
    return 0;
}

int ZCALLBACK closeStream(voidpf, voidpf) { return 0; }

int ZCALLBACK errorStream(voidpf, voidpf stream) { return streamOf(stream)->failed ? 1 : 0; }

} // namespace

ZipArchive::ZipArchive() = default;

ZipArchive::~ZipArchive()
{
    if (zip_)
        unzClose(zip_);
}

QString ZipArchive::key(const QString &name)
{
    // "/XL/Workbook.xml" and "xl/workbook.xml" give the same key, so lookups ignore case and
    // leading slashes.
    QString k = name.toLower();
    while (k.startsWith(u'/'))
        k.remove(0, 1);
    return k;
}

bool ZipArchive::open(const RegularFile &file, QString *why)
{
    // Replaces any earlier stream; functions is passed to minizip with the stream pointer as the
    // handle.
    stream_ = std::make_unique<ZipStream>(ZipStream{&file});
    zlib_filefunc64_def functions{openStream, readStream, writeStream, tellStream,
                                  seekStream, closeStream, errorStream, nullptr};
    zip_ = unzOpen2_64(stream_.get(), &functions);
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
        // Entries skipped for long names still count toward MaxEntries.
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
    // Bit 1 of the general-purpose flag marks an encrypted member.
    if (info.flag & 1) {
        *why = QStringLiteral("%1 已加密").arg(name);
        return false;
    }
    // The budget left for this member is the smaller of the per-member limit and what remains of
    // the total.
    const qint64 limit = std::min(MaxMemberSize, MaxTotalSize - readSoFar_);
    if (qint64(info.uncompressed_size) > limit) {
        *why = QStringLiteral("%1 解压后过大").arg(name);
        return false;
    }
    if (unzOpenCurrentFile(zip_) != UNZ_OK) {
        *why = QStringLiteral("%1 无法解压").arg(name);
        return false;
    }
    // The reserve uses the directory's size, which has already been checked against limit.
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
    // Bytes unpacked by a failed read still count toward the total.
    readSoFar_ += data->size();
    if (!ok)
        data->clear();
    return ok;
}

} // namespace velmora
