#include "platform/sheet/isolated.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace velmora {
namespace {

// Whatever the work in the child does, the caller goes on: it gets the bytes of a child that
// finished, and a refusal with a reason from one that crashed, aborted or hung.
TEST(RunIsolated, HandsBackWhatTheChildMadeAndSurvivesWhatKillsIt)
{
    const QByteArray big(3 << 20, 'x'); // more than a pipe holds at once
    const struct {
        const char *what;
        std::function<QByteArray()> work;
        bool ok;
        QByteArray output;
    } cases[] = {
        {"a result", [] { return QByteArray("结果\0with a NUL", 17); }, true, QByteArray("结果\0with a NUL", 17)},
        {"an empty result", [] { return QByteArray(); }, true, QByteArray()},
        {"a large result", [&] { return big; }, true, big},
        {"an abort", []() -> QByteArray { std::abort(); }, false, {}},
        {"a segmentation fault", []() -> QByteArray { std::raise(SIGSEGV); return "not reached"; }, false, {}},
        {"an exit without a result", []() -> QByteArray { std::_Exit(0); }, false, {}},
    };
    for (const auto &c : cases) {
        QByteArray output = "left over";
        QString why;
        EXPECT_EQ(RunIsolated(c.work, 10000, &output, &why), c.ok) << c.what;
        EXPECT_EQ(output, c.output) << c.what;
        EXPECT_EQ(why.isEmpty(), c.ok) << c.what;
    }
}

TEST(RunIsolated, AChildThatHangsIsKilledAtTheTimeout)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    QString why;
    EXPECT_FALSE(RunIsolated([]() -> QByteArray {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return "too late";
    }, 300, &output, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_LT(clock.elapsed(), 10000);
}

} // namespace
} // namespace velmora
