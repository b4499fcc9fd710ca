#include "platform/widgets/desktopopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace velmora {

bool DesktopOpener::openDocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace velmora
