// The Edit and Help menus of the main window. The Edit commands work on the whole school at once,
// ask nothing and redraw the view on screen.

#include "shell/kbmain.h"

#include "model/cellwrites.h"
#include "model/shape.h"
#include "model/timetablesystem.h"
#include "shell/frmabout.h"
#include "shell/programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

void KbMain::Menu_E_ClearaAuto_Click()
{
    for (int ban = 0; ban < Sys().BanList.size(); ++ban)
        ClearBanKb(ban, false);
    redrawShown();
}

void KbMain::Menu_E_ClearAll_Click()
{
    TimetableSystem &s = Sys();
    for (int ban = 0; ban < s.BanList.size(); ++ban)
        ClearBanKb(ban, true);
    for (Teacher &t : s.TeaList) {
        for (int njs = 0; njs < t.hb.size(); ++njs) {
            if (t.hb[njs] == 1) {
                t.hb[njs] = 0;
                if (njs < t.kb.size())
                    t.kb[njs] = -1;
            }
        }
    }
    for (Class &c : s.BanList) {
        for (Cell &cell : c.kb) {
            if (cell.hb == 1) {
                cell.hb = 0;
                cell.km.clear();
                cell.lt = 0;
                cell.locked = false;
                cell.room.clear();
                cell.tea.clear();
            }
        }
        c.ownPreset = false;
    }
    for (MergedLesson &m : s.HbList) {
        m.kb.fill(0);
        m.zou = -1;
    }
    for (QString &preset : s.DefaultPreset)
        if (!preset.isEmpty())
            preset = kAuto;
    redrawShown();
}

void KbMain::Menu_E_ClearLock_Click()
{
    for (int ban = 0; ban < Sys().BanList.size(); ++ban)
        ClearBanLocks(ban);
    redrawShown();
}

// The rooms' requirements stay; the merged lessons lose their slots but remain listed.
void KbMain::Menu_E_ClearTS_Click()
{
    TimetableSystem &s = Sys();
    for (Class &c : s.BanList)
        for (ClassSubject &row : c.km)
            row.ts.clear();
    for (Teacher &t : s.TeaList)
        t.ts.clear();
    for (SubjectGroup &g : s.GpList) {
        g.teaTs.clear();
        g.kmTs.clear();
    }
    for (MergedLesson &m : s.HbList)
        m.kb.fill(0);
    ReWriteTsKe();
    redrawShown();
}

void KbMain::Menu_E_RestTgp_Click()
{
    ReSetTeaGp();
    prompter().showMessage(QStringLiteral("设置完毕！"));
}

// The desktop opens the document with the program it has for its kind; the window does not wait
// for it. Where the desktop has none, the user is told where the document is, as after a print.
void KbMain::Menu_H_HowtoUse_Click()
{
    const QString help = HelpDocument(programFolder_);
    if (help.isEmpty()) {
        prompter().showMessage(QStringLiteral("没有找到帮助文件，请与作者联系！"));
        return;
    }
    if (!documentOpener().openDocument(help))
        prompter().showMessage(QStringLiteral("帮助文件是 %1，但无法打开它。\n请另行打开该文件。")
                                   .arg(QDir::toNativeSeparators(QFileInfo(help).absoluteFilePath())));
}

void KbMain::Menu_H_About_Click()
{
    frmAbout about(this);
    about.exec();
}

} // namespace velmora
