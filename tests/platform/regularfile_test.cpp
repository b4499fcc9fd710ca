/*
 * Tests ReadRegularFile and RegularFile::open on a table of paths: plain and empty files, links to
 * them, missing paths, dangling links, folders, FIFOs, a device and an oversized sparse file. For
 * each path it expects the same FileCheck result and reason text from both calls. It then checks
 * that the size limit is inclusive, and that an opened RegularFile reads the file it checked even
 * after the path is renamed over and the file grows.
 */
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

using namespace velmora;

namespace {

// An ASSERT in a helper returns only from the helper, so the calling test keeps running after a
// failed open.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// Only a regular file within the limit is read; a FIFO is refused at once instead of waiting for a
// writer, and a device or a sparse file of gigabytes is never read.
TEST(RegularFile, OnlyARegularFileWithinTheLimitIsRead)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.xml"));
    writeFile(plain, "<a/>");
    const QString empty = dir.filePath(QStringLiteral("empty.xml"));
    writeFile(empty, QByteArray());
    const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
    // mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString sparse = dir.filePath(QStringLiteral("sparse.xml"));
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize gives the file a length of 2 << 30 = 2147483648 bytes without writing them; the
        // reason text reports this as 2048 MB against the 1 MB limit.
        ASSERT_TRUE(f.resize(qint64(2) << 30));
    }
    const QString linkToPlain = dir.filePath(QStringLiteral("link.xml"));
    ASSERT_TRUE(QFile::link(plain, linkToPlain));
    const QString linkToZero = dir.filePath(QStringLiteral("zero.xml"));
    // Reading /dev/zero never reaches an end, so this link must be refused rather than read.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToZero));
    const QString linkToFifo = dir.filePath(QStringLiteral("fifo-link.xml"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString dangling = dir.filePath(QStringLiteral("dangling.xml"));
    // The link names a path that is never made.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dangling));

    const struct {
        const char *what;
        QString path;
        FileCheck check;
        QByteArray data;
        QString why;
    } cases[] = {
        {"a plain file", plain, FileCheck::Ok, "<a/>", QString()},
        {"an empty file", empty, FileCheck::Ok, QByteArray(), QString()},
        {"a link to a plain file", linkToPlain, FileCheck::Ok, "<a/>", QString()},
        {"nothing", dir.filePath(QStringLiteral("gone.xml")), FileCheck::Missing, QByteArray(), "文件不存在"},
        {"a dangling link", dangling, FileCheck::Missing, QByteArray(), "文件不存在"},
        {"a folder", dir.path(), FileCheck::NotRegular, QByteArray(), "这是一个文件夹"},
        {"a FIFO", fifo, FileCheck::NotRegular, QByteArray(), "这不是一个普通文件"},
        {"a link to a FIFO", linkToFifo, FileCheck::NotRegular, QByteArray(), "这不是一个普通文件"},
        {"a link to /dev/zero", linkToZero, FileCheck::NotRegular, QByteArray(), "这不是一个普通文件"},
        {"a sparse file of 2 GB", sparse, FileCheck::TooLarge, QByteArray(), "文件太大（2048 MB，最多 1 MB）"},
    };
    for (const auto &c : cases) {
        // The buffer starts out non-empty, so the cases show that a refused read leaves it empty
        // rather than untouched.
        QByteArray data = "left over";
        QString why;
        EXPECT_EQ(ReadRegularFile(c.path, qint64(1) << 20, &data, &why), c.check) << c.what;
        EXPECT_EQ(data, c.data) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        // Clearing the reason keeps the first call's text from passing the second call's check.
        why.clear();
        RegularFile file;
        EXPECT_EQ(file.open(c.path, qint64(1) << 20, &why), c.check) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
}

TEST(RegularFile, AFileOfExactlyTheLimitIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    writeFile(path, QByteArray(100, 'x'));
    QByteArray data;
    // The limit is inclusive: a 100-byte file is read under a limit of 100 but refused under 99,
    // and the refusal also empties data, which held the 100 bytes.
    EXPECT_EQ(ReadRegularFile(path, 100, &data), FileCheck::Ok);
    EXPECT_EQ(data.size(), 100);
    EXPECT_EQ(ReadRegularFile(path, 99, &data), FileCheck::TooLarge);
    EXPECT_TRUE(data.isEmpty());
}

// What an opened file reads is the file that was checked: a FIFO renamed over its path meanwhile
// neither blocks the read nor takes its place, and what the file gains after the check is not read.
TEST(RegularFile, AnOpenedFileIsReadWhateverThePathNamesMeanwhile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    writeFile(path, "checked");
    RegularFile file;
    ASSERT_EQ(file.open(path, 100), FileCheck::Ok);
    {
        QFile grown(path);
        ASSERT_TRUE(grown.open(QIODevice::Append));
        grown.write(" and grown");
    }
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // rename replaces the path in a single step, while the file opened above stays open.
    ASSERT_EQ(::rename(QFile::encodeName(fifo).constData(), QFile::encodeName(path).constData()), 0);

    QByteArray data;
    EXPECT_TRUE(file.readAll(&data));
    // readAll gives the seven bytes present at the check, not the appended " and grown".
    EXPECT_EQ(data, QByteArray("checked"));
    char tail[16];
    // Reading from offset 3 asks for 16 bytes but gets 4, the rest of "checked".
    EXPECT_EQ(file.readAt(3, tail, sizeof tail), 4);
    EXPECT_EQ(QByteArray(tail, 4), QByteArray("cked"));
}
