// Arbitrary bytes as the recent-file list "userset.xml", read as the main window reads it at
// start-up. Every entry shows a path, marked "√" or not; the current file is the marked one (or
// stays as it was); and a list that the program writes reads back to the same entries.

#include "support/fuzzsupport.h"

#include "model/timetablesystem.h"
#include "shell/kbmain.h"
#include "shell/recentfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

using namespace velmora;
using fuzz::Require;

namespace {

// One window for every input, as a window is slow to make: an input sets the entries from 0 up to
// the length of its list, and the checks look at those alone.
KbMain *window;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static KbMain main;
    window = &main;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::StartInput();
    const QString path = fuzz::WriteInput(data, size, QStringLiteral("userset.xml"));
    const QString before = Sys().CurFile;

    const QList<RecentFile> files = ReadUserSetXml(path);
    QString current = before;
    for (const RecentFile &f : files) {
        Require(!f.path.isEmpty(), "an entry without a path");
        if (f.current)
            current = f.path;
    }

    window->setSettingsFolder(QFileInfo(path).path());
    window->OpenXmlFile();
    const QStringList captions = window->recentCaptions();
    Require(captions.size() >= files.size(), "entries of the list are missing from the menu");
    for (qsizetype k = 0; k < files.size(); ++k)
        Require(captions[k] == (files[k].current ? QStringLiteral("√") : QStringLiteral(" ")) + files[k].path,
                "a menu entry shows another path or mark", captions[k]);
    Require(Sys().CurFile == current, "the current file is not the marked entry", Sys().CurFile);

    const QString copy = QFileInfo(path).dir().filePath(QStringLiteral("written.xml"));
    Require(WriteUserSetXml(copy, files), "the list could not be written");
    const QList<RecentFile> again = ReadUserSetXml(copy);
    Require(again.size() == files.size(), "a written list reads back with another number of entries");
    for (qsizetype k = 0; k < files.size(); ++k)
        Require(again[k].path == files[k].path && again[k].current == files[k].current,
                "a written list reads back differently", again[k].path);
    return 0;
}
