#pragma once

#include "shell/filedialogs.h"
#include "shell/kbmain.h"
#include "views/kbview.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {

// File dialogs that hand back scripted paths ("" = the user cancelled) and record what was asked.
class ScriptedDialogs final : public FileDialogs {
public:
    QStringList openAnswers;
    QStringList saveAnswers;
    QStringList asked; // "open <title> <filter>" or "save <title> <filter>"

    QString openFile(QWidget *owner, const QString &title, const QString &folder, const QString &filter) override;
    QString saveFile(QWidget *owner, const QString &title, const QString &folder, const QString &filter) override;
};

// A main window over the sample system, with scripted file dialogs and its program and settings
// folders in a fresh temporary folder.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString &name) const { return dir.filePath(name); }
    // Writes the sample system as a timetable file and returns its path.
    QString sampleFile(const QString &name);

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<KbMain> main;
};

// The tree as lines "key|text", depth-first, children indented by one blank per level.
QStringList treeLines(const KbMain &main);

// A click on the node with the key, its parents expanded first.
void clickNode(KbMain &main, const QString &key, Qt::MouseButton button = Qt::LeftButton);

// A view that remembers what it was asked to show.
class RecordingView final : public KbView {
public:
    RecordingView() : KbView(4215, 3000, 2000, 900, nullptr) {}
    int rewrites = 0;
    QString shown;
    void ReWrite() override
    {
        ++rewrites;
        shown = czStr;
    }
};

} // namespace velmora::test
