#include "platform/widgets/qorvinform.h"

#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace velmora {

namespace {

const QString kShowResult = QStringLiteral("Qorvin结果");
const QString kShowLog = QStringLiteral("Qorvin过程");

} // namespace

QorvinForm::QorvinForm(QWidget *owner)
    : QDialog(owner, FixedFrameFlags())
{
    setObjectName(QStringLiteral("QorvinForm"));
    setWindowTitle(QStringLiteral("Qorvin"));
    setModal(false);

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    command1_ = new QPushButton(kShowResult, this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAutoDefault(false);
    pane_ = new QStackedWidget(this);
    list1_ = new QListWidget(pane_);
    list1_->setObjectName(QStringLiteral("List1"));
    // A run logs a line per teacher and level: thousands of lines, all one line high.
    list1_->setUniformItemSizes(true);
    text1_ = new QPlainTextEdit(pane_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane_->addWidget(list1_);
    pane_->addWidget(text1_);
    pane_->setCurrentWidget(list1_);

    // The design places the button over the end of the label; the button keeps at least its
    // design width and grows to its caption in the fonts of this platform.
    const int margin = TwipsToPx(120);
    int buttonWidth = std::max(TwipsToPx(975), command1_->sizeHint().width());
    int buttonHeight = std::max(TwipsToPx(375), command1_->sizeHint().height());
    int width = std::max(TwipsToPx(5130), TwipsToPx(4815) + 2 * margin);
    int paneTop = std::max(TwipsToPx(600), margin + buttonHeight + margin / 2);
    int paneHeight = TwipsToPx(2040);
    command1_->setGeometry(width - margin - buttonWidth, margin, buttonWidth, buttonHeight);
    label1_->setGeometry(margin, margin, width - 3 * margin - buttonWidth, buttonHeight);
    pane_->setGeometry(margin, paneTop, width - 2 * margin, paneHeight);
    setFixedSize(width, paneTop + paneHeight + margin);

    connect(command1_, &QPushButton::clicked, this, &QorvinForm::Command1_Click);
}

// The step reaches the screen at the next turn of the event loop: the run's next due yield, or the
// return to the event loop after the run.
void QorvinForm::announce(const QString &text)
{
    label1_->setText(text);
    list1_->addItem(text);
    scrollLogLater();
}

void QorvinForm::showStep(const QString &text) { label1_->setText(text); }

void QorvinForm::setResultText(const QString &text) { text1_->setPlainText(text); }

void QorvinForm::yield()
{
    if (budget_.take())
        QCoreApplication::processEvents();
}

void QorvinForm::setYieldClock(YieldBudget::Clock clock) { budget_ = YieldBudget(kYieldIntervalMs, std::move(clock)); }

// Scrolling lays out the whole log; once per turn of the event loop is enough.
void QorvinForm::scrollLogLater()
{
    if (scrollPending_)
        return;
    scrollPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scrollPending_ = false;
            list1_->scrollToBottom();
        },
        Qt::QueuedConnection);
}

bool QorvinForm::showsResult() const { return pane_->currentWidget() == text1_; }

void QorvinForm::Command1_Click()
{
    if (command1_->text() == kShowResult) {
        command1_->setText(kShowLog);
        pane_->setCurrentWidget(text1_);
    } else {
        command1_->setText(kShowResult);
        pane_->setCurrentWidget(list1_);
    }
}

// Esc closes the window like its close box, and so stops a run.
void QorvinForm::reject() { close(); }

void QorvinForm::closeEvent(QCloseEvent *event)
{
    CancelFlag = true;
    event->accept();
}

} // namespace velmora
