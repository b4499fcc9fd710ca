#include "shell/treedialogs.h"

#include "dialogs/newban.h"
#include "dialogs/newteacher.h"
#include "dialogs/setban.h"
#include "grid/kbgrid.h"
#include "shell/kbmain.h"
#include "views/kbview.h"

namespace velmora {

// Every entry of the tree's menu that opens a dialog is wired here. The property dialogs of
// teachers, rooms, subjects and groups and grades (SetTea, SetClassRom, SetGroup, SetLj) are not
// part of the program yet; until a dialog is installed here its entry stays disabled.
void InstallTreeDialogs(KbMain &main)
{
    main.setTreeDialog(TreeDialog::NewBan,
                       [&main](int, const QString &grade) { NewBan::showModeless(&main, grade); });
    main.setTreeDialog(TreeDialog::NewTeacher, [&main](int, const QString &) { NewTeacher::showModeless(&main); });
    main.setTreeDialog(TreeDialog::SetBan, [&main](int ban, const QString &) {
        SetBan::ban = static_cast<qint16>(ban);
        SetBan::showModeless(&main);
    });
}

// The teacher grid's dialog (SetTea) is not part of the program yet; until it is installed here the
// teacher grid's 设置 stays disabled.
void InstallGridDialogs(ViewSlot slot, KbView &view)
{
    if (slot == ViewSlot::Ban) {
        view.grid()->setSettingsHandler([](bool isClass, int index) {
            if (!isClass || index < 0)
                return;
            SetBan::ban = static_cast<qint16>(index);
            SetBan::showModal();
        });
    }
}

} // namespace velmora
