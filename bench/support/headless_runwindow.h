#pragma once

#include "platform/runwindow.h"

#include <QString>
#include <QStringList>

namespace velmora::bench {

// A run window without a screen: keeps the step text, every log line and the result, and is never
// closed.
class HeadlessRunWindow final : public RunWindow {
public:
    QString step;
    QStringList log;
    QString result;

    void announce(const QString &text) override
    {
        step = text;
        log << text;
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
