/*
 * Keeps one process-wide handler in a function-local static and hands each file name to it, doing
 * nothing while the handler is empty.
 */
#include "files/checkmenufile.h"

namespace velmora {

namespace {

CheckMenuFileHandler &handler()
{
    static CheckMenuFileHandler h;
    return h;
}

} // namespace

void setCheckMenuFileHandler(CheckMenuFileHandler h) { handler() = std::move(h); }

void CheckMenuFile(const QString &FileName)
{
    if (handler())
        handler()(FileName);
}

} // namespace velmora
