#pragma once

#include <QPointer>
#include <QWidget>

namespace velmora {

// Shows the one instance of a dialog that does not block its owner. The first time, and after it
// was closed, the dialog is made anew (owned by `owner`, deleted when it closes) and `made` is
// called with it before it shows; while it is open it is only brought to the front with what it
// shows.
template <typename T, typename Made>
T *ShowModeless(QPointer<T> &instance, QWidget *owner, Made made)
{
    if (!instance) {
        instance = new T(owner);
        instance->setAttribute(Qt::WA_DeleteOnClose);
        made(instance.data());
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

template <typename T>
T *ShowModeless(QPointer<T> &instance, QWidget *owner)
{
    return ShowModeless(instance, owner, [](T *) {});
}

} // namespace velmora
