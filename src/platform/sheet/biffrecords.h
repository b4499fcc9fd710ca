#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace velmora {

// The record types of the workbook stream of a legacy .xls file (BIFF8) that the reader uses.
namespace biff {
inline constexpr std::uint16_t Formula = 0x0006;
inline constexpr std::uint16_t Eof = 0x000A;
inline constexpr std::uint16_t FilePass = 0x002F;
inline constexpr std::uint16_t Continue = 0x003C;
inline constexpr std::uint16_t BoundSheet = 0x0085;
inline constexpr std::uint16_t MulRk = 0x00BD;
inline constexpr std::uint16_t MulBlank = 0x00BE;
inline constexpr std::uint16_t RString = 0x00D6;
inline constexpr std::uint16_t Sst = 0x00FC;
inline constexpr std::uint16_t LabelSst = 0x00FD;
inline constexpr std::uint16_t Blank = 0x0201;
inline constexpr std::uint16_t Number = 0x0203;
inline constexpr std::uint16_t Label = 0x0204;
inline constexpr std::uint16_t BoolErr = 0x0205;
inline constexpr std::uint16_t String = 0x0207;
inline constexpr std::uint16_t Rk = 0x027E;
inline constexpr std::uint16_t Bof = 0x0809;
// The beginnings of the older formats (BIFF2 to BIFF4).
inline constexpr std::uint16_t Bof2 = 0x0009;
inline constexpr std::uint16_t Bof3 = 0x0209;
inline constexpr std::uint16_t Bof4 = 0x0409;
} // namespace biff

struct BiffRecord {
    std::uint16_t type = 0;
    QByteArrayView data;
};

// Walks the records of a workbook stream from a given offset: a 16-bit type, a 16-bit length
// and that many bytes each.
class BiffRecords {
public:
    explicit BiffRecords(QByteArrayView stream, qsizetype from = 0) : stream_(stream), at_(from) {}

    // The next record; false at the end of the stream, and also when the record runs past it
    // (then cut() is true).
    bool next(BiffRecord *record);
    // The type of the record that next() would give; 0 at the end.
    std::uint16_t peekType() const;
    bool cut() const { return cut_; }
    qsizetype position() const { return at_; }

private:
    QByteArrayView stream_;
    qsizetype at_;
    bool cut_ = false;
};

// The data of one record and of the CONTINUE records that carry on from it, read front to back
// as one run of bytes, except for texts: where the characters of a text cross into the next
// record, that record begins with a byte that says whether the rest are 8- or 16-bit. A read
// fails when the data end first.
class BiffData {
public:
    explicit BiffData(QByteArrayView first) : left_(std::uint64_t(first.size())) { parts_.push_back(first); }
    void append(QByteArrayView part)
    {
        parts_.push_back(part);
        left_ += std::uint64_t(part.size());
    }

    bool u8(unsigned *value);
    bool u16(unsigned *value);
    bool u32(std::uint32_t *value);
    bool skip(std::uint64_t count);
    bool atEnd() const { return left_ == 0; }
    // Bytes left in this and the following parts.
    std::uint64_t left() const { return left_; }

    // count characters, 8-bit (the low byte of each 16-bit code) unless wide.
    bool chars(unsigned count, bool wide, QString *text);
    // An XLUnicodeString: a 16-bit count (8-bit when shortCount), option bits, the characters.
    bool string(bool shortCount, QString *text);

private:
    bool bytes(void *out, qsizetype count);

    std::vector<QByteArrayView> parts_;
    std::size_t part_ = 0;
    qsizetype at_ = 0;
    std::uint64_t left_;
};

} // namespace velmora
