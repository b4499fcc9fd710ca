/*
 * Rations event-loop turns by time, read from the given clock or, when none is given, the steady
 * clock.
 */
#include "platform/widgets/yieldbudget.h"

#include <chrono>

namespace velmora {

namespace {

qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

YieldBudget::YieldBudget(int intervalMs, Clock clock)
    : interval_(intervalMs), clock_(clock ? std::move(clock) : Clock(monotonicMs))
{
}

bool YieldBudget::take()
{
    const qint64 now = clock_();
    // With an interval of 50 and a turn granted at 100, every call is refused until 150.
    if (started_ && now - last_ < interval_)
        return false;
    started_ = true;
    last_ = now;
    return true;
}

} // namespace velmora
