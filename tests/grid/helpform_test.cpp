#include "grid/helpform.h"
#include "grid/kblable.h"
#include "support/modal.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace velmora;
using test::WhenModal;

namespace {

void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Shows the help text and runs act on the window once it is up; true when ShowHelp returned
// within the time the test allows.
bool showAndAct(const QString &text, std::function<void(HelpForm &)> act)
{
    bool acted = false;
    WhenModal<HelpForm>([&](HelpForm &form) {
        acted = true;
        act(form);
    });
    // A window left open would hang the test: close it after a while and fail.
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        if (auto *w = qobject_cast<HelpForm *>(QApplication::activeModalWidget()))
            w->close();
    });
    guard.start(5000);
    HelpForm::ShowHelp(text);
    return acted && !timedOut;
}

} // namespace

TEST(HelpForm, TheWindowAsDesigned)
{
    HelpForm form;
    EXPECT_EQ(form.size(), QSize(361, 249));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.parentWidget(), nullptr);
    EXPECT_EQ(form.KBLable1()->geometry(), QRect(0, 0, 361, 249));
    EXPECT_EQ(form.KBLable1()->Style(), 3);
    EXPECT_EQ(form.KBLable1()->BackColorOLD(), 0xC0FFFFu);
    EXPECT_EQ(form.Label1()->geometry(), QRect(8, 16, 345, 217));
    EXPECT_TRUE(form.Label1()->wordWrap());
    EXPECT_EQ(form.Label1()->text(), QString()) << "a new window holds no text";
    EXPECT_TRUE(form.Timer1()->isActive());
    EXPECT_EQ(form.Timer1()->interval(), 300);
}

TEST(HelpForm, ShowsTheTextAndClosesOnAClickOnIt)
{
    const QString text = QStringLiteral("  第一步：输入学校名称。\r\n  第二步：设置作息时间。");
    EXPECT_TRUE(showAndAct(text, [&](HelpForm &form) {
        EXPECT_TRUE(form.isModal());
        EXPECT_EQ(form.text(), text);
        EXPECT_EQ(form.Label1()->text(), QStringLiteral("  第一步：输入学校名称。\n  第二步：设置作息时间。"));
        test::SaveScreenshot(form, QStringLiteral("helpform"));
        QTest::mouseClick(form.Label1(), Qt::LeftButton, {}, QPoint(20, 20));
    }));

    // The next call shows only its own text.
    EXPECT_TRUE(showAndAct(QString(), [](HelpForm &form) {
        EXPECT_EQ(form.Label1()->text(), QString());
        // A release of any button over the balloon closes the empty panel.
        mouse(form.KBLable1(), QEvent::MouseButtonPress, QPoint(2, 240), Qt::RightButton, Qt::RightButton);
        mouse(form.KBLable1(), QEvent::MouseButtonRelease, QPoint(2, 240), Qt::RightButton, Qt::NoButton);
    }));
}

TEST(HelpForm, ClosesWhenAnotherWindowBecomesActive)
{
    QWidget other;
    EXPECT_TRUE(showAndAct(QStringLiteral("帮助"), [&](HelpForm &form) {
        for (int i = 0; i < 100 && !form.isActiveWindow(); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(form.isActiveWindow());
        other.show();
        QApplication::setActiveWindow(&other);
        // The window is gone once ShowHelp returns; the guard in showAndAct catches a miss.
    }));
}

// Switching to another program is seen only by the tick: the window system then reports no
// window of this program in front.
TEST(HelpForm, TheTickClosesTheWindowWhenTheFrontWindowChanges)
{
    QWidget caller;
    caller.show();
    QWindow *front = caller.windowHandle();
    HelpForm form([&] { return front; });
    form.show();
    QWindow *own = form.windowHandle();

    form.Timer1_Timer(); // not activated yet: the window that asked for help is still in front
    EXPECT_TRUE(form.isVisible());
    front = own;
    form.Timer1_Timer(); // the help window itself: remembered only
    form.Timer1_Timer();
    EXPECT_TRUE(form.isVisible());
    front = nullptr;
    form.Timer1_Timer();
    EXPECT_FALSE(form.isVisible());
}

TEST(HelpForm, OnlyTheLeftButtonDragsTheWindow)
{
    HelpForm form;
    form.move(100, 100);
    form.show();
    const QPoint start = form.pos();
    mouse(&form, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    mouse(&form, QEvent::MouseMove, QPoint(45, 25), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(form.pos(), start);
    mouse(&form, QEvent::MouseMove, QPoint(45, 25), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(form.pos(), start) << "not with another button held as well";

    mouse(&form, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    mouse(&form, QEvent::MouseMove, QPoint(45, 25), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form.pos(), start + QPoint(40, 20)) << "the grab point stays under the pointer";
}

TEST(HelpForm, TheTextGrowsTallerThenWiderUpToTheScreen)
{
    // A text of 60000 square pixels: its height at a width.
    auto text = [](int width) { return 60000 / width; };
    const struct {
        QSize least, most;
        QSize expected;
    } cases[] = {
        {{400, 100}, {1000, 800}, {400, 150}}, // taller at the least width
        {{400, 200}, {1000, 800}, {400, 200}}, // fits the least size
        {{400, 100}, {1000, 120}, {500, 120}}, // too tall for the screen: wider lines
        {{400, 20}, {450, 50}, {450, 50}},     // too long for any window: the screen's size
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.least.width() << "x" << c.least.height());
        EXPECT_EQ(HelpTextSize(c.least, c.most, text), c.expected);
    }
}
