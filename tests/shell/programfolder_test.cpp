#include "shell/programfolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace velmora;

// The start shows "logo.jpg" of the program's folder only when it is a picture in a regular file:
// a FIFO in its place would block the start for good, /dev/zero would be read without end.
TEST(ProgramLogo, OnlyAPictureInARegularFileIsShown)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.jpg"));
    const struct {
        const char *what;
        std::function<void()> make;
        QSize size; // 0 × 0: no picture
    } cases[] = {
        {"a picture",
         [&] {
             QImage picture(40, 30, QImage::Format_RGB32);
             picture.fill(Qt::white);
             ASSERT_TRUE(picture.save(logo, "JPG"));
         },
         QSize(40, 30)},
        {"nothing", [] {}, QSize(0, 0)},
        {"no picture", [&] { QFile f(logo); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("text"); }, QSize(0, 0)},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(logo).constData(), 0600), 0); }, QSize(0, 0)},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), logo)); }, QSize(0, 0)},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(logo)); }, QSize(0, 0)},
    };
    for (const auto &c : cases) {
        QFile::remove(logo);
        QDir().rmdir(logo);
        c.make();
        const QPixmap shown = ProgramLogo(dir.path());
        EXPECT_EQ(shown.size(), c.size) << c.what;
    }
}
