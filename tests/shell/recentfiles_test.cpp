/*
 * Exercises the recent-file list and how the start reopens a timetable. It covers how the list
 * appears as menu captions, how it is written to and read back from the user settings XML, and how
 * it is trimmed to its places. It also covers how the start picks a file from userset.xml, then
 * userset.dat, then the New wizard. Tests use the fixture's window or a fresh KbMain pointed at
 * the fixture folder. Sys() is shared by the whole process, so cases clear Sys().CurFile or reset
 * process state before reading. Raw byte helpers let the exact on-disk form be compared and odd
 * inputs such as FIFOs, device links, oversized or malformed files be planted.
 */
#include "mainwindowfixture.h"
#include "model/timetablesystem.h"
#include "shell/recentfiles.h"
#include "shell/startup.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <sys/stat.h>

using namespace velmora;
using test::MainWindowTest;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to empty
// contents.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening WriteOnly truncates any earlier contents. A failed ASSERT_TRUE returns only from this
// helper, while gtest still marks the test failed.
void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Mark of the current entry: the first character of its caption, where other entries have a blank.
const QString kCheck = QStringLiteral("√");

// Starts the program in a fresh process state with both its folders at folder, counting in
// wizards how often the new-timetable wizard opens.
void startProgram(KbMain &start, const QString &folder, int &wizards)
{
    ResetProcessState();
    test::services().clear();
    start.setSettingsFolder(folder);
    start.setProgramFolder(folder);
    // The stub replaces the new-timetable wizard: it only counts calls and reports Stayed, so
    // wizards tells whether the start fell back to New. The captured wizards must outlive start,
    // which holds the lambda.
    start.setNewWizard([&wizards](QWidget *) {
        ++wizards;
        return NewSystemOutcome::Stayed;
    });
    Main(start);
}

} // namespace

TEST_F(MainWindowTest, RecentListIsWrittenInItsExactForm)
{
    // Checking /school/a.xml a second time neither duplicates it nor pushes it behind b; it stays
    // first and is marked current, while b keeps a blank before its path.
    main->CheckMenuFile(QStringLiteral("/school/a.xml"));
    main->CheckMenuFile(QStringLiteral("/school/b & c.xml"));
    main->CheckMenuFile(QStringLiteral("/school/a.xml"));
    EXPECT_EQ(main->recentCaptions(), QStringList({"√/school/a.xml", " /school/b & c.xml"}));
    ASSERT_TRUE(main->SaveXmlFile());
    // Exact form: & is escaped as &amp;, an unmarked entry gets an empty <选中/>, and an empty
    // contacts element closes the document.
    EXPECT_EQ(QString::fromUtf8(contents(main->UserSetXml())),
              QStringLiteral("<用户设置><课表文件><文件>/school/a.xml</文件><选中>√</选中>"
                             "<文件>/school/b &amp; c.xml</文件><选中/></课表文件><联系人/></用户设置>"));

    // A second window on the same settings folder rebuilds the list. CurFile is cleared first so
    // that its expected value can only come from the marked entry in the file.
    KbMain next;
    next.setSettingsFolder(dir.path());
    Sys().CurFile.clear();
    next.OpenXmlFile();
    EXPECT_EQ(next.recentCaptions(), QStringList({"√/school/a.xml", " /school/b & c.xml"}));
    EXPECT_EQ(Sys().CurFile, QStringLiteral("/school/a.xml"));
}

// Five entries are kept: the current file's first, then the others from the newest down; a free
// entry takes up one of the places.
TEST_F(MainWindowTest, RecentListKeepsFiveEntriesWithTheCurrentFileFirst)
{
    // After f0 to f6 and f1 again, the five places hold f1 as current plus the newest others. The
    // removed /f5.xml's entry is then freed, so four paths are written, and f0 and f2 have already
    // fallen off.
    for (int i = 0; i < 7; ++i)
        main->CheckMenuFile(QStringLiteral("/f%1.xml").arg(i));
    main->CheckMenuFile(QStringLiteral("/f1.xml"));
    QFile::remove(QStringLiteral("/f5.xml"));
    main->Menu_F_Files_Click(5); // gone: the entry becomes free
    ASSERT_TRUE(main->recentCaptions()[5].isEmpty());
    ASSERT_TRUE(main->SaveXmlFile());

    // Prefixing the mark to each path read back compares order, paths and the current flag in one
    // list; the free entry is not written at all.
    const QList<RecentFile> written = ReadUserSetXml(main->UserSetXml());
    QStringList paths;
    for (const RecentFile &f : written)
        paths << (f.current ? kCheck : QString()) + f.path;
    EXPECT_EQ(paths, QStringList({"√/f1.xml", "/f6.xml", "/f4.xml", "/f3.xml"}));
}

TEST_F(MainWindowTest, RecentListReadsListsNotWrittenByThisProgram)
{
    // A thousand entries, the third and the 700th marked.
    QByteArray thousand = "<用户设置><课表文件>";
    // Only the first five entries are kept, so the mark on entry 699 is dropped with it and
    // /f2.xml becomes current.
    for (int i = 0; i < 1000; ++i)
        thousand += "<文件>/f" + QByteArray::number(i) + ".xml</文件><选中>" + (i == 2 || i == 699 ? "√" : "")
                  + "</选中>";
    thousand += "</课表文件></用户设置>";
    struct Case {
        const char *name;
        QByteArray xml;
        QStringList captions;
        QString curFile;
    };
    // An empty path is skipped together with its mark. With two marks both captions are checked,
    // but the last one sets CurFile. Text in CDATA is taken literally, not as a character
    // reference. Input that is not the expected document leaves one empty caption and no current
    // file.
    const Case cases[] = {
        {"a file without mark", "<用户设置><课表文件><文件>/a.xml</文件></课表文件></用户设置>", {" /a.xml"}, ""},
        {"an empty path between two", "<用户设置><课表文件><文件>/a.xml</文件><选中/><文件></文件><选中>√</选中>"
                                      "<文件>/c.xml</文件><选中>√</选中></课表文件></用户设置>",
         {" /a.xml", "√/c.xml"}, "/c.xml"},
        {"two marks: the last is current", "<用户设置><课表文件><文件>/a.xml</文件><选中>√</选中>"
                                          "<文件>/b.xml</文件><选中>√</选中></课表文件></用户设置>",
         {"√/a.xml", "√/b.xml"}, "/b.xml"},
        {"more entries than the list keeps: the first five", thousand,
         {" /f0.xml", " /f1.xml", "√/f2.xml", " /f3.xml", " /f4.xml"}, "/f2.xml"},
        // A path that XML cannot carry is not cut short into another file's: the entry and its mark go.
        {"a NUL in a path", "<用户设置><课表文件><文件>/school&#0;b.xml</文件><选中>√</选中>"
                            "<文件>/c.xml</文件><选中/></课表文件></用户设置>",
         {" /c.xml"}, ""},
        {"a control character in a path", "<用户设置><课表文件><文件>/a&#x1f;.xml</文件><选中/>"
                                          "<文件>/b.xml</文件><选中>√</选中></课表文件></用户设置>",
         {"√/b.xml"}, "/b.xml"},
        {"a reference to NUL as the text of a CDATA section", "<用户设置><课表文件><文件><![CDATA[/a&#0;.xml]]></文件>"
                                                            "</课表文件></用户设置>",
         {" /a&#0;.xml"}, ""},
        {"not XML", "<用户设置><课表文件><文件>", {""}, ""},
        {"another document", "<html/>", {""}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(main->UserSetXml(), c.xml);
        // A fresh KbMain per case reads only the bytes just written, and no list is left over from
        // the previous case.
        KbMain next;
        next.setSettingsFolder(dir.path());
        Sys().CurFile.clear();
        next.OpenXmlFile();
        EXPECT_EQ(next.recentCaptions(), c.captions);
        EXPECT_EQ(Sys().CurFile, c.curFile);
    }
}

TEST_F(MainWindowTest, RecentEntryOfAMissingFileIsRemovedSilently)
{
    const QString current = sampleFile(QStringLiteral("current.xml"));
    main->CheckMenuFile(path(QStringLiteral("gone.xml")));
    main->CheckMenuFile(current);
    Sys().CurFile = current;
    // The queued Yes would answer any question the click asked; the checks below show none is
    // asked.
    test::services().answers = {Answer::Yes};

    main->Menu_F_Files_Click(0);
    // The missing file's entry becomes a free, empty caption and its menu action is hidden, while
    // the current file keeps its mark.
    EXPECT_EQ(main->recentCaptions(), QStringList({"", kCheck + current}));
    EXPECT_FALSE(main->findChildren<QAction *>(QStringLiteral("Menu_F_Files"))[0]->isVisible());
    EXPECT_TRUE(test::services().questions.isEmpty());
    EXPECT_TRUE(test::services().messages.isEmpty());

    main->Menu_F_Files_Click(1); // the current file: nothing happens
    EXPECT_TRUE(test::services().questions.isEmpty());
    // No progress window either: clicking the current file does not reopen it.
    EXPECT_EQ(test::services().progressCaptions, QStringList());
}

TEST_F(MainWindowTest, RecentEntryReopensItsFileWithoutProgressWindow)
{
    const QString file = sampleFile(QStringLiteral("school.xml"));
    main->CheckMenuFile(file);
    // Removing the mark keeps the file from counting as current, so the click below reopens it
    // instead of doing nothing.
    main->uncheckMenuFiles();
    main->Menu_F_Files_Click(0);
    EXPECT_EQ(Sys().CurFile, file);
    EXPECT_EQ(main->recentCaptions(), QStringList({kCheck + file}));
    EXPECT_TRUE(test::services().progressCaptions.isEmpty());
    EXPECT_TRUE(test::services().questions.isEmpty());
}

// The start: the recent-file list names the file to reopen; without it the older one-line file does;
// without either the New command runs. A remembered file that cannot be opened is not current.
TEST_F(MainWindowTest, StartReopensTheRememberedFile)
{
    const QString file = sampleFile(QStringLiteral("school.xml"));
    struct Case {
        const char *name;
        QByteArray userSetXml; // empty: no such file
        QByteArray userSetDat;
        QString curFile;
        QStringList captions;
        QStringList messages;
        int wizards;
    };
    const QByteArray fileUtf8 = file.toUtf8();
    const QByteArray gone = path(QStringLiteral("gone.xml")).toUtf8();
    // A FIFO would block the opening for good, and the window would never show.
    const QByteArray fifo = path(QStringLiteral("fifo.vtx")).toUtf8();
    // A FIFO named as the current file must be refused as not a regular file instead of blocking
    // the open; the expected message says so.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The cases fix the order of precedence. The XML list, if present, decides even when nothing
    // in it is marked, so the .dat file is ignored and the wizard runs. A marked file that is
    // missing or a FIFO stays in the list unmarked, with a message and no wizard. Only the first
    // line of the .dat file counts.
    const Case cases[] = {
        {"first start", "", "", "", {""}, {}, 1},
        {"list marks a file", "<用户设置><课表文件><文件>" + fileUtf8 + "</文件><选中>√</选中></课表文件><联系人/></用户设置>",
         "", file, {kCheck + file}, {}, 0},
        {"list marks a missing file", "<用户设置><课表文件><文件>" + gone + "</文件><选中>√</选中></课表文件></用户设置>", "",
         "", {QLatin1Char(' ') + QString::fromUtf8(gone)}, {QStringLiteral("这不是一个课表文件！")}, 0},
        {"list marks a FIFO", "<用户设置><课表文件><文件>" + fifo + "</文件><选中>√</选中></课表文件></用户设置>", "", "",
         {QLatin1Char(' ') + QString::fromUtf8(fifo)},
         {QStringLiteral("打开文件失败，可能这个文件不是本系统生成的。\n这不是一个普通文件")}, 0},
        {"list marks nothing, dat names a file", "<用户设置><课表文件><文件>" + fileUtf8 + "</文件><选中/></课表文件></用户设置>",
         fileUtf8 + "\r\n", "", {QLatin1Char(' ') + file}, {}, 1},
        {"dat only: first line counts", "", fileUtf8 + "\r\n" + gone + "\r\n", file, {kCheck + file}, {}, 0},
        {"dat names a missing file", "", gone + "\r\n", "", {""}, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(QStringLiteral("userset.xml")));
        QFile::remove(path(QStringLiteral("userset.dat")));
        if (!c.userSetXml.isEmpty())
            writeFile(path(QStringLiteral("userset.xml")), c.userSetXml);
        if (!c.userSetDat.isEmpty())
            writeFile(path(QStringLiteral("userset.dat")), c.userSetDat);
        KbMain start;
        int wizards = 0;
        startProgram(start, dir.path(), wizards);
        EXPECT_EQ(Sys().CurFile, c.curFile);
        EXPECT_EQ(start.recentCaptions(), c.captions);
        EXPECT_EQ(test::services().messages, c.messages);
        EXPECT_EQ(wizards, c.wizards);
        EXPECT_NE(Sys().KsDay[40], 0);
        EXPECT_EQ(Sys().SchoolName, QStringLiteral("测试学校"));
        EXPECT_NE(start.node(QStringLiteral("Sba一年级一班")), nullptr);
    }
    // Once the starts are done, the tree host is pointed back at the scripted services.
    setTreeHost(&test::services());
}

// Both lists are read only from a regular file of at most kMaxListBytes: anything else in their
// place is an empty list, so that the start neither waits on a FIFO nor reads a device without end.
TEST_F(MainWindowTest, StartReadsTheListsOnlyFromSmallRegularFiles)
{
    const QString file = sampleFile(QStringLiteral("school.xml"));
    const struct {
        const char *name;
        QByteArray list;
    } lists[] = {
        {"userset.xml", "<用户设置><课表文件><文件>" + file.toUtf8() + "</文件><选中>√</选中></课表文件></用户设置>"},
        {"userset.dat", file.toUtf8() + "\r\n"},
    };
    // The list followed by blanks, which neither file minds, up to size bytes.
    auto padded = [](const QByteArray &list, qint64 size) { return list + QByteArray(size - list.size(), ' '); };
    for (const auto &l : lists) {
        const QString at = path(QString::fromLatin1(l.name));
        const struct {
            const char *what;
            std::function<void()> make;
            QString curFile;
        } cases[] = {
            {"at the size limit", [&] { writeFile(at, padded(l.list, kMaxListBytes)); }, file},
            {"a byte over it", [&] { writeFile(at, padded(l.list, kMaxListBytes + 1)); }, QString()},
            {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); }, QString()},
            {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at)); }, QString()},
            {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(at)); }, QString()},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(l.name) + ": " + c.what);
            QFile::remove(path(QStringLiteral("userset.xml")));
            QFile::remove(path(QStringLiteral("userset.dat")));
            // The folder case leaves a directory at the list's path, which QFile::remove does not
            // delete, so it is removed separately before the next case.
            QDir().rmdir(at);
            c.make();
            KbMain start;
            int wizards = 0;
            startProgram(start, dir.path(), wizards);
            EXPECT_EQ(wizards, c.curFile.isEmpty() ? 1 : 0);
            EXPECT_EQ(Sys().CurFile, c.curFile);
            // A refused list file is treated silently as an empty list: no message tells the user.
            EXPECT_TRUE(test::services().messages.isEmpty());
        }
        // Both kinds of leftover at this path are cleaned up, so the other list's cases start
        // without it.
        QFile::remove(at);
        QDir().rmdir(at);
    }
    setTreeHost(&test::services());
}

// ReadUserSetDat returns the first line without its CRLF or LF ending. It returns the whole text
// when there is no line break, and an empty string for an empty or missing file. The gbk case
// checks that a first line that is not UTF-8 still reads as the expected path.
TEST(UserSetDat, OnlyTheFirstLineCountsInEitherEncoding)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("userset.dat"));
    struct Case {
        const char *name;
        QByteArray bytes;
        QString first;
    };
    const Case cases[] = {
        {"utf-8", "/课表/一.xml\r\n/other.xml\r\n", QStringLiteral("/课表/一.xml")},
        {"gbk", QByteArray("/\xbf\xce\xb1\xed.xml\n"), QStringLiteral("/课表.xml")},
        {"empty", "", QString()},
        {"no line break", "/a.xml", QStringLiteral("/a.xml")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.bytes);
        EXPECT_EQ(ReadUserSetDat(file), c.first);
    }
    EXPECT_EQ(ReadUserSetDat(dir.filePath(QStringLiteral("missing.dat"))), QString());
}
