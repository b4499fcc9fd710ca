#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

namespace velmora {

class RegularFile;
struct ZipStream;

// Read access to the members of a ZIP file, with limits that keep a hostile file from using up
// memory or time: at most MaxEntries members, at most MaxMemberSize bytes unpacked per member and
// MaxTotalSize bytes over all members read.
class ZipArchive {
public:
    static constexpr int MaxEntries = 100000;
    static constexpr qint64 MaxMemberSize = qint64(128) << 20;
    static constexpr qint64 MaxTotalSize = qint64(512) << 20;

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // False, with the reason in why, when the file is not a readable ZIP archive. The file is read
    // while the archive is used, and must outlive it.
    bool open(const RegularFile &file, QString *why);
    // Member names compare without regard to case and without a leading "/".
    bool contains(const QString &name) const;
    // False, with the reason in why, when the member is missing, damaged, encrypted or too big.
    bool read(const QString &name, QByteArray *data, QString *why);

private:
    struct Position {
        std::uint64_t headerOffset;
        std::uint64_t entryIndex;
    };
    static QString key(const QString &name);

    std::unique_ptr<ZipStream> stream_;
    void *zip_ = nullptr;
    QHash<QString, Position> entries_;
    qint64 readSoFar_ = 0;
};

} // namespace velmora
