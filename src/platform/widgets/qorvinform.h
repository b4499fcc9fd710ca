#pragma once

#include "platform/runwindow.h"
#include "platform/widgets/yieldbudget.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace velmora {

// The window of the whole-school scheduling run: the current step, the log of announced steps and
// the result box, with a button that switches between the log and the result. Closing the window
// stops the run at its next yield. The window is not destroyed on close, so a run that still holds
// it can finish its current step safely; its owner replaces a closed window by a new one.
//
// The run yields after almost every unit of its work, thousands of times a second. The window lets
// the event loop run (and so repaints the step and the log, and handles a click or its closing)
// only once per kYieldIntervalMs of work; the other yields return at once.
class QorvinForm final : public QDialog, public RunWindow {
    Q_OBJECT
public:
    explicit QorvinForm(QWidget *owner);

    static constexpr int kYieldIntervalMs = 16;

    void announce(const QString &text) override;
    void showStep(const QString &text) override;
    void setResultText(const QString &text) override;
    void yield() override;
    bool cancelFlag() const override { return CancelFlag; }
    void setCancelFlag(bool on) override { CancelFlag = on; }

    QLabel *Label1() const { return label1_; }
    QPushButton *Command1() const { return command1_; }
    QListWidget *List1() const { return list1_; }
    QPlainTextEdit *Text1() const { return text1_; }
    bool showsResult() const;
    // The time source of the yields, for tests; the monotonic clock by default.
    void setYieldClock(YieldBudget::Clock clock);

    void Command1_Click();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void scrollLogLater();

    bool CancelFlag = false;
    YieldBudget budget_{kYieldIntervalMs};
    bool scrollPending_ = false;
    QLabel *label1_ = nullptr;
    QPushButton *command1_ = nullptr;
    QStackedWidget *pane_ = nullptr;
    QListWidget *list1_ = nullptr;
    QPlainTextEdit *text1_ = nullptr;
};

} // namespace velmora
