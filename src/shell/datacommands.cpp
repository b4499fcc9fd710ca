#include "shell/kbmain.h"

#include "dialogs/systemset.h"
#include "platform/widgets/dialogframe.h"

// The Data menu's commands (and the toolbar buttons that do the same).

namespace velmora {

SystemSet *KbMain::systemSet() const { return systemSet_; }

void KbMain::Menu_D_System_Click()
{
    if (running_)
        return;
    ShowModelessOnce(systemSet_, [this] {
        auto *dialog = new SystemSet(this);
        // Every commit changes what the caption and the timetable on screen show (the period plan,
        // the weeks, the fixed presets), so both follow at once.
        connect(dialog, &SystemSet::settingsSaved, this, [this] {
            updateCaption();
            redrawShown();
        });
        return dialog;
    });
}

} // namespace velmora
