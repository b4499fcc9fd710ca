#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace velmora {

// The small borderless window that a print job shows while it lays out its sheet: a picture of a
// printed timetable and one line of progress text. It opens with the text ShowTxt.
class PrintKBForm final : public QWidget {
    Q_OBJECT
public:
    PrintKBForm(QWidget *owner, const QString &ShowTxt);

    QLabel *Label1() const { return label1_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *label1_ = nullptr;
};

// The print progress window as the print jobs' progress service: each job loads a fresh window
// (begin, with the text it opens with), writes its texts into Label1 and unloads it (end).
class PrintProgress final : public ProgressSink {
public:
    // owner: the window the progress window centres on and stays above (may be null).
    void setOwner(QWidget *owner) { owner_ = owner; }
    PrintKBForm *window() const { return window_; }

    void begin(const QString &ShowTxt) override;
    void setText(const QString &text) override;
    void end() override;

private:
    void paint();

    QPointer<QWidget> owner_;
    QPointer<PrintKBForm> window_;
};

} // namespace velmora
