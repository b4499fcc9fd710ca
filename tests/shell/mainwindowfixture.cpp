/*
 * Supports the main-window tests. ScriptedDialogs answers file prompts from queued paths and logs
 * each prompt. The fixture builds a fresh KbMain over the sample system inside a temporary folder.
 * treeLines and clickNode read the window's tree or click it. SetUp connects the dialogs and both
 * folders before it loads the sample system, then clears the shared scripted services. TearDown
 * destroys the window and then points the tree host back at those services.
 */
#include "mainwindowfixture.h"

#include "files/xmlfile.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace velmora::test {

QString ScriptedDialogs::openFile(QWidget *, const QString &title, const QString &, const QString &filter)
{
    asked << QStringLiteral("open %1 %2").arg(title, filter);
    // Once the queued answers run out, every later prompt returns an empty path, which stands for
    // a cancel.
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString ScriptedDialogs::saveFile(QWidget *, const QString &title, const QString &, const QString &filter)
{
    asked << QStringLiteral("save %1 %2").arg(title, filter);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    main = std::make_unique<KbMain>();
    main->setFileDialogs(&dialogs);
    main->setProgramFolder(dir.path());
    main->setSettingsFolder(dir.path());
    LoadSampleSystem();
    // The services are cleared after the load, so anything reported while loading does not appear
    // in a test's checks on messages or questions.
    services().clear();
}

void MainWindowTest::TearDown()
{
    main.reset();
    setTreeHost(&services());
}

QString MainWindowTest::sampleFile(const QString &name)
{
    const QString file = path(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    // Writes the XML text of the system loaded at call time. A failed open is only an EXPECT
    // failure, and the path is still returned.
    out.write(XmlFileText());
    return file;
}

QStringList treeLines(const KbMain &main)
{
    QStringList lines;
    // std::function is used instead of auto so the lambda can call itself. Each line is the key
    // from UserRole, a bar, then the shown text, indented one blank per depth. For example, a
    // class under a grade gives " Sba06级1班|1班".
    std::function<void(const QTreeWidgetItem *, int)> walk = [&](const QTreeWidgetItem *item, int depth) {
        lines << QString(depth, QLatin1Char(' ')) + item->data(0, Qt::UserRole).toString() + QLatin1Char('|')
                     + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    const QTreeWidget *tree = main.TreeView1();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

void clickNode(KbMain &main, const QString &key, Qt::MouseButton button)
{
    QTreeWidgetItem *item = main.node(key);
    // An ASSERT in a void helper only returns from this function. The calling test keeps running.
    ASSERT_NE(item, nullptr) << key.toStdString();
    // Every ancestor is expanded so the item is visible and has a non-empty rectangle to click.
    for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    QTreeWidget *tree = main.TreeView1();
    tree->scrollToItem(item);
    // Clicks the centre of the item's rectangle in viewport coordinates, with no modifier keys.
    QTest::mouseClick(tree->viewport(), button, {}, tree->visualItemRect(item).center());
}

} // namespace velmora::test
