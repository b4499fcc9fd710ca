#include "platform/sheet/compoundfile.h"

#include <QtEndian>

namespace velmora {

namespace {

constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t NoEntry = 0xFFFFFFFF;
constexpr qsizetype HeaderSize = 512;
constexpr qsizetype EntrySize = 128;
constexpr qsizetype MiniSectorSize = 64;
// The header names the first 109 sectors of the allocation table itself.
constexpr int HeaderFatSectors = 109;

std::uint32_t Le32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(data.constData() + at);
}

unsigned Le16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(data.constData() + at);
}

bool Damaged(QString *why)
{
    *why = QStringLiteral("文件结构已损坏");
    return false;
}

// Follows a chain through table from start; each sector at most once, and only sectors below
// limit. Calls visit(sector) for each; stops after the sector whose visit returns false, or at
// the end of the chain. False when the chain leaves the range or comes back to a sector.
template <typename Visit>
bool WalkChain(const std::vector<std::uint32_t> &table, std::uint32_t start, std::uint32_t limit, Visit visit)
{
    std::vector<bool> seen(limit, false);
    for (std::uint32_t s = start; s != EndOfChain;) {
        if (s >= limit || seen[s])
            return false;
        seen[s] = true;
        if (!visit(s))
            return true;
        s = s < table.size() ? table[s] : EndOfChain;
    }
    return true;
}

} // namespace

qsizetype CompoundFile::sectorOffset(std::uint32_t sector) const
{
    // The header takes the place of sector -1, whatever the sector size.
    return qsizetype(sector + 1) * sectorSize_;
}

bool CompoundFile::open(const QByteArray &file, QString *why)
{
    file_ = &file;
    fat_.clear();
    miniFat_.clear();
    miniStream_.clear();
    entries_.clear();
    rootStreams_.clear();

    if (file.size() < HeaderSize || !file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return Damaged(why);
    const unsigned shift = Le16(file, 0x1E);
    if ((shift != 9 && shift != 12) || Le16(file, 0x20) != 6)
        return Damaged(why);
    sectorSize_ = qsizetype(1) << shift;
    if (file.size() < sectorSize_)
        return Damaged(why);
    // The last sector may be cut short by the end of the file.
    sectorCount_ = std::uint32_t((file.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_);
    miniCutoff_ = Le32(file, 0x38);
    const qsizetype wordsPerSector = sectorSize_ / 4;
    // A word of a sector past the end of the file reads as 0.
    const auto word = [&](qsizetype at) -> std::uint32_t { return at + 4 <= file.size() ? Le32(file, at) : 0; };

    // The sectors of the allocation table: those named in the header, the rest in a chain of
    // sectors whose last word points to the next.
    const std::uint32_t fatSectors = Le32(file, 0x2C);
    if (fatSectors > sectorCount_)
        return Damaged(why);
    std::vector<std::uint32_t> fatList;
    fatList.reserve(fatSectors);
    for (int i = 0; i < HeaderFatSectors && fatList.size() < fatSectors; ++i)
        fatList.push_back(Le32(file, 0x4C + 4 * i));
    std::uint32_t next = Le32(file, 0x44);
    for (std::uint32_t hops = 0; fatList.size() < fatSectors; ++hops) {
        if (next >= sectorCount_ || hops > sectorCount_)
            return Damaged(why);
        const qsizetype at = sectorOffset(next);
        for (qsizetype i = 0; i + 1 < wordsPerSector && fatList.size() < fatSectors; ++i)
            fatList.push_back(word(at + 4 * i));
        next = word(at + sectorSize_ - 4);
    }
    // Entries past the last sector of the file could only lead out of it.
    fat_.reserve(std::min<std::size_t>(sectorCount_, fatList.size() * std::size_t(wordsPerSector)));
    for (std::uint32_t s : fatList) {
        if (s >= sectorCount_)
            return Damaged(why);
        const qsizetype at = sectorOffset(s);
        for (qsizetype i = 0; i < wordsPerSector && fat_.size() < sectorCount_; ++i)
            fat_.push_back(word(at + 4 * i));
    }

    // The directory: entries of 128 bytes in a chain of whole sectors.
    bool whole = true;
    const bool chained = WalkChain(fat_, Le32(file, 0x30), sectorCount_, [&](std::uint32_t s) {
        const qsizetype at = sectorOffset(s);
        if (at + sectorSize_ > file.size())
            return whole = false;
        for (qsizetype e = at; e < at + sectorSize_; e += EntrySize) {
            const unsigned nameBytes = Le16(file, e + 64);
            if (nameBytes > 64)
                return whole = false;
            Entry entry;
            for (unsigned i = 0; i + 2 < nameBytes; i += 2)
                entry.name.append(QChar(char16_t(Le16(file, e + i))));
            entry.type = quint8(file.at(e + 66));
            entry.left = Le32(file, e + 68);
            entry.right = Le32(file, e + 72);
            entry.child = Le32(file, e + 76);
            entry.start = Le32(file, e + 116);
            // Version 3 files keep only 32 bits of the size; the rest may hold anything.
            entry.size = shift == 9 ? Le32(file, e + 120)
                                    : qFromLittleEndian<std::uint64_t>(file.constData() + e + 120);
            entries_.push_back(std::move(entry));
        }
        return true;
    });
    if (!chained || !whole || entries_.empty() || entries_[0].type != 5)
        return Damaged(why);

    // The streams directly in the root storage: the tree of siblings under its child.
    std::vector<bool> visited(entries_.size(), false);
    std::vector<std::uint32_t> pending{entries_[0].child};
    while (!pending.empty()) {
        const std::uint32_t id = pending.back();
        pending.pop_back();
        if (id >= entries_.size() || visited[id])
            continue;
        visited[id] = true;
        const Entry &entry = entries_[id];
        if (entry.type == 2)
            rootStreams_.push_back(int(id));
        pending.push_back(entry.left);
        pending.push_back(entry.right);
    }

    // Streams below the cutoff live in 64-byte sectors of the mini stream, which is held by the
    // root entry and has an allocation table of its own.
    const Entry &root = entries_[0];
    if (root.start != EndOfChain && root.size > 0) {
        if (!readChain(root.start, root.size, &miniStream_))
            return Damaged(why);
        const bool miniChained = WalkChain(fat_, Le32(file, 0x3C), sectorCount_, [&](std::uint32_t s) {
            const qsizetype at = sectorOffset(s);
            for (qsizetype i = 0; i < wordsPerSector; ++i)
                miniFat_.push_back(word(at + 4 * i));
            return true;
        });
        if (!miniChained)
            return Damaged(why);
    }
    return true;
}

bool CompoundFile::readChain(std::uint32_t start, std::uint64_t size, QByteArray *out) const
{
    const QByteArray &file = *file_;
    if (size > std::uint64_t(file.size()))
        return false;
    out->clear();
    out->reserve(qsizetype(size));
    const bool chained = WalkChain(fat_, start, sectorCount_, [&](std::uint32_t s) {
        const qsizetype at = sectorOffset(s);
        const qsizetype wanted = std::min<qsizetype>(sectorSize_, qsizetype(size) - out->size());
        const qsizetype present = std::min<qsizetype>(wanted, file.size() - at);
        out->append(file.constData() + at, present);
        out->append(wanted - present, '\0');
        return out->size() < qsizetype(size);
    });
    return chained && out->size() == qsizetype(size);
}

bool CompoundFile::readMiniChain(std::uint32_t start, std::uint64_t size, QByteArray *out) const
{
    if (size > std::uint64_t(miniStream_.size()))
        return false;
    out->clear();
    out->reserve(qsizetype(size));
    const auto sectors = std::uint32_t(miniStream_.size() / MiniSectorSize);
    const bool chained = WalkChain(miniFat_, start, sectors, [&](std::uint32_t s) {
        const qsizetype wanted = std::min<qsizetype>(MiniSectorSize, qsizetype(size) - out->size());
        out->append(miniStream_.constData() + qsizetype(s) * MiniSectorSize, wanted);
        return out->size() < qsizetype(size);
    });
    return chained && out->size() == qsizetype(size);
}

int CompoundFile::findStream(QStringView name) const
{
    for (int id : rootStreams_)
        if (entries_[std::size_t(id)].name.compare(name, Qt::CaseInsensitive) == 0)
            return id;
    return -1;
}

bool CompoundFile::readStream(QStringView name, QByteArray *data, QString *why) const
{
    const int id = findStream(name);
    if (id < 0) {
        *why = QStringLiteral("文件中没有“%1”").arg(name);
        return false;
    }
    const Entry &entry = entries_[std::size_t(id)];
    const bool read = entry.size < miniCutoff_ ? readMiniChain(entry.start, entry.size, data)
                                               : readChain(entry.start, entry.size, data);
    if (!read) {
        data->clear();
        return Damaged(why);
    }
    return true;
}

} // namespace velmora
