/*
 * Hands each pump turn to Qt, processing the events pending then.
 */
#include "platform/widgets/widgeteventpump.h"

#include <QCoreApplication>

namespace velmora {

void WidgetEventPump::yield() { QCoreApplication::processEvents(); }

} // namespace velmora
