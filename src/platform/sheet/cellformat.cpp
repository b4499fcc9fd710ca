/*
 * Hashes a CellFormat over every field that operator== compares, so equal formats hash equally;
 * the four borders are folded in one after another, by style and colour.
 */
#include "platform/sheet/cellformat.h"

#include <QHashFunctions>

namespace velmora {

namespace {

std::size_t HashBorder(const BorderLine &b, std::size_t seed)
{
    return qHashMulti(seed, int(b.style), b.color);
}

} // namespace

std::size_t qHash(const CellFormat &f, std::size_t seed)
{
    seed = qHashMulti(seed, f.fontName, f.fontSize, f.bold, f.fontColor, int(f.hAlign), int(f.vAlign),
                      f.rotation, f.wrap, f.fill, f.numberFormat);
    for (const BorderLine *b : {&f.left, &f.right, &f.top, &f.bottom})
        seed = HashBorder(*b, seed);
    return seed;
}

} // namespace velmora
