#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace velmora {

// The small borderless window that shows the progress of opening and saving a timetable: the
// application title at the top and one line of progress text at the bottom. Each operation loads
// a fresh window (begin) and unloads it at its end.
class FileOption final : public QWidget {
    Q_OBJECT
public:
    explicit FileOption(QWidget *owner);

    QLabel *Label1() const { return label1_; }
    QLabel *Label2() const { return label2_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
};

// The file progress window as the progress service of the core.
class FileProgress final : public ProgressSink {
public:
    // owner: the window that the progress window centres on and stays above (may be null).
    void setOwner(QWidget *owner) { owner_ = owner; }
    FileOption *window() const { return window_; }

    void begin(const QString &caption) override;
    // Writes the progress line; a window that stepped aside for a message comes back.
    void setText(const QString &text) override;
    void end() override;

private:
    void paint();

    QPointer<QWidget> owner_;
    QPointer<FileOption> window_;
};

// Places a window centred over its owner when the owner is shown, otherwise over the screen.
void CentreOver(QWidget *window, QWidget *owner);

// The progress window stays on top of the program's windows, so a message box or question would
// show under it and the program would look hung: every shown progress window is hidden before one
// shows. It comes back with the next progress text of its operation.
void HideFileProgressWindows();

} // namespace velmora
