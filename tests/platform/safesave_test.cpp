/*
 * Tests SaveReplacing, which hands a FileProducer a temporary path to write and then puts the
 * result at the target. It covers a new file, keeping an old file's permissions, writing through
 * chained, relative and dangling links, and names at the file-system length limit. Then a table of
 * refused targets checks each reason text, and the folder listing is compared before and after
 * each attempt so that no leftover entry goes unnoticed.
 */
#include "platform/safesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velmora;

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable file gives a marker, so a failed open cannot pass as matching empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A producer that writes the given bytes, or fails without writing them.
FileProducer writing(const QByteArray &bytes, bool succeed = true)
{
    // The lambda captures bytes by value, so it still holds them when it is stored in the table
    // below and called later.
    return [bytes, succeed](const QString &temporary, QString *why) {
        // The failing producer sets a reason and writes nothing; the refused table expects that
        // reason passed through unchanged.
        if (!succeed) {
            *why = QStringLiteral("写不下去");
            return false;
        }
        QFile f(temporary);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // Success requires that every byte was written.
        return f.write(bytes) == bytes.size();
    };
}

QStringList entries(const QString &folder)
{
    // Hidden and system entries are listed too, so a leftover entry of any kind or name changes
    // the list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// What a save does to what it finds at the path, and that a refused or failed save leaves it, and
// the folder, exactly as they were.
TEST(SafeSave, TheTargetIsReplacedOnlyWhenItIsARegularWritableFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path();

    const QString fresh = dir.filePath(QStringLiteral("fresh.xml"));
    ASSERT_TRUE(SaveReplacing(fresh, writing("new")));
    EXPECT_EQ(readFile(fresh), QByteArray("new"));

    // The old file's permissions stay.
    const QString old = dir.filePath(QStringLiteral("old.xml"));
    writeFile(old, "old");
    ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(SaveReplacing(old, writing("new")));
    EXPECT_EQ(readFile(old), QByteArray("new"));
    // The mask drops Qt's 0x0F00 "user" bits, which mirror the owner bits for the running user,
    // leaving only the owner, group and other bits to compare.
    EXPECT_EQ(QFile::permissions(old) & 0xF0FF, QFile::ReadOwner | QFile::WriteOwner);

    // A link stays a link; the file it leads to gets the new content, a relative link included.
    const QString target = dir.filePath(QStringLiteral("target.vtx"));
    writeFile(target, "old");
    const QString link = dir.filePath(QStringLiteral("link.vtx"));
    // The link's text is relative and resolves against the link's own folder; link2.vtx → link.vtx
    // → target.vtx.
    ASSERT_TRUE(QFile::link(QStringLiteral("target.vtx"), link));
    const QString linkToLink = dir.filePath(QStringLiteral("link2.vtx"));
    ASSERT_TRUE(QFile::link(link, linkToLink));
    ASSERT_TRUE(SaveReplacing(linkToLink, writing("new")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(linkToLink).isSymLink());
    EXPECT_EQ(readFile(target), QByteArray("new"));

    // A link that leads nowhere yet makes the file it names.
    const QString dangling = dir.filePath(QStringLiteral("dangling.vtx"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("made.vtx")), dangling));
    ASSERT_TRUE(SaveReplacing(dangling, writing("made")));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("made.vtx"))), QByteArray("made"));

    // Names up to the longest the file system takes: the temporary name fits too.
    const QString longest = dir.filePath(QString(251, u'a') + QStringLiteral(".vtx"));
    writeFile(longest, "old");
    ASSERT_TRUE(SaveReplacing(longest, writing("new")));
    EXPECT_EQ(readFile(longest), QByteArray("new"));
    // Each '课' takes 3 bytes in UTF-8: 83 × 3 + 2 = 251, as the next assertion confirms.
    const QString longChinese = dir.filePath(QString(83, u'课') + QStringLiteral(".x"));
    ASSERT_EQ(QFile::encodeName(QFileInfo(longChinese).fileName()).size(), 251);
    ASSERT_TRUE(SaveReplacing(longChinese, writing("new")));
    EXPECT_EQ(readFile(longChinese), QByteArray("new"));

    const QString readOnly = dir.filePath(QStringLiteral("read-only.xml"));
    writeFile(readOnly, "old");
    // No one has write permission on this file.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = dir.filePath(QStringLiteral("fifo-link.xml"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString subfolder = dir.filePath(QStringLiteral("folder.xml"));
    ASSERT_TRUE(QDir().mkdir(subfolder));
    const QString failing = dir.filePath(QStringLiteral("failing.xml"));
    writeFile(failing, "old");

    const struct {
        const char *what;
        QString path;
        FileProducer produce;
        QString why;
    } refused[] = {
        {"a write-protected file", readOnly, writing("new"), "文件是只读的"},
        {"a FIFO", fifo, writing("new"), "这不是一个普通文件"},
        {"a link to a FIFO", linkToFifo, writing("new"), "这不是一个普通文件"},
        {"a folder", subfolder, writing("new"), "这是一个文件夹"},
        {"a device", QStringLiteral("/dev/null"), writing("new"), "这不是一个普通文件"},
        {"a missing folder", dir.filePath(QStringLiteral("gone/a.xml")), writing("new"),
         QStringLiteral("文件夹“%1”不存在").arg(dir.filePath(QStringLiteral("gone")))},
        {"a failing write", failing, writing("new", false), "写不下去"},
    };
    // The listing is taken after all fixtures exist, so each refused save must leave exactly this
    // set.
    const QStringList before = entries(folder);
    for (const auto &c : refused) {
        QString why;
        EXPECT_FALSE(SaveReplacing(c.path, c.produce, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        EXPECT_EQ(entries(folder), before) << c.what << ": nothing is left behind";
    }
    EXPECT_EQ(readFile(readOnly), QByteArray("old"));
    EXPECT_EQ(readFile(failing), QByteArray("old"));
    QFileInfo fifoInfo(fifo);
    // The FIFO is still there and still not a regular file.
    EXPECT_FALSE(fifoInfo.isFile());
    EXPECT_TRUE(QFileInfo(linkToFifo).isSymLink());
}
