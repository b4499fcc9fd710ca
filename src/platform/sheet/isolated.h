#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace velmora {

// Runs work in a child process of its own and hands back the bytes that it returned, so that
// library code fed a damaged file can crash, corrupt memory or hang without taking the program
// with it. False, with the reason in why, when the child could not be started, died, or did not
// finish within timeoutMs (it is then killed). work must not touch the event loop or any thread:
// the child has only the calling thread.
bool RunIsolated(const std::function<QByteArray()> &work, int timeoutMs, QByteArray *output, QString *why);

} // namespace velmora
