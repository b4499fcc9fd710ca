#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/widgets/widgetprompter.h"
#include "shell/application.h"
#include "shell/kbmain.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    velmora::SetUpChineseUi(app);

    velmora::setApplicationTitle(QStringLiteral("Velmora"));
    QApplication::setApplicationName(velmora::ApplicationTitle());
    velmora::Sys().SchoolName = QStringLiteral("测试学校");

    velmora::WidgetPrompter prompter;
    velmora::setPrompter(&prompter);
    velmora::KbMain main;
    velmora::StartSystem(main);
    int rc = app.exec();
    velmora::setPrompter(nullptr);
    return rc;
}
