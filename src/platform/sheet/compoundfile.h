#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace velmora {

// The streams of an OLE2 compound file, the container of legacy Office documents, read from the
// file's bytes in memory. Every chain of sectors is followed at most as many steps as the file has
// sectors and every directory entry is visited at most once, so a damaged file costs time and
// memory in proportion to its size and is refused with a reason.
class CompoundFile {
public:
    // False, with the reason in why, when the bytes are not a compound file or its allocation
    // table or directory is damaged. The bytes must outlive the object.
    bool open(const QByteArray &file, QString *why);

    // Whether the root storage holds a stream of that name (compared without regard to case,
    // as the format does).
    bool hasStream(QStringView name) const { return findStream(name) >= 0; }

    // The bytes of a stream of the root storage; false, with the reason in why, when there is no
    // such stream or its sectors do not hold the size that its entry gives.
    bool readStream(QStringView name, QByteArray *data, QString *why) const;

private:
    struct Entry {
        QString name;
        int type = 0; // 1 storage, 2 stream, 5 root
        std::uint32_t left = 0, right = 0, child = 0;
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    qsizetype sectorOffset(std::uint32_t sector) const;
    // Appends the sectors of a chain to out until it holds size bytes; false when the chain ends
    // early, loops, or leaves the file.
    bool readChain(std::uint32_t start, std::uint64_t size, QByteArray *out) const;
    bool readMiniChain(std::uint32_t start, std::uint64_t size, QByteArray *out) const;
    int findStream(QStringView name) const;

    const QByteArray *file_ = nullptr;
    qsizetype sectorSize_ = 512;
    std::uint32_t sectorCount_ = 0;
    std::uint32_t miniCutoff_ = 4096;
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> miniFat_;
    QByteArray miniStream_;
    std::vector<Entry> entries_;
    std::vector<int> rootStreams_; // entries that the root storage holds directly
};

} // namespace velmora
