/*
 * Starts the application: names it, sets its version, icon and Chinese interface, and registers
 * widget-based services for prompts, event pumping, file and print progress and document opening.
 * It then builds the main window and runs the event loop.
 */
#include "platform/services.h"
#include "platform/widgets/desktopopener.h"
#include "platform/widgets/fileoption.h"
#include "platform/widgets/printkbform.h"
#include "platform/widgets/widgeteventpump.h"
#include "platform/widgets/widgetprompter.h"
#include "shell/application.h"
#include "shell/kbmain.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setWindowIcon(velmora::ApplicationIcon());
    velmora::SetUpChineseUi(app);

    velmora::WidgetPrompter prompter;
    velmora::WidgetEventPump pump;
    velmora::FileProgress fileProgress;
    velmora::setPrompter(&prompter);
    velmora::setEventPump(&pump);
    velmora::setProgressSink(&fileProgress);
    velmora::PrintProgress printProgress;
    velmora::DesktopOpener opener;
    velmora::setPrintProgressSink(&printProgress);
    velmora::setDocumentOpener(&opener);
    int rc = 0;
    {
        velmora::KbMain main;
        // Both progress sinks report against the main window.
        fileProgress.setOwner(&main);
        printProgress.setOwner(&main);
        velmora::Main(main);
        rc = app.exec();
    }
    velmora::setDocumentOpener(nullptr);
    velmora::setPrintProgressSink(nullptr);
    velmora::setProgressSink(nullptr);
    velmora::setEventPump(nullptr);
    velmora::setPrompter(nullptr);
    return rc;
}
