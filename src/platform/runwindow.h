#pragma once

#include <QString>

// The progress window of the whole-school scheduling run, as the engine sees it. The program's
// window ("Qorvin") implements it with a label for the current step, a list that logs every
// announced step and a result box; tests and the command-line driver use headless ones.

namespace velmora {

class RunWindow {
public:
    virtual ~RunWindow() = default;

    // The text becomes the current step and is appended to the log; the step label is repainted.
    virtual void announce(const QString &text) = 0;
    // The text becomes the current step, without a log line; the step label is repainted.
    virtual void showStep(const QString &text) = 0;
    // Writes the result box, once, at the end of a run that was not stopped.
    virtual void setResultText(const QString &text) = 0;
    // Lets the event loop run once: pending clicks and the closing of the window are handled.
    virtual void yield() = 0;
    // Set by the window when the user closes it; the run clears it when it starts and stops right
    // after the first yield that finds it set. The window object must stay alive until the run
    // has returned, even when it was closed during a yield.
    virtual bool cancelFlag() const = 0;
    virtual void setCancelFlag(bool on) = 0;
};

} // namespace velmora
