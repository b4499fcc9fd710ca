#pragma once

#include "platform/services.h"

class QWidget;

namespace velmora {

// Questions and messages as message boxes titled with the application title, over the active window.
class WidgetPrompter final : public Prompter {
public:
    Answer askYesNo(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    void showMessage(const QString &text) override;
    QString inputBox(const QString &prompt, const QString &defaultText) override;
};

} // namespace velmora
