#pragma once

#include <QString>

// The help texts of the settings dialogs, shown in the help pop-up.

namespace velmora {

// The text of tab 1 to 5 of the system settings dialog; "" for no tab.
QString SystemSetHelpText(int tab);
// The text of the limit-table dialog.
QString SetKeShiHelpText();
// The text of the class properties dialog.
QString SetBanHelpText();

} // namespace velmora
