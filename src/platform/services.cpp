#include "platform/services.h"

namespace velmora {

namespace {

class QuietPrompter final : public Prompter {
public:
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::Cancel; }
    void showMessage(const QString &) override {}
};

class QuietProgress final : public ProgressSink {
public:
    void begin(const QString &) override {}
    void setText(const QString &) override {}
    void end() override {}
};

class QuietPump final : public EventPump {
public:
    void yield() override {}
};

class QuietTree final : public TreeHost {
public:
    void Treeview1Add(const QString &, const QString &, const QString &) override {}
    void TreeView1Rename(const QString &, const QString &, const QString &) override {}
    void TreeView1Remove(const QString &, const QString &) override {}
    void addNode(const QString &, const QString &, const QString &, int, int) override {}
    void setNode(const QString &, const QString &, const QString &) override {}
    void rebuild() override {}
};

QuietPrompter quietPrompter;
QuietProgress quietProgress;
QuietPump quietPump;
QuietTree quietTree;

Prompter *currentPrompter = &quietPrompter;
ProgressSink *currentProgress = &quietProgress;
EventPump *currentPump = &quietPump;
TreeHost *currentTree = &quietTree;

QString appTitle = QStringLiteral("Velmora");

} // namespace

Prompter &prompter() { return *currentPrompter; }
ProgressSink &progress() { return *currentProgress; }
EventPump &eventPump() { return *currentPump; }
TreeHost &treeHost() { return *currentTree; }

void setPrompter(Prompter *p) { currentPrompter = p ? p : &quietPrompter; }
void setProgressSink(ProgressSink *p) { currentProgress = p ? p : &quietProgress; }
void setEventPump(EventPump *p) { currentPump = p ? p : &quietPump; }
void setTreeHost(TreeHost *t) { currentTree = t ? t : &quietTree; }

QString ApplicationTitle() { return appTitle; }
void setApplicationTitle(const QString &title) { appTitle = title; }

} // namespace velmora
