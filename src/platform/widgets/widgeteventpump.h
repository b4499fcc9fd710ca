#pragma once

#include "platform/services.h"

namespace velmora {

// Lets the window system handle what is pending: repaints, clicks, the closing of a window.
class WidgetEventPump final : public EventPump {
public:
    void yield() override;
};

} // namespace velmora
