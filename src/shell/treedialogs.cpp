#include "shell/treedialogs.h"

#include "dialogs/newban.h"
#include "dialogs/newteacher.h"
#include "shell/kbmain.h"

namespace velmora {

// Every entry of the tree's menu that opens a dialog is wired here. The property dialogs of
// classes, teachers, rooms, subjects and groups and grades (SetBan, SetTea, SetClassRom, SetGroup,
// SetLj) are not part of the program yet; until a dialog is installed here its entry stays
// disabled.
void InstallTreeDialogs(KbMain &main)
{
    main.setTreeDialog(TreeDialog::NewBan,
                       [&main](int, const QString &grade) { NewBan::showModeless(&main, grade); });
    main.setTreeDialog(TreeDialog::NewTeacher, [&main](int, const QString &) { NewTeacher::showModeless(&main); });
}

} // namespace velmora
