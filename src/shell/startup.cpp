#include "shell/startup.h"

#include "model/shape.h"
#include "model/timetablesystem.h"
#include "shell/kbmain.h"
#include "shell/recentfiles.h"

#include <QFileInfo>

namespace velmora {

void Main(KbMain &main)
{
    setApplicationTitle(QStringLiteral("Velmora"));
    Sys().SchoolName = QStringLiteral("测试学校");
    if (QFileInfo::exists(main.UserSetXml())) {
        main.OpenXmlFile();
    } else if (QFileInfo::exists(main.UserSetDat())) {
        const QString last = ReadUserSetDat(main.UserSetDat());
        if (!last.isEmpty() && QFileInfo::exists(last))
            Sys().CurFile = last;
    }
    StartSystem(main);
}

void StartSystem(KbMain &main)
{
    ReSetSystem();
    CreateDefaultSystem();
    if (Sys().KsDay[40] == 0)
        SetDefaultKsTable();
    main.show();
    main.repaint();
    if (Sys().CurFile.isEmpty()) {
        main.Menu_F_New_Click();
        return;
    }
    // A remembered file that cannot be opened is no longer current, so that a later save cannot
    // write the sample system over it.
    if (!main.openTimetable(Sys().CurFile)) {
        Sys().CurFile.clear();
        main.uncheckMenuFiles();
    }
}

} // namespace velmora
