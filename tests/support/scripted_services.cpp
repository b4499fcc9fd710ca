/*
 * Installs itself as every platform service on construction and removes itself on destruction, so
 * the single static instance from services() serves all tests. Questions take scripted answers in
 * order and fall back to defaultAnswer, and input boxes take scripted texts or return an empty
 * string. Every call is appended to a list for inspection, and clear() restores the starting state
 * between tests.
 */
#include "support/scripted_services.h"

namespace velmora::test {

ScriptedServices::ScriptedServices()
{
    setPrompter(this);
    setProgressSink(this);
    setPrintProgressSink(this);
    setDocumentOpener(this);
    setEventPump(this);
    setTreeHost(this);
}

// Each setter gets nullptr so that the installed services stop pointing at this object once the
// static is destroyed at exit.
ScriptedServices::~ScriptedServices()
{
    setPrompter(nullptr);
    setProgressSink(nullptr);
    setPrintProgressSink(nullptr);
    setDocumentOpener(nullptr);
    setEventPump(nullptr);
    setTreeHost(nullptr);
}

void ScriptedServices::clear()
{
    answers.clear();
    defaultAnswer = Answer::Yes;
    inputs.clear();
    questions.clear();
    inputPrompts.clear();
    messages.clear();
    progressTexts.clear();
    progressCaptions.clear();
    treeCalls.clear();
    yields = 0;
    progressOpen = 0;
    openedDocuments.clear();
    openSucceeds = true;
}

// The question is recorded before it is answered, so questions also lists those that defaultAnswer
// answered.
Answer ScriptedServices::next(const QString &text)
{
    questions << text;
    if (answers.isEmpty())
        return defaultAnswer;
    return answers.takeFirst();
}

Answer ScriptedServices::askYesNo(const QString &text)
{
    Answer a = next(text);
    // Any scripted answer other than Yes becomes No, since a yes/no question has only those two
    // outcomes.
    return a == Answer::Yes ? Answer::Yes : Answer::No;
}

Answer ScriptedServices::askYesNoCancel(const QString &text) { return next(text); }
void ScriptedServices::showMessage(const QString &text) { messages << text; }

QString ScriptedServices::inputBox(const QString &prompt, const QString &defaultText)
{
    // The prompt and the default are stored joined by '|': prompt "Name" with default "x" is
    // recorded as "Name|x".
    inputPrompts << prompt + QLatin1Char('|') + defaultText;
    return inputs.isEmpty() ? QString() : inputs.takeFirst();
}
void ScriptedServices::begin(const QString &caption)
{
    progressCaptions << caption;
    // progressOpen is begin calls minus end calls, so a test can check that it is back to 0 when
    // every progress bar was closed.
    ++progressOpen;
}
void ScriptedServices::setText(const QString &text) { progressTexts << text; }
void ScriptedServices::end() { --progressOpen; }
void ScriptedServices::yield() { ++yields; }

bool ScriptedServices::openDocument(const QString &path)
{
    openedDocuments << path;
    return openSucceeds;
}

void ScriptedServices::Treeview1Add(const QString &InTxt, const QString &Act, const QString &FatherKey)
{
    treeCalls << QStringLiteral("add %1 %2 %3").arg(InTxt, Act, FatherKey);
}

void ScriptedServices::TreeView1Rename(const QString &InTxt, const QString &Act, const QString &newName)
{
    treeCalls << QStringLiteral("rename %1 %2 %3").arg(InTxt, Act, newName);
}

void ScriptedServices::TreeView1Remove(const QString &InTxt, const QString &Act)
{
    treeCalls << QStringLiteral("remove %1 %2").arg(InTxt, Act);
}

void ScriptedServices::addNode(const QString &parentKey, const QString &key, const QString &text, int image,
                               int selectedImage)
{
    // The three strings fill %1 to %3 in a single arg call, and the two ints then fill %4 and %5.
    treeCalls << QStringLiteral("node %1 %2 %3 %4 %5").arg(parentKey, key, text).arg(image).arg(selectedImage);
}

void ScriptedServices::setNode(const QString &oldKey, const QString &newKey, const QString &newText)
{
    treeCalls << QStringLiteral("set %1 %2 %3").arg(oldKey, newKey, newText);
}

void ScriptedServices::rebuild() { treeCalls << QStringLiteral("rebuild"); }

void ScriptedServices::TreeView1Select(const QString &InTxt, const QString &Act)
{
    treeCalls << QStringLiteral("select %1 %2").arg(InTxt, Act);
}

ScriptedServices &services()
{
    static ScriptedServices instance;
    return instance;
}

} // namespace velmora::test
