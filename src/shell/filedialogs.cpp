/*
 * Hands the file commands' open and save requests to Qt's standard dialogs, passing title,
 * starting folder and filter through unchanged.
 */
#include "shell/filedialogs.h"

#include <QFileDialog>

namespace velmora {

QString QtFileDialogs::openFile(QWidget *owner, const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

QString QtFileDialogs::saveFile(QWidget *owner, const QString &title, const QString &folder, const QString &filter)
{
    // Qt's own overwrite question is turned off because the save commands ask it themselves.
    return QFileDialog::getSaveFileName(owner, title, folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

} // namespace velmora
