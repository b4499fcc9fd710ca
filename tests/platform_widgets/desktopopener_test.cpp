#include "platform/widgets/desktopopener.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Stand-ins for the desktop's commands: small shell scripts in a folder of the test's own. Each
// opener leaves the argument it was given in the file "opened".
class DesktopOpenerTest : public testing::Test {
protected:
    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString file(const QString &name) const { return dir_.filePath(name); }
    QByteArray read(const char *name) const
    {
        QFile f(file(QString::fromUtf8(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    QByteArray opened() const { return read("opened"); }
    // The process id that a running opener left.
    qint64 openerPid() const { return read("pid").toLongLong(); }
    // The opener that would open anything: it notes the file and ends well.
    QString works() { return script(QStringLiteral("works"), "printf '%s' \"$1\" > \"$(dirname \"$0\")/opened\""); }
    // The desktop without a program for the file: xdg-open's "no method available".
    QString fails()
    {
        return script(QStringLiteral("fails"), "printf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\n"
                                               "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3");
    }
    // An opener that runs the program and waits for it, as xdg-open does without a desktop of its own.
    QString stays()
    {
        return script(QStringLiteral("stays"), "printf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\n"
                                               "echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 60");
    }
    QString noDefault() { return script(QStringLiteral("nodefault"), "exit 0"); }
    // A default program for the type asked, which it notes in "asked".
    QString calcDefault()
    {
        return script(QStringLiteral("calc"), "printf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\n"
                                              "echo libreoffice-calc.desktop");
    }

    QTemporaryDir dir_;
    const QString document_ = QStringLiteral("课表-20240101-120000.xlsx");
};

TEST_F(DesktopOpenerTest, TellsWhetherAProgramShowsTheFile)
{
    enum Opener { Works, Fails, Missing };
    const struct {
        const char *name;
        Opener opener;
        bool hasDefault;
        bool shown;
    } cases[] = {
        {"no default program, the opener finds one", Works, false, true},
        {"no default program, the opener finds none", Fails, false, false},
        {"no opener on the desktop", Missing, false, false},
        {"a default program", Works, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file(QStringLiteral("opened")));
        DesktopOpener::Commands commands;
        commands.open = {c.opener == Works ? works() : c.opener == Fails ? fails() : file(QStringLiteral("none"))};
        commands.queryDefault = {c.hasDefault ? calcDefault() : noDefault()};
        DesktopOpener opener(commands);
        const QString path = file(document_);
        EXPECT_EQ(opener.openDocument(path), c.shown);
        if (c.opener != Missing) { // a detached opener may take a moment
            EXPECT_TRUE(QTest::qWaitFor([&] { return opened() == path.toUtf8(); }, 10000)) << opened().constData();
        }
        if (c.hasDefault) {
            EXPECT_EQ(read("asked"), QByteArray("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
        }
    }
}

// Without a desktop of its own, xdg-open runs the program and waits for it. Such an opener is
// waited for only when the desktop names no default program, and then only for a while; either
// way it shows the file and is left running.
TEST_F(DesktopOpenerTest, AnOpenerThatKeepsRunningIsLeftToRun)
{
    const struct {
        const char *name;
        bool hasDefault;
        int waitMs;
        int leastMs;
        int mostMs;
    } cases[] = {
        {"no default program: waited for a while", false, 300, 300, 4000},
        {"a default program: not waited for", true, 5000, 0, 4000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file(QStringLiteral("pid")));
        DesktopOpener::Commands commands;
        commands.open = {stays()};
        commands.queryDefault = {c.hasDefault ? calcDefault() : noDefault()};
        commands.waitMs = c.waitMs;
        DesktopOpener opener(commands);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(opener.openDocument(file(document_)));
        EXPECT_GE(clock.elapsed(), c.leastMs);
        EXPECT_LT(clock.elapsed(), c.mostMs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return openerPid() > 0; }, 10000));
        EXPECT_EQ(::kill(pid_t(openerPid()), 0), 0) << "the opener still runs";
        ::kill(pid_t(openerPid()), SIGTERM);
        if (!c.hasDefault) { // the opener is a child of ours: once it ends, its process object goes
            EXPECT_TRUE(QTest::qWaitFor([&] { return ::kill(pid_t(openerPid()), 0) != 0; }, 10000));
            QTest::qWait(50);
        }
    }
}

// The file's name reaches the opener as it is, whatever characters it holds.
TEST_F(DesktopOpenerTest, TheNameIsPassedAsItIs)
{
    DesktopOpener::Commands commands;
    commands.open = {works()};
    commands.queryDefault = {noDefault()};
    DesktopOpener opener(commands);
    const QString path = file(QStringLiteral("a b;$(touch pwned)'\"`x`.xlsx"));
    EXPECT_TRUE(opener.openDocument(path));
    EXPECT_EQ(opened(), path.toUtf8());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
}

} // namespace
} // namespace velmora
