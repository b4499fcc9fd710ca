// The help of the program: the user guide beside the program names the program's windows, menus
// and buttons as the program shows them (a caption renamed in the program and not in the guide
// leaves the user looking for something that is not there), and every help text of the program
// shows whole in its pop-up.

#include "dialogs/propertyform.h"
#include "dialogs/savegp.h"
#include "dialogs/savekcts.h"
#include "dialogs/setban.h"
#include "dialogs/setclassrom.h"
#include "dialogs/setgroup.h"
#include "dialogs/setkcts.h"
#include "dialogs/setlj.h"
#include "dialogs/settea.h"
#include "dialogs/settingshelp.h"
#include "dialogs/systemset.h"
#include "grid/helpform.h"
#include "grid/kblable.h"
#include "mainwindowfixture.h"
#include "pickers/selectkm2.h"
#include "pickers/selecttstea.h"
#include "pickers/setkm.h"
#include "pickers/tsgridform.h"
#include "platform/widgets/qorvinform.h"
#include "shell/newsystemdata.h"
#include "shell/newsystemform.h"
#include "shell/programfolder.h"
#include "shell/treemenu.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <memory>

using namespace velmora;
using test::MainWindowTest;

namespace {

// The texts a window shows as captions: its title, buttons, labels, frames, tabs, column heads,
// list, tree and combo box entries and the entries of its menus, each line without a mnemonic or
// a closing colon.
class Captions {
public:
    void add(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(QLatin1Char('&'));
        for (QString line : text.split(QLatin1Char('\n'))) {
            line = line.trimmed();
            while (line.endsWith(QStringLiteral("：")) || line.endsWith(QLatin1Char(':')))
                line.chop(1);
            if (!line.isEmpty())
                texts_.insert(line);
        }
    }
    void addWindow(const QWidget &w)
    {
        add(w.windowTitle());
        for (const QAbstractButton *b : w.findChildren<QAbstractButton *>())
            add(b->text());
        for (const QLabel *l : w.findChildren<QLabel *>())
            add(l->text());
        for (const QGroupBox *g : w.findChildren<QGroupBox *>())
            add(g->title());
        for (const QTabBar *t : w.findChildren<QTabBar *>())
            for (int i = 0; i < t->count(); ++i)
                add(t->tabText(i));
        for (const QTableWidget *t : w.findChildren<QTableWidget *>())
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem *head = t->horizontalHeaderItem(c))
                    add(head->text());
        for (const QComboBox *c : w.findChildren<QComboBox *>())
            for (int i = 0; i < c->count(); ++i)
                add(c->itemText(i));
        for (const QListWidget *l : w.findChildren<QListWidget *>())
            for (int i = 0; i < l->count(); ++i)
                add(l->item(i)->text());
        for (const QTreeWidget *t : w.findChildren<QTreeWidget *>())
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(t)); *it; ++it)
                add((*it)->text(0));
        for (const QMenu *m : w.findChildren<QMenu *>())
            add(m->title());
        for (const QAction *a : w.findChildren<QAction *>())
            add(a->text());
    }
    bool contains(const QString &text) const { return texts_.contains(text); }

private:
    QSet<QString> texts_;
};

// The names the guide marks as the program's own: <span class="ui">…</span> and the like.
QStringList namesInGuide(const QString &html)
{
    QStringList names;
    static const QRegularExpression marked(QStringLiteral("<(\\w+) class=\"ui\">([^<]*)</\\1>"));
    for (auto it = marked.globalMatch(html); it.hasNext();)
        names << it.next().captured(2);
    names.removeDuplicates();
    return names;
}

// Every text that a 帮助 button of the program shows.
QStringList programHelpTexts()
{
    QStringList texts;
    for (int step = 0; step < kWizardSteps; ++step)
        texts << StepHelp(step);
    for (int tab = 1; tab <= 5; ++tab)
        texts << SystemSetHelpText(tab);
    texts << SetKeShiHelpText() << SetBanHelpText() << SetGroupHelpText() << SetKCtsHelpText();
    return texts;
}

} // namespace

// The window keeps its designed size as the least and grows until the label holds the whole
// text, inside the balloon and on the screen.
TEST(HelpForm, EveryHelpTextOfTheProgramFitsItsWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList texts = programHelpTexts();
    // Taller than the screen at the least width: the window widens as well.
    const QString longest = QStringList(4, SetGroupHelpText()).join(QStringLiteral("\r\n"));
    texts << longest;
    for (const QString &text : std::as_const(texts)) {
        ASSERT_FALSE(text.isEmpty());
        SCOPED_TRACE(text.left(20).toStdString());
        HelpForm form;
        form.setText(text);
        const QLabel *label = form.Label1();
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the whole text shows";
        EXPECT_GE(form.width(), 361);
        EXPECT_GE(form.height(), 249);
        EXPECT_EQ(form.KBLable1()->geometry(), form.rect()) << "the balloon frames the whole window";
        EXPECT_TRUE(form.rect().contains(label->geometry()));
        EXPECT_TRUE(screen.contains(QRect(form.pos(), form.size()))) << "on the screen";
        EXPECT_EQ(QRect(form.pos(), form.size()).center(), screen.center());
        if (text == longest) {
            EXPECT_GT(form.width(), 361);
        }
    }
}

TEST_F(MainWindowTest, TheGuideNamesOnlyCaptionsTheProgramShows)
{
    // The guide as the build put it beside the program, where 如何使用 finds it.
    const QString guide = HelpDocument(QStringLiteral(VELMORA_PROGRAM_DIR));
    ASSERT_TRUE(guide.endsWith(QStringLiteral("/help.html"))) << guide.toStdString();
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList names = namesInGuide(QString::fromUtf8(file.readAll()));
    ASSERT_GT(names.size(), 50);

    Captions captions;
    // The main window with a class's timetable on screen: menus, toolbar, tree, the grid's buttons
    // and context menu; and the tree's pop-up menu for every kind of node.
    main->TreeView1()->expandAll();
    main->showView(ViewSlot::Ban, QStringLiteral("Sba一年级一班"));
    captions.addWindow(*main);
    for (const char *key : {"Mlj", "Sba", "Mte", "Ste", "Mjs", "Sjs", "Mgp", "Sgp"}) {
        const TreeMenu menu = TreeMenuFor(QString::fromUtf8(key));
        captions.add(menu.addCaption);
        captions.add(menu.setCaption);
    }

    // The wizard, every step of it.
    {
        NewSystemForm wizard(main.get(), dialogs, dir.path());
        for (int step = 0; step < 5; ++step) {
            captions.addWindow(wizard);
            for (QPushButton *b : wizard.findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("下一步") && b->isEnabled()) {
                    b->click();
                    break;
                }
        }
    }

    // The dialogs and pickers the guide walks through, as they open.
    std::vector<std::unique_ptr<QWidget>> windows;
    auto *setBan = new SetBan;
    windows.emplace_back(setBan);
    setBan->load();
    windows.emplace_back(new SetTea);
    windows.emplace_back(new SetGroup);
    windows.emplace_back(new SetClassRom);
    windows.emplace_back(new SetLj);
    windows.emplace_back(new SetKm);
    windows.emplace_back(new SystemSet);
    windows.emplace_back(new SetKCts);
    windows.emplace_back(new SelectKM2);
    windows.emplace_back(new SelectTsTea);
    auto *run = new QorvinForm(nullptr);
    windows.emplace_back(run);
    for (const auto &w : windows) {
        if (auto *form = qobject_cast<PropertyForm *>(w.get()))
            form->load();
        if (auto *grid = qobject_cast<TsGridForm *>(w.get()))
            grid->load();
        captions.addWindow(*w);
    }
    run->Command1()->click(); // the button names what it shows next
    captions.addWindow(*run);

    for (const QString &name : names)
        EXPECT_TRUE(captions.contains(name)) << "the guide names " << name.toStdString();
}
