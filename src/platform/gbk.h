#pragma once

#include <QChar>

namespace velmora {

// The two-byte code of a character in the Chinese national code page GBK, read as
// lead byte * 256 + trail byte; -1 when the character is not a two-byte GBK character
// (ASCII, characters that GBK lacks, lone surrogates).
int GbkCode(QChar c);

} // namespace velmora
