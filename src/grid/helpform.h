#pragma once

#include <QDialog>
#include <QSize>

#include <functional>

class QLabel;
class QTimer;
class QWindow;

namespace velmora {

class KBLable;

// The size of the help text's label: the least size, taller where the text needs it at that
// width, and wider where it would be taller than most allows; never beyond most.
QSize HelpTextSize(QSize least, QSize most, const std::function<int(int width)> &heightForWidth);

// The help pop-up: a small borderless window that shows one help text in a balloon frame, as large
// as the whole text needs, at least its designed size, on the screen. The
// 帮助 buttons of the dialogs call ShowHelp, which waits until the window has closed. The window
// closes as soon as the user turns to anything else: it loses the focus, a mouse button is released
// over the balloon, the text is clicked, or another window comes to the front.
class HelpForm final : public QDialog {
    Q_OBJECT
public:
    // The window that is in front, asked at every tick of Timer1; nullptr when a window of another
    // program is (the window system tells a program only about its own windows).
    using ForegroundQuery = std::function<QWindow *()>;

    explicit HelpForm(ForegroundQuery foreground = {});
    ~HelpForm() override;

    // Shows txtStr (paragraphs separated by CR LF, indented with blanks, shown as they come) in a
    // new help window, modally and without an owner; returns when the window has closed.
    static void ShowHelp(const QString &txtStr);

    KBLable *KBLable1() const { return kbLable1_; }
    QLabel *Label1() const { return label1_; }
    QTimer *Timer1() const { return timer1_; }

    // The help text as it was given.
    QString text() const { return text_; }
    void setText(const QString &txtStr);

    // One tick of Timer1: closes the window when another window has come to the front since the
    // last tick.
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitText();

    KBLable *kbLable1_ = nullptr;
    QLabel *label1_ = nullptr;
    QTimer *timer1_ = nullptr;
    ForegroundQuery foreground_;
    QString text_;
    QWindow *lastForeground_ = nullptr;
    bool wasActive_ = false;
    int grabX_ = 0; // twips
    int grabY_ = 0;
};

} // namespace velmora
