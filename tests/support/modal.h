#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace velmora::test {

// Acts on the next modal dialog of type T once its event loop runs: call before the code that shows
// it modally. A dialog of another type, or none, fails the test and is closed.
template <typename T>
void WhenModal(std::function<void(T &)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        T *dialog = qobject_cast<T *>(modal);
        if (dialog) {
            act(*dialog);
            return;
        }
        ADD_FAILURE() << "the expected modal dialog did not show";
        if (modal)
            modal->close();
    });
}

// While it lives, a modal dialog that shows fails the test and is closed, so that a dialog that
// should not have opened cannot hang the test.
class NoModal {
public:
    NoModal()
    {
        QTimer::singleShot(0, &context_, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal dialog showed: " << modal->metaObject()->className();
                modal->close();
            }
        });
    }

private:
    QObject context_;
};

} // namespace velmora::test
