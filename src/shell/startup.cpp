#include "shell/startup.h"

#include "model/shape.h"
#include "model/timetablesystem.h"
#include "shell/kbmain.h"

namespace velmora {

void StartSystem(KbMain &main)
{
    ReSetSystem();
    CreateDefaultSystem();
    if (Sys().KsDay[40] == 0)
        SetDefaultKsTable();
    main.showMaximized();
    main.repaint();
}

} // namespace velmora
