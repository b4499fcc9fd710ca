/*
 * Splits a BIFF workbook stream into records, then reads the body of one record and its CONTINUE
 * parts as one run of bytes. BiffRecords::next reads each 4-byte header of type and length; a
 * header that does not fit ends the walk quietly, while a body that does not fit also sets cut().
 * BiffData keeps the current part, the offset in that part and the bytes left across all parts.
 * bytes and skip step over part boundaries. chars also reads the width byte that opens each
 * further part.
 */
#include "platform/sheet/biffrecords.h"

#include <QtEndian>

#include <algorithm>

namespace velmora {

bool BiffRecords::next(BiffRecord *record)
{
    // Fewer than four bytes cannot hold a header; two bytes left, for example, end the walk with
    // cut() still false.
    if (stream_.size() - at_ < 4) {
        // A few bytes of padding after the last record are no record.
        at_ = stream_.size();
        return false;
    }
    const std::uint16_t type = qFromLittleEndian<std::uint16_t>(stream_.data() + at_);
    const qsizetype size = qFromLittleEndian<std::uint16_t>(stream_.data() + at_ + 2);
    // A length of 100 with only 60 bytes after the header sets cut_ and moves to the end, so later
    // calls also return false.
    if (stream_.size() - at_ - 4 < size) {
        cut_ = true;
        at_ = stream_.size();
        return false;
    }
    record->type = type;
    // The data is a view into stream_, so the stream's bytes must outlive the record.
    record->data = stream_.sliced(at_ + 4, size);
    at_ += 4 + size;
    return true;
}

std::uint16_t BiffRecords::peekType() const
{
    return stream_.size() - at_ >= 4 ? qFromLittleEndian<std::uint16_t>(stream_.data() + at_) : 0;
}

bool BiffData::bytes(void *out, qsizetype count)
{
    // The total is checked first, so a read longer than the data fails without moving the
    // position.
    if (left() < std::uint64_t(count))
        return false;
    auto *to = static_cast<char *>(out);
    while (count > 0) {
        // An exhausted or empty part gives way to the next; the check above ensures the bytes lie
        // further on.
        if (at_ == parts_[part_].size()) {
            ++part_;
            at_ = 0;
            continue;
        }
        const qsizetype n = std::min(count, parts_[part_].size() - at_);
        std::copy_n(parts_[part_].data() + at_, n, to);
        to += n;
        at_ += n;
        left_ -= std::uint64_t(n);
        count -= n;
    }
    return true;
}

bool BiffData::u8(unsigned *value)
{
    std::uint8_t b = 0;
    if (!bytes(&b, 1))
        return false;
    *value = b;
    return true;
}

bool BiffData::u16(unsigned *value)
{
    char b[2];
    if (!bytes(b, 2))
        return false;
    *value = qFromLittleEndian<std::uint16_t>(b);
    return true;
}

bool BiffData::u32(std::uint32_t *value)
{
    char b[4];
    if (!bytes(b, 4))
        return false;
    *value = qFromLittleEndian<std::uint32_t>(b);
    return true;
}

// Checks the total up front like bytes(), then advances through the parts without copying
// anything.
bool BiffData::skip(std::uint64_t count)
{
    if (left() < count)
        return false;
    while (count > 0) {
        const auto here = std::uint64_t(parts_[part_].size() - at_);
        if (here == 0) {
            ++part_;
            at_ = 0;
            continue;
        }
        const std::uint64_t n = std::min(count, here);
        at_ += qsizetype(n);
        left_ -= n;
        count -= n;
    }
    return true;
}

bool BiffData::chars(unsigned count, bool wide, QString *text)
{
    text->clear();
    // The reservation is capped by the bytes left, so a huge count from a damaged record allocates
    // no more than the data could fill.
    text->reserve(qsizetype(std::min<std::uint64_t>(count, left())));
    while (unsigned(text->size()) < count) {
        if (at_ == parts_[part_].size()) {
            // The characters go on in the next record, which says first how wide they are.
            if (part_ + 1 == parts_.size())
                return false;
            ++part_;
            at_ = 0;
            if (parts_[part_].isEmpty())
                continue;
            // The low bit of the part's first byte gives the width of the remaining characters,
            // and that byte counts against left_.
            wide = (parts_[part_][0] & 1) != 0;
            at_ = 1;
            --left_;
            continue;
        }
        const char *p = parts_[part_].data() + at_;
        const qsizetype here = parts_[part_].size() - at_;
        // With 5 bytes left in a wide part, two characters are taken; the single byte that remains
        // then gives n == 0.
        const qsizetype n = std::min<qsizetype>(count - unsigned(text->size()), wide ? here / 2 : here);
        if (n == 0) // half a character
            return false;
        if (wide) {
            const qsizetype had = text->size();
            text->resize(had + n);
            qFromLittleEndian<std::uint16_t>(p, n, text->data() + had);
            at_ += 2 * n;
            left_ -= std::uint64_t(2 * n);
        } else {
            text->append(QLatin1StringView(p, n));
            at_ += n;
            left_ -= std::uint64_t(n);
        }
    }
    return true;
}

bool BiffData::string(bool shortCount, QString *text)
{
    unsigned count = 0, options = 0;
    // The count is 8- or 16-bit, and the low bit of the option byte that follows selects 16-bit
    // characters.
    if (!(shortCount ? u8(&count) : u16(&count)) || !u8(&options))
        return false;
    return chars(count, (options & 1) != 0, text);
}

} // namespace velmora
