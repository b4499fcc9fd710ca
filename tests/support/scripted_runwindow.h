#pragma once

#include "platform/runwindow.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace velmora::test {

// A headless run window: keeps the step label, the log lines and the result text, counts the
// yields, and lets a test close the window at a chosen moment through onYield.
class ScriptedRunWindow final : public RunWindow {
public:
    QString label;
    QStringList log;
    QString result;
    int resultWrites = 0;
    int yields = 0;
    bool cancel = false;
    // Runs inside every yield, after it was counted; may set cancel to stop the run.
    std::function<void(ScriptedRunWindow &)> onYield;

    void announce(const QString &text) override;
    void showStep(const QString &text) override;
    void setResultText(const QString &text) override;
    void yield() override;
    bool cancelFlag() const override { return cancel; }
    void setCancelFlag(bool on) override { cancel = on; }
};

} // namespace velmora::test
