#pragma once

#include "platform/services.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora::test {

// Platform services for tests: questions take their answers from a script (or a default), and
// every question, message, progress text and tree call is recorded for the test to inspect.
// The print jobs' progress goes to the same lists as the file progress.
class ScriptedServices final : public Prompter, public ProgressSink, public EventPump, public TreeHost,
                               public DocumentOpener {
public:
    ScriptedServices();
    ~ScriptedServices() override;

    // Answers for the next questions, in order; when the script is used up, defaultAnswer applies.
    QList<Answer> answers;
    Answer defaultAnswer = Answer::Yes;

    // Texts typed into the next input boxes, in order; when used up, an input box is cancelled ("").
    QStringList inputs;

    QStringList questions;
    QStringList inputPrompts;
    QStringList messages;
    QStringList progressTexts;
    QStringList progressCaptions;
    QStringList treeCalls; // "add InTxt Act FatherKey", "rename ...", "remove ...", "node ...", "set ...", "rebuild", "select InTxt Act"
    int yields = 0;
    int progressOpen = 0;
    // Files handed to the desktop to open, and whether opening them succeeds.
    QStringList openedDocuments;
    bool openSucceeds = true;

    void clear();

    Answer askYesNo(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    void showMessage(const QString &text) override;
    QString inputBox(const QString &prompt, const QString &defaultText) override;
    void begin(const QString &caption) override;
    void setText(const QString &text) override;
    void end() override;
    void yield() override;
    void Treeview1Add(const QString &InTxt, const QString &Act, const QString &FatherKey) override;
    void TreeView1Rename(const QString &InTxt, const QString &Act, const QString &newName) override;
    void TreeView1Remove(const QString &InTxt, const QString &Act) override;
    void addNode(const QString &parentKey, const QString &key, const QString &text, int image,
                 int selectedImage) override;
    void setNode(const QString &oldKey, const QString &newKey, const QString &newText) override;
    void rebuild() override;
    void TreeView1Select(const QString &InTxt, const QString &Act) override;
    bool openDocument(const QString &path) override;

private:
    Answer next(const QString &text);
};

// The services installed for the running test; reset before each test.
ScriptedServices &services();

} // namespace velmora::test
