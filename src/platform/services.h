#pragma once

#include <QString>

// The small interfaces through which the core asks questions, shows messages, reports progress,
// lets the event loop run and keeps the main window's tree in step. The program installs widget
// implementations; tests install scripted ones. Until something is installed, quiet defaults apply:
// questions are answered No (or Cancel), messages and progress go nowhere, the tree does nothing.

namespace velmora {

enum class Answer { Yes, No, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer askYesNo(const QString &text) = 0;
    virtual Answer askYesNoCancel(const QString &text) = 0;
    virtual void showMessage(const QString &text) = 0;
    // An input box titled with the application title: the text typed, "" after Cancel. Without a
    // window the answer is always Cancel.
    virtual QString inputBox(const QString & /*prompt*/, const QString & /*defaultText*/) { return QString(); }
};

// A progress window with one caption and one line of text.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void begin(const QString &caption) = 0;
    virtual void setText(const QString &text) = 0;
    virtual void end() = 0;
};

// Lets the event loop run during long work.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void yield() = 0;
};

// The main window's tree of grades, classes, teachers, rooms and groups, and the timetable beside it.
class TreeHost {
public:
    virtual ~TreeHost() = default;
    virtual void Treeview1Add(const QString &InTxt, const QString &Act, const QString &FatherKey) = 0;
    virtual void TreeView1Rename(const QString &InTxt, const QString &Act, const QString &newName) = 0;
    virtual void TreeView1Remove(const QString &InTxt, const QString &Act) = 0;
    // Direct access to the nodes, for the grade and class routines: a node as the last child of
    // parentKey ("" = a top-level node), and a node's key and text changed.
    virtual void addNode(const QString &parentKey, const QString &key, const QString &text, int image,
                         int selectedImage) = 0;
    virtual void setNode(const QString &oldKey, const QString &newKey, const QString &newText) = 0;
    // Rebuilds the whole tree from the model (grades with their classes, teachers, rooms, groups),
    // hides the views and shows the logo.
    virtual void rebuild() = 0;
    // Selects the node Act & InTxt, when there is one.
    virtual void TreeView1Select(const QString & /*InTxt*/, const QString & /*Act*/) {}
    // A dialog has written into the model (a save, a rename, a new or deleted record): the
    // timetable shown beside the tree is drawn again from the model.
    virtual void followModel() {}
};

// Opens a file that the program wrote with the desktop's program for its kind (a printed timetable
// sheet in the spreadsheet program). False when nothing could be started for it.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool openDocument(const QString &path) = 0;
};

Prompter &prompter();
ProgressSink &progress();
// The progress window of the print jobs (its own window, apart from the file progress).
ProgressSink &printProgress();
DocumentOpener &documentOpener();
EventPump &eventPump();
TreeHost &treeHost();

// Installs an implementation; nullptr restores the quiet default. The caller keeps ownership.
void setPrompter(Prompter *p);
void setProgressSink(ProgressSink *p);
void setPrintProgressSink(ProgressSink *p);
void setDocumentOpener(DocumentOpener *o);
void setEventPump(EventPump *p);
void setTreeHost(TreeHost *t);

// While a routine builds a new system in place of the current one, the main window's tree stays as
// it is (the quiet default takes its calls); the routine rebuilds it once at the end.
class TreeOnHold {
public:
    TreeOnHold() : saved_(&treeHost()) { setTreeHost(nullptr); }
    ~TreeOnHold() { setTreeHost(saved_); }
    TreeOnHold(const TreeOnHold &) = delete;
    TreeOnHold &operator=(const TreeOnHold &) = delete;

private:
    TreeHost *saved_;
};

// The title that message boxes and the main window's caption show.
QString ApplicationTitle();
void setApplicationTitle(const QString &title);

} // namespace velmora
