/*
 * Holds the process-wide services: prompts, two progress sinks, document opening, event pumping
 * and the tree view. Each pointer starts at a quiet implementation that does nothing. Each setter
 * installs the object it is given, or restores the quiet one when given null, so the accessors
 * never dereference null. The quiet prompter answers No to yes/no questions and Cancel to
 * yes/no/cancel ones. A headless run therefore goes on without a window.
 */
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

class QuietOpener final : public DocumentOpener {
public:
    // Returning false reports that no document was opened.
    bool openDocument(const QString &) override { return false; }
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
// A separate instance, so the print progress sink and the general progress sink are distinct
// objects.
QuietProgress quietPrintProgress;
QuietOpener quietOpener;
QuietPump quietPump;
QuietTree quietTree;

// The pointers are not owned: an object that was set must stay alive until it is replaced or reset
// with null.
Prompter *currentPrompter = &quietPrompter;
ProgressSink *currentProgress = &quietProgress;
ProgressSink *currentPrintProgress = &quietPrintProgress;
DocumentOpener *currentOpener = &quietOpener;
EventPump *currentPump = &quietPump;
TreeHost *currentTree = &quietTree;

// Returned by ApplicationTitle() until setApplicationTitle() replaces it.
QString appTitle = QStringLiteral("Velmora");

} // namespace

Prompter &prompter() { return *currentPrompter; }
ProgressSink &progress() { return *currentProgress; }
ProgressSink &printProgress() { return *currentPrintProgress; }
DocumentOpener &documentOpener() { return *currentOpener; }
EventPump &eventPump() { return *currentPump; }
TreeHost &treeHost() { return *currentTree; }

// Given null, each setter restores the quiet default instead of storing null.
void setPrompter(Prompter *p) { currentPrompter = p ? p : &quietPrompter; }
void setProgressSink(ProgressSink *p) { currentProgress = p ? p : &quietProgress; }
void setPrintProgressSink(ProgressSink *p) { currentPrintProgress = p ? p : &quietPrintProgress; }
void setDocumentOpener(DocumentOpener *o) { currentOpener = o ? o : &quietOpener; }
void setEventPump(EventPump *p) { currentPump = p ? p : &quietPump; }
void setTreeHost(TreeHost *t) { currentTree = t ? t : &quietTree; }

QString ApplicationTitle() { return appTitle; }
void setApplicationTitle(const QString &title) { appTitle = title; }

} // namespace velmora
