/*
 * Turns text into a letter code: each character's GBK code is looked up in an ascending table of
 * range starts, and the letter of the range it falls in replaces the character.
 */
#include "model/slots.h"

#include "platform/gbk.h"

namespace velmora {

namespace {

// The first GBK code of each initial's range; the ranges join without gaps up to 0xF351.
struct PyRange {
    int from;
    char initial;
};

constexpr PyRange kRanges[] = {
    {0xB0A1, 'a'}, {0xB0C5, 'b'}, {0xB2C1, 'c'}, {0xB4EE, 'd'}, {0xB6EA, 'e'}, {0xB7A2, 'f'},
    {0xB8C1, 'g'}, {0xB9FE, 'h'}, {0xBBF7, 'j'}, {0xBFA6, 'k'}, {0xC0AC, 'l'}, {0xC2E8, 'm'},
    {0xC4C3, 'n'}, {0xC5B6, 'o'}, {0xC5BE, 'p'}, {0xC6DA, 'q'}, {0xC8BB, 'r'}, {0xC8F6, 's'},
    {0xCBFA, 't'}, {0xCDDA, 'w'}, {0xCEF4, 'x'}, {0xD1B9, 'y'}, {0xD4D1, 'z'},
};
constexpr int kLastCode = 0xF351;

} // namespace

QChar GetPyInitial(QChar c)
{
    int code = GbkCode(c);
    // Characters whose code lies below the first start or above kLastCode come back unchanged, so
    // a mixed text keeps its other characters.
    if (code < kRanges[0].from || code > kLastCode)
        return c;
    char initial = kRanges[0].initial;
    // Keeps the last start not above code; since the table is ascending, the first larger start
    // ends the search.
    for (const PyRange &r : kRanges) {
        if (code < r.from)
            break;
        initial = r.initial;
    }
    return QLatin1Char(initial);
}

QString GetPyCode(const QString &text)
{
    QString code;
    code.reserve(text.size());
    for (QChar c : text)
        code += GetPyInitial(c);
    return code;
}

} // namespace velmora
