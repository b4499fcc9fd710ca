#pragma once

#include "platform/services.h"

class QString;
class QWidget;

namespace velmora {

// The width a window needs for the window manager to show its caption whole: the caption's text
// and, beside it, the window icon and the title bar's buttons (minimise, maximise, close) with
// their margins, each taken as wide as the bar is high.
inline constexpr int kCaptionRoomBars = 6;
int CaptionWidth(const QString &caption, const QWidget &window);

// Questions and messages as message boxes titled with the application title, over the active window.
class WidgetPrompter final : public Prompter {
public:
    Answer askYesNo(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    void showMessage(const QString &text) override;
    QString inputBox(const QString &prompt, const QString &defaultText) override;
};

} // namespace velmora
