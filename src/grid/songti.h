#pragma once

#include <QFont>

namespace velmora {

// 宋体 in the given size and style where the system has it, else the base font in that size and
// style. Asking for 宋体 where it is missing would let the font matcher pick an unrelated serif.
QFont SongTi(const QFont &base, qreal points, bool bold, bool underline);

} // namespace velmora
