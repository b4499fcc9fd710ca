#include "platform/gbk.h"

#include <cerrno>
#include <iconv.h>

namespace velmora {

namespace {

// One conversion descriptor for the life of the process; the program runs on one thread.
iconv_t converter()
{
    static iconv_t cd = iconv_open("GBK", "UTF-16LE");
    return cd;
}

} // namespace

int GbkCode(QChar c)
{
    if (c.unicode() < 0x80 || c.isSurrogate())
        return -1;
    iconv_t cd = converter();
    if (cd == reinterpret_cast<iconv_t>(-1))
        return -1;
    char in[2] = {static_cast<char>(c.unicode() & 0xFF), static_cast<char>(c.unicode() >> 8)};
    char out[8] = {};
    char *inPtr = in;
    char *outPtr = out;
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return -1;
    if (sizeof out - outLeft != 2)
        return -1;
    return (static_cast<unsigned char>(out[0]) << 8) | static_cast<unsigned char>(out[1]);
}

} // namespace velmora
