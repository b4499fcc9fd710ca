#pragma once

#include "platform/runwindow.h"

#include <QString>

namespace velmora::bench {

// A run window without a screen: keeps the last step text, the last log line and the result, and
// is never closed.
class HeadlessRunWindow final : public RunWindow {
public:
    QString step;
    QString lastLogLine;
    QString result;

    void announce(const QString &text) override
    {
        step = text;
        lastLogLine = text;
    }
    void showStep(const QString &text) override { step = text; }
    void setResultText(const QString &text) override { result = text; }
    void yield() override {}
    bool cancelFlag() const override { return cancel_; }
    void setCancelFlag(bool on) override { cancel_ = on; }

private:
    bool cancel_ = false;
};

} // namespace velmora::bench
