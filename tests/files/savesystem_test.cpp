#include "files/opensystem.h"
#include "files/savesystem.h"
#include "files/xmlfile.h"

#include "model/timetablesystem.h"
#include "platform/regularfile.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"
#include "xmltestfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace velmora;
using namespace velmora::test;

TEST(SaveSystem, TheNameChoosesTheFormat)
{
    struct Case {
        const char *name;
        bool xml;
    } cases[] = {
        {"a.xml", true}, {"a.XML", true}, {"a.Xml", true}, {".xml", true}, {"/school/2006.xMl", true},
        {"a.vtx", false}, {"a.xls", false}, {"a.xml.vtx", false}, {"xml", false}, {"a.xml ", false}, {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsXmlFileName(QString::fromUtf8(c.name)), c.xml) << c.name;
}

TEST(SaveSystem, AnXmlNameIsWrittenAndBecomesTheCurrentFile)
{
    LoadTinySystem();
    MarkedFiles marked;
    TempFolder folder;
    const QString name = folder.path(QStringLiteral("学校.Xml"));
    ASSERT_TRUE(SaveSystem(name));
    EXPECT_EQ(FirstDifference(ReadBytes(name), XmlFileText()), QString());
    EXPECT_EQ(Sys().CurFile, name);
    EXPECT_EQ(marked.files, QStringList{name});
}

TEST(SaveSystem, EveryOtherNameIsATimetableWorkbook)
{
    LoadTinySystem();
    MarkedFiles marked;
    TempFolder folder;
    for (const char *file : {"学校.vtx", "学校.xls", "学校.xml.vtx", "xml"}) {
        const QString name = folder.path(QString::fromUtf8(file));
        ASSERT_TRUE(SaveSystem(name)) << file;
        EXPECT_TRUE(ReadBytes(name).startsWith("PK")) << file << " is a workbook (a ZIP package), not XML";
        EXPECT_EQ(OpenSystem(name), OpenResult::Opened) << file;
        EXPECT_EQ(Sys().CurFile, name);
        EXPECT_EQ(marked.files.last(), name);
    }
    EXPECT_TRUE(services().messages.isEmpty());
}

TEST(SaveSystem, AFailedWriteKeepsTheOldFileAndTheCurrentFile)
{
    LoadTinySystem();
    MarkedFiles marked;
    TempFolder folder;
    Sys().CurFile = QStringLiteral("/earlier/file.xml");

    const QString inMissingFolder = folder.path(QStringLiteral("missing/a.xml"));
    EXPECT_FALSE(SaveSystem(inMissingFolder));
    EXPECT_FALSE(QFile::exists(inMissingFolder));

    // A write-protected file is found, and kept.
    const QString readOnly = folder.path(QStringLiteral("read-only.xml"));
    WriteBytes(readOnly, "old contents");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
    QString why;
    EXPECT_FALSE(SaveSystem(readOnly, &why));
    EXPECT_EQ(why, QStringLiteral("文件是只读的"));
    EXPECT_EQ(ReadBytes(readOnly), QByteArray("old contents"));
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files).size(), 1) << "no temporary file is left";

    EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier/file.xml"));
    EXPECT_TRUE(marked.files.isEmpty());
    EXPECT_EQ(services().progressOpen, 0);
    EXPECT_FALSE(services().progressTexts.contains(QStringLiteral("保存完毕！")));
}

namespace {

// Writes "old" into each of the files, then makes every further write into their folder fail as
// on a full disk: a file system of two pages, which the two files fill, mounted there in a mount
// namespace of this process alone; where the system allows no mount, a limit on the size of the
// files this process writes. Returns the reason that a writer should give.
QString fillUp(const QString &folder, const QStringList &files)
{
    const bool mounted = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                         && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=8k") == 0;
    for (const QString &file : files)
        WriteBytes(file, "old");
    if (mounted)
        return ErrorText(ENOSPC);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1, 1};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return QStringLiteral("no way to fill the disk");
    return ErrorText(EFBIG);
}

// Saves over a file on a full disk in both formats, with and without asking why; "" when every
// save failed as it should: the reason named, the old file kept, nothing left behind.
QString saveOnAFullDisk(const QString &folder)
{
    const QString target = folder + QStringLiteral("/学校");
    const QString reason = fillUp(folder, {target + QStringLiteral(".xml"), target + QStringLiteral(".vtx")});
    QStringList faults;
    for (const char *extension : {".xml", ".vtx"}) {
        for (const bool asked : {true, false}) {
            const QString path = target + QString::fromLatin1(extension);
            const QString what = QString::fromLatin1(extension) + (asked ? QStringLiteral(" asked") : QString());
            Sys().CurFile = QStringLiteral("/earlier/file");
            QString why;
            if (SaveSystem(path, asked ? &why : nullptr))
                faults << what + QStringLiteral(": saved");
            if (asked && why != reason)
                faults << what + QStringLiteral(": the reason is “") + why + QStringLiteral("”, not “") + reason + u'”';
            if (ReadBytes(path) != "old")
                faults << what + QStringLiteral(": the old file changed");
            if (Sys().CurFile != QStringLiteral("/earlier/file"))
                faults << what + QStringLiteral(": the current file changed");
            const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            if (left.size() != 2)
                faults << what + QStringLiteral(": left ") + left.join(u' ');
        }
    }
    services().clear();
    if (SaveSystemReported(target + QStringLiteral(".xml")))
        faults << QStringLiteral("reported: saved");
    if (services().messages != QStringList{QStringLiteral("未知原因导致操作失败!\n") + reason})
        faults << QStringLiteral("reported: ") + services().messages.join(u'|');
    return faults.join(u'\n');
}

} // namespace

// A full disk fails the save in words, keeps the old file and leaves no temporary file behind. It
// runs in a process of its own, whose file system or file size limit goes with it.
TEST(SaveSystem, AFullDiskIsNamedAndCostsNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LoadTinySystem();
    TempFolder folder;
    const QString path = folder.path(QString());
    EXPECT_EXIT(
        {
            const QString faults = saveOnAFullDisk(path);
            std::fprintf(stderr, "%s\n", faults.toLocal8Bit().constData());
            std::exit(faults.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(SaveSystem, ASaveReplacesTheOldFileWhole)
{
    LoadTinySystem();
    TempFolder folder;
    const QString name = folder.path(QStringLiteral("a.xml"));
    WriteBytes(name, QByteArray(200000, 'x'));
    ASSERT_TRUE(SaveSystem(name));
    EXPECT_EQ(FirstDifference(ReadBytes(name), XmlFileText()), QString());
}

// Windows that keep settings of their own compare the generation before writing them back.
TEST(OpenSystem, AFileReadMakesANewGenerationARefusalDoesNot)
{
    LoadTinySystem();
    TempFolder folder;
    const QString xml = folder.path(QStringLiteral("a.xml"));
    const QString vtx = folder.path(QStringLiteral("a.vtx"));
    ASSERT_TRUE(SaveSystem(xml));
    ASSERT_TRUE(SaveSystem(vtx));
    WriteBytes(folder.path(QStringLiteral("bad.xml")), "<not-a-timetable/>");

    quint32 generation = Sys().generation;
    for (const QString &name : {xml, vtx}) {
        ASSERT_EQ(OpenSystem(name), OpenResult::Opened);
        EXPECT_EQ(Sys().generation, ++generation);
    }
    for (const char *file : {"bad.xml", "missing.xml", "missing.vtx"}) {
        EXPECT_NE(OpenSystem(folder.path(QString::fromUtf8(file))), OpenResult::Opened) << file;
        EXPECT_EQ(Sys().generation, generation) << file;
    }
    ReSetSystem();
    EXPECT_EQ(Sys().generation, generation + 1);
}

// Memory that runs out half-way through a read: here the progress window throws when the reader
// has read the classes and reaches the teachers.
class FailingProgress final : public ProgressSink {
public:
    FailingProgress() : saved_(&progress()) { setProgressSink(this); }
    ~FailingProgress() override { setProgressSink(saved_); }
    void begin(const QString &) override { open = true; }
    void setText(const QString &text) override
    {
        if (text.startsWith(QStringLiteral("正在读入教师")))
            throw std::bad_alloc();
    }
    void end() override { open = false; }

    bool open = false;

private:
    ProgressSink *saved_;
};

// A read that stops half-way passes the exception on (the main window reports it) and leaves the
// system it found whole, not the classes of the file with the teachers of the system before.
TEST(OpenSystem, AReadThatStopsHalfWayLeavesTheSystemAsItWas)
{
    LoadTinySystem();
    TempFolder folder;
    const QString vtx = folder.path(QStringLiteral("a.vtx"));
    ASSERT_TRUE(SaveSystem(vtx));
    ResetProcessState();
    LoadSampleSystem();
    Sys().CurFile = QStringLiteral("/earlier/file.xml");
    const QByteArray before = XmlFileText();
    const quint32 generation = Sys().generation;

    {
        FailingProgress failing;
        EXPECT_THROW(OpenSystem(vtx), std::bad_alloc);
        EXPECT_FALSE(failing.open) << "the progress window is closed";
    }
    EXPECT_EQ(FirstDifference(XmlFileText(), before), QString());
    EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier/file.xml"));
    EXPECT_EQ(Sys().generation, generation);
    ASSERT_EQ(OpenSystem(vtx), OpenResult::Opened) << "the same file opens when memory suffices";
}
