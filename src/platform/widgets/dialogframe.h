#pragma once

#include "platform/widgets/twips.h"

#include <QPointer>
#include <QWidget>

// The frame of the dialogs: laid out in twips, as their designs give them, and shown once where they
// open without blocking.

namespace velmora {

inline void PlaceTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
}

// The flags of a window with a fixed border, a title and a close box and no minimise or maximise
// button: a dialog, or (Qt::Window) a window of its own. Without CustomizeWindowHint the window
// system's default buttons stay. A window manager that ignores the Motif hints (openbox draws the
// buttons of every dialog) may still show them; at a fixed size they then do nothing.
inline Qt::WindowFlags FixedFrameFlags(Qt::WindowType type = Qt::Dialog)
{
    return type | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
         | Qt::WindowCloseButtonHint;
}

// A dialog with a fixed single border, a close box and no minimise or maximise button, whose inside
// is width x height twips. With an owner it has no taskbar entry of its own and opens centred on it.
inline void SetFixedDialogFrame(QWidget *dialog, int width, int height)
{
    dialog->setWindowFlags(FixedFrameFlags());
    dialog->setFixedSize(TwipsToPx(width), TwipsToPx(height));
}

// Shows the one window that opens without blocking, made by make() when there is none; each opening
// after a close builds it anew, and an open one comes to the front as it is.
template <typename T, typename Make>
T *ShowModelessOnce(QPointer<T> &instance, Make make)
{
    if (!instance) {
        instance = make();
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

} // namespace velmora
