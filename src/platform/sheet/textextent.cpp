#include "platform/sheet/textextent.h"

#include "platform/sheet/worksheet.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The widths of the printable ASCII characters (space to tilde) at the default font size, in
// column units: for each, the widest in the fonts that stand for the workbook's default font (its
// own metrics, and the usual sans-serif fonts that take its place), each measured against its own
// digits. Bold letters are up to a fifth wider.
constexpr double kAsciiWidths[95] = {
    0.50, 0.64, 0.79, 1.32, 1.00, 1.60, 1.35, 0.44, 0.61, 0.61, 0.98, 1.32, 0.50, 0.60, 0.50, 0.76, // space to /
    1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 0.53, 0.53, 1.32, 1.32, 1.32, 1.00, // 0 to ?
    1.83, 1.20, 1.20, 1.30, 1.30, 1.20, 1.10, 1.40, 1.30, 0.50, 0.90, 1.20, 1.00, 1.69, 1.30, 1.40, // @ to O
    1.20, 1.40, 1.30, 1.20, 1.10, 1.30, 1.20, 1.76, 1.20, 1.20, 1.10, 0.61, 0.76, 0.61, 1.32, 1.00, // P to _
    0.79, 1.00, 1.04, 0.90, 1.04, 1.00, 0.60, 1.00, 1.04, 0.45, 0.47, 0.91, 0.45, 1.58, 1.04, 1.04, // ` to o
    1.04, 1.04, 0.69, 0.90, 0.66, 1.04, 0.93, 1.41, 0.93, 0.93, 0.90, 1.00, 0.91, 1.00, 1.32,       // p to ~
};
// An East Asian character takes a full em of its font: a little more than two digits of the
// default font at its size (where a digit is 7 of the 14.67 pixels of an em). Any other character
// is taken as wide as the widest letter.
constexpr double kWideWidth = 2.15;
constexpr double kOtherWidth = 1.85;
constexpr double kBoldFactor = 1.2;

// The line height of the East Asian fonts (ascent and descent), the tallest the tables use, and
// the room above the first line and below the last, per point of the font size.
constexpr double kLineHeight = 1.45;
constexpr double kRowMargin = 0.15;

bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double CharWidth(char32_t c, bool bold)
{
    if (c >= 0x20 && c < 0x7F)
        return kAsciiWidths[c - 0x20] * (bold ? kBoldFactor : 1);
    if (c < 0x20 || (c >= 0x300 && c <= 0x36F) || c == 0x200B)
        return 0; // controls, combining marks and the zero-width space take no room
    return IsWide(c) ? kWideWidth : kOtherWidth * (bold ? kBoldFactor : 1);
}

// What a character means to line breaking.
enum class BreakClass { Space, Open, Close, Joiner, Ideograph, Other };

BreakClass ClassOf(char32_t c)
{
    switch (c) {
    case U' ':
    case U'\t':
    case 0x3000: // ideographic space
        return BreakClass::Space;
    case U'(': case U'[': case U'{': case 0x2018: case 0x201C: case 0xFF08: case 0xFF3B: case 0xFF5B:
    case 0x3008: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3016:
        return BreakClass::Open;
    case U')': case U']': case U'}': case U',': case U'.': case U':': case U';': case U'!': case U'?':
    case U'%': case 0x2019: case 0x201D: case 0x3001: case 0x3002: case 0x3009: case 0x300B: case 0x300D:
    case 0x300F: case 0x3011: case 0x3015: case 0x3017: case 0xFF01: case 0xFF09: case 0xFF0C:
    case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F: case 0xFF3D: case 0xFF5D: case 0x30FC:
        return BreakClass::Close;
    case U'-':
    case U'/':
        return BreakClass::Joiner;
    default:
        return IsWide(c) ? BreakClass::Ideograph : BreakClass::Other;
    }
}

// Whether a line may break between the characters before and after: after a space; after a hyphen
// or a slash that a letter follows; before and after an East Asian character, but never before
// closing punctuation nor after opening punctuation.
bool MayBreakBetween(char32_t before, char32_t after)
{
    const BreakClass a = ClassOf(before);
    const BreakClass b = ClassOf(after);
    if (b == BreakClass::Space)
        return false;
    if (a == BreakClass::Space)
        return true;
    if (b == BreakClass::Close || b == BreakClass::Joiner || a == BreakClass::Open)
        return false;
    if (a == BreakClass::Joiner)
        return !(after >= U'0' && after <= U'9');
    return a == BreakClass::Ideograph || b == BreakClass::Ideograph;
}

int WrapOneLine(const std::u32string &line, double room, double scale, bool bold)
{
    int lines = 1;
    double used = 0; // the width taken on the current line, its trailing spaces included
    std::size_t i = 0;
    while (i < line.size()) {
        // The next piece that cannot be broken: up to the next break, its trailing spaces apart.
        std::size_t end = i + 1;
        while (end < line.size() && !MayBreakBetween(line[end - 1], line[end]))
            ++end;
        double ink = 0;
        double spaces = 0;
        for (std::size_t k = i; k < end; ++k) {
            const double w = CharWidth(line[k], bold) * scale;
            if (ClassOf(line[k]) == BreakClass::Space) {
                spaces += w;
            } else {
                ink += spaces + w;
                spaces = 0;
            }
        }
        if (used + ink > room && used > 0) {
            ++lines;
            used = 0;
        }
        if (ink <= room) {
            used += ink + spaces;
        } else {
            // A word wider than the cell is broken where it reaches the edge.
            for (std::size_t k = i; k < end; ++k) {
                const double w = CharWidth(line[k], bold) * scale;
                if (used + w > room && used > 0 && ClassOf(line[k]) != BreakClass::Space) {
                    ++lines;
                    used = 0;
                }
                used += w;
            }
        }
        i = end;
    }
    return lines;
}

} // namespace

int WrappedLineCount(QStringView text, double columnWidth, double fontSize, bool bold)
{
    const double scale = (fontSize > 0 ? fontSize : kDefaultFontSize) / kDefaultFontSize;
    // A column's width is the room for its text; the padding around the text comes on top of it.
    const double room = std::max(columnWidth, 0.0);
    int lines = 0;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        const QList<uint> ucs = text.mid(start, end - start).toUcs4();
        lines += WrapOneLine(std::u32string(ucs.begin(), ucs.end()), room, scale, bold);
        if (end >= text.size())
            break;
        start = end + 1;
        if (text[end] == QLatin1Char('\r') && start < text.size() && text[start] == QLatin1Char('\n'))
            ++start;
    }
    return lines;
}

double LinesHeight(int lines, double fontSize)
{
    const double size = fontSize > 0 ? fontSize : kDefaultFontSize;
    if (lines <= 1)
        return kDefaultRowHeight * size / kDefaultFontSize;
    // In quarter points, as the spreadsheet programs keep row heights.
    return std::ceil((lines * kLineHeight + kRowMargin) * size * 4) / 4;
}

} // namespace velmora
