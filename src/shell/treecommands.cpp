#include "shell/kbmain.h"

#include "engine/qorvinban.h"
#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "shell/treemenu.h"
#include "views/timetableview.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

namespace velmora {

namespace {

const QString kRoomsPrompt = QStringLiteral("请输入新教室的名字（多个名字间用\"|\"分开）：");
const QString kGroupsPrompt = QStringLiteral("请输入新科目或者组的名字（多个名字间用\"|\"分开）：");
const QString kTeacherPrompt = QStringLiteral("请输入教师姓名或者拼音码：");
const QString kClassPrompt = QStringLiteral("请输入班级的名称或者简称（如“2006级3班”、“6.5”）：");
const QString kDelSubjectQuestion = QStringLiteral("所有班的这门课程都会被删除，是否继续？");

constexpr QChar kEnter = QChar(13);

} // namespace

// --- Pop-up menu ---------------------------------------------------------------------------------

void KbMain::setTreeDialog(TreeDialog dialog, TreeDialogOpener opener)
{
    if (opener)
        treeDialogs_.insert(dialog, std::move(opener));
    else
        treeDialogs_.remove(dialog);
    wireGridDialogs();
}

void KbMain::openTreeDialog(TreeDialog dialog, int index, const QString &name)
{
    auto it = treeDialogs_.constFind(dialog);
    if (it != treeDialogs_.constEnd())
        (*it)(index, name);
}

void KbMain::showTreeMenu(const QPoint &globalPos)
{
    const TreeMenu m = TreeMenuFor(SelKey);
    const QString kind = SelKey.left(3);

    // The view that 课表 would show, and the dialogs that 新建 and 设置 would open.
    ViewSlot slot = ViewSlot::Ban;
    TreeDialog setDialog = TreeDialog::SetBan;
    if (kind == QLatin1String("Ste")) {
        slot = ViewSlot::Tea;
        setDialog = TreeDialog::SetTea;
    } else if (kind == QLatin1String("Mlj")) {
        slot = ViewSlot::Lj;
        setDialog = TreeDialog::SetLj;
    } else if (kind == QLatin1String("Sjs")) {
        slot = ViewSlot::Gp;
        setDialog = TreeDialog::SetClassRom;
    } else if (kind == QLatin1String("Sgp")) {
        slot = ViewSlot::Gp;
        setDialog = TreeDialog::SetGroup;
    }
    bool addReady = true;
    if (kind == QLatin1String("Mlj"))
        addReady = hasTreeDialog(TreeDialog::NewBan);
    else if (kind == QLatin1String("Mte"))
        addReady = hasTreeDialog(TreeDialog::NewTeacher);

    struct Entry {
        const char *name;
        bool shown;
        QString caption;
        bool ready;
    };
    const Entry entries[] = {
        {"Menu_R_KB", m.kb, QString(), view(slot) != nullptr},
        {"Menu_R_Qorvin", m.qorvin, QString(), true},
        {"Menu_R_Add", m.add, m.addCaption, addReady},
        {"Menu_R_Del", m.del, QString(), true},
        {"Menu_R_ClearKb", m.clearKb, QString(), true},
        {"Menu_R_Set", m.set, m.setCaption, hasTreeDialog(setDialog)},
    };
    for (const Entry &e : entries) {
        QAction *a = command(QString::fromLatin1(e.name));
        if (e.shown && !e.caption.isEmpty())
            a->setText(e.caption);
        a->setVisible(e.shown);
        setAvailable(a, e.ready);
    }
    menuRight_->popup(globalPos);
}

void KbMain::Menu_R_Add_Click()
{
    const QString kind = SelKey.left(3);
    if (kind == QLatin1String("Mlj")) {
        openTreeDialog(TreeDialog::NewBan, -1, SelKey.mid(3));
    } else if (kind == QLatin1String("Mte")) {
        openTreeDialog(TreeDialog::NewTeacher, -1, QString());
    } else if (kind == QLatin1String("Mjs")) {
        const QString answer = prompter().inputBox(kRoomsPrompt, QString()).trimmed();
        for (const QString &name : SplitTypedNames(answer))
            AddClassRom(name, QString());
    } else if (kind == QLatin1String("Mgp")) {
        const QString answer = prompter().inputBox(kGroupsPrompt, QString()).trimmed();
        // Each becomes a subject of kind 待定; its property dialog makes a teaching group of it.
        for (const QString &name : SplitTypedNames(answer))
            AddGp(name, QString(), 0, true);
    }
}

// Classes, teachers, rooms and grades go without a question; a subject leaves every class.
void KbMain::Menu_R_Del_Click()
{
    CleaScr();
    const QString kind = SelKey.left(3);
    const QString name = SelKey.mid(3);
    if (kind == QLatin1String("Sba")) {
        const int ban = FindBan(name);
        if (ban >= 0)
            DelBan(ban);
    } else if (kind == QLatin1String("Ste")) {
        DelTea(name);
    } else if (kind == QLatin1String("Sjs")) {
        DelClassRom(name);
    } else if (kind == QLatin1String("Mlj")) {
        DelLj(name);
    } else if (kind == QLatin1String("Sgp")) {
        if (prompter().askYesNo(kDelSubjectQuestion) == Answer::Yes)
            DelGp(name);
    }
    showLogo();
}

// Clears the automatically placed lessons of a class, or of every class of a grade; locked
// cells, merged lessons and fixed presets stay.
void KbMain::Menu_R_ClearKb_Click()
{
    const QString kind = SelKey.left(3);
    const QString name = SelKey.mid(3);
    if (kind == QLatin1String("Sba")) {
        ClearBanKb(FindBan(name), false);
    } else if (kind == QLatin1String("Mlj")) {
        const int lj = FindLj(name);
        if (lj < 0)
            return;
        const QString grade = Sys().LjList[lj].name;
        for (int ban = 0; ban < Sys().BanList.size(); ++ban)
            if (Sys().BanList[ban].lj == grade)
                ClearBanKb(ban, false);
    } else {
        return;
    }
    // A view of a cleared class would otherwise go on showing, and dragging, lessons that are gone.
    redrawShown();
}

void KbMain::Menu_R_Qorvin_Click()
{
    if (SelKey.left(3) != QLatin1String("Sba"))
        return;
    QorvinBan(FindBan(SelKey.mid(3)));
    Menu_R_KB_Click();
}

void KbMain::Menu_R_Set_Click()
{
    const QString kind = SelKey.left(3);
    const QString name = SelKey.mid(3);
    if (kind == QLatin1String("Sba"))
        openTreeDialog(TreeDialog::SetBan, FindBan(name), name);
    else if (kind == QLatin1String("Ste"))
        openTreeDialog(TreeDialog::SetTea, FindTea(name), name);
    else if (kind == QLatin1String("Sjs"))
        openTreeDialog(TreeDialog::SetClassRom, FindClassRom(name), name);
    else if (kind == QLatin1String("Sgp"))
        openTreeDialog(TreeDialog::SetGroup, FindGp(name), name);
    else if (kind == QLatin1String("Mlj"))
        openTreeDialog(TreeDialog::SetLj, FindLj(name), name);
}

// --- View menu -----------------------------------------------------------------------------------

void KbMain::Menu_L_AllKB_Click()
{
    TimetableView *v = view(ViewSlot::Lj);
    if (!v)
        return;
    CleaScr();
    v->czStr.clear(); // the whole school
    v->ReWrite();
    picture1_->setCurrentWidget(v);
}

void KbMain::Menu_L_TeaKB_Click()
{
    const QString answer = prompter().inputBox(kTeacherPrompt, QString()).trimmed();
    const int tea = FindTeaByTyped(answer);
    if (tea < 0)
        return;
    showView(ViewSlot::Tea, QStringLiteral("Ste") + Sys().TeaList[tea].name);
}

void KbMain::Menu_L_BanKb_Click()
{
    const QString answer = prompter().inputBox(kClassPrompt, QString()).trimmed();
    const int ban = FindBanByTyped(answer);
    if (ban < 0)
        return;
    showView(ViewSlot::Ban, QStringLiteral("Sba") + BanFullName(ban));
}

// --- Type-ahead ----------------------------------------------------------------------------------

// Character keys and the text that an input method commits go to the type-ahead in place of the
// tree's own search by node text; keys without a character (arrows, page keys) and Tab keep
// their work.
bool KbMain::treeKeyEvent(QEvent *event)
{
    QString typed;
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        typed = key->text();
    } else if (event->type() == QEvent::InputMethod) {
        typed = static_cast<QInputMethodEvent *>(event)->commitString();
        if (typed.isEmpty())
            return false;
    } else {
        return false;
    }
    if (typed.isEmpty())
        return false;
    for (QChar c : std::as_const(typed))
        TreeView1_KeyPress(c);
    return true;
}

void KbMain::TreeView1_KeyPress(QChar KeyAscii)
{
    if (running_)
        return;
    if (KeyAscii == kEnter) {
        // Only a teacher's node has a timetable in the teacher view; on any other node, or none,
        // Enter does nothing.
        const QTreeWidgetItem *item = tree_->currentItem();
        const QString key = item ? item->data(0, Qt::UserRole).toString() : QString();
        TimetableView *v = view(ViewSlot::Tea);
        if (!v || !key.startsWith(QLatin1String("Ste")))
            return;
        CleaScr();
        v->czStr = key;
        v->ReWrite();
        picture1_->setCurrentWidget(v);
        return;
    }
    // Every key starts the second anew, so a name can be typed at an ordinary pace.
    timer1_->start();
    pyBuf_ += KeyAscii;
    SelectTeaByPy();
}

void KbMain::SelectTeaByPy()
{
    const int tea = FindTeaByPyPrefix(pyBuf_);
    if (tea >= 0)
        TreeView1Select(Sys().TeaList[tea].name, QStringLiteral("Ste"));
}

void KbMain::Timer1_Timer()
{
    pyBuf_.clear();
    timer1_->stop();
}

} // namespace velmora
