/*
 * Records what a run reports: announce sets the label and logs the line, showStep only sets the
 * label, and yield counts before calling onYield.
 */
#include "support/scripted_runwindow.h"

namespace velmora::test {

void ScriptedRunWindow::announce(const QString &text)
{
    label = text;
    log << text;
}

void ScriptedRunWindow::showStep(const QString &text) { label = text; }

void ScriptedRunWindow::setResultText(const QString &text)
{
    result = text;
    ++resultWrites;
}

void ScriptedRunWindow::yield()
{
    ++yields;
    if (onYield)
        onYield(*this);
}

} // namespace velmora::test
