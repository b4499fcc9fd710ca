#pragma once

#include <QtGlobal>

#include <functional>

namespace velmora {

// How often long work running inside an event handler hands the event loop a turn. Every turn
// costs a round of event handling and repainting; taking one after every small unit of work makes
// the work many times slower, taking none makes the window freeze and unable to stop it. A turn
// is due once the interval has passed since the last one.
class YieldBudget {
public:
    // Milliseconds since any fixed point in time.
    using Clock = std::function<qint64()>;

    // clock: the time source; the monotonic clock when empty.
    explicit YieldBudget(int intervalMs, Clock clock = {});

    // True when a turn is due (always at the first call); the interval then starts again.
    bool take();
    int interval() const { return interval_; }

private:
    int interval_;
    Clock clock_;
    qint64 last_ = 0;
    bool started_ = false;
};

} // namespace velmora
