/*
 * Runs a callback in a forked child and brings the bytes it returns back over a pipe, so the
 * caller survives the child crashing or hanging. The child writes an eight-byte length, then the
 * bytes, and leaves through _exit. The parent reads until end of file or the deadline, kills the
 * child on timeout and reaps it with waitpid. A result counts only when the child exited with
 * status 0 and the length prefix equals the number of bytes that followed it.
 */
#include "platform/sheet/isolated.h"

#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Present only in a sanitizer build: there the fuzzer registers a callback that would report a
// fault of the child's library code as its own crash.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace velmora {

namespace {

// Loops because write may take only part of the buffer; a write of zero bytes counts as failure,
// so the loop cannot spin.
bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

[[noreturn]] void runChild(const std::function<QByteArray()> &work, int fd)
{
    // A fault in the child ends the child alone, quietly: the default actions, no reports.
    for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        std::signal(sig, SIG_DFL);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0)
        ::dup2(devNull, STDERR_FILENO);

    const QByteArray result = work();
    // The length first: the parent takes only a complete result.
    const std::uint64_t size = std::uint64_t(result.size());
    const bool ok = writeAll(fd, reinterpret_cast<const char *>(&size), sizeof size)
                 && writeAll(fd, result.constData(), std::size_t(result.size()));
    // No exit handlers, no destructors: they belong to the parent's state.
    ::_exit(ok ? 0 : 1);
}

} // namespace

bool RunIsolated(const std::function<QByteArray()> &work, int timeoutMs, QByteArray *output, QString *why)
{
    output->clear();
    int fds[2];
    // O_CLOEXEC keeps both pipe ends out of any program that the process might exec.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (child == 0) {
        ::close(fds[0]);
        // runChild never returns, so the child never reaches the parent's code below.
        runChild(work, fds[1]);
    }
    ::close(fds[1]);

    // With the parent's own write end closed, read returns 0 once the child exits or closes its
    // end, and that ends the loop.
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    for (;;) {
        // The time left is worked out again on each pass, so interrupted polls and reads all count
        // against one deadline: with timeoutMs 1000 and 300 ms gone, poll waits at most 700.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            timedOut = true;
            break;
        }
        char buffer[65536];
        const ssize_t n = ready < 0 ? -1 : ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        received.append(buffer, n);
    }
    ::close(fds[0]);
    if (timedOut)
        ::kill(child, SIGKILL);
    // The child is reaped whether it was killed or not, so none is left as a zombie; EINTR only
    // retries the wait.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    std::uint64_t size = 0;
    if (timedOut) {
        *why = QStringLiteral("读取超时");
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received.size() < qsizetype(sizeof size)) {
        *why = QStringLiteral("读取时出错");
        return false;
    }
    std::memcpy(&size, received.constData(), sizeof size);
    // Example: a 5-byte result arrives as 13 bytes, and 13 − 8 = 5; a result cut short fails this
    // test.
    if (size != std::uint64_t(received.size()) - sizeof size) {
        *why = QStringLiteral("读取时出错");
        return false;
    }
    *output = received.mid(sizeof size);
    return true;
}

} // namespace velmora
