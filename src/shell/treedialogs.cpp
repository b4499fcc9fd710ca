/*
 * Registers one opener per TreeDialog on the main window, which the tree's pop-up menu later calls
 * with a node's index and name. Every lambda captures main by reference, so main must outlive its
 * registered openers.
 */
#include "shell/treedialogs.h"

#include "dialogs/propertydialogs.h"
#include "dialogs/setban.h"
#include "pickers/newban.h"
#include "pickers/newteacher.h"
#include "shell/kbmain.h"

namespace velmora {

// Every entry of the tree's menu that opens a dialog is wired here.
void InstallTreeDialogs(KbMain &main)
{
    main.setTreeDialog(TreeDialog::NewBan,
                       [&main](int, const QString &grade) { NewBan::showModeless(&main, grade); });
    main.setTreeDialog(TreeDialog::NewTeacher, [&main](int, const QString &) { NewTeacher::showModeless(&main); });
    // The property dialogs show the node's entity, modeless.
    main.setTreeDialog(TreeDialog::SetBan, [&main](int ban, const QString &) {
        // SetBan takes its class from a static member set here, just before showModeless; the
        // index is narrowed to qint16.
        SetBan::ban = static_cast<qint16>(ban);
        SetBan::showModeless(&main);
    });
    main.setTreeDialog(TreeDialog::SetTea, [&main](int tea, const QString &) { ShowSetTea(&main, tea, false); });
    main.setTreeDialog(TreeDialog::SetLj, [&main](int lj, const QString &) { ShowSetLj(&main, lj, false); });
    main.setTreeDialog(TreeDialog::SetClassRom,
                       [&main](int crom, const QString &) { ShowSetClassRom(&main, crom, false); });
    main.setTreeDialog(TreeDialog::SetGroup, [&main](int gp, const QString &) { ShowSetGroup(&main, gp, false); });
}

} // namespace velmora
