#pragma once

#include <QPixmap>
#include <QString>

namespace velmora {

// The folder of the program's executable: help.doc and logo.jpg are looked up there, and the
// file dialogs start there.
QString ProgramFolder();

// The picture "logo.jpg" in folder, read only from a regular file of at most 16 MB: a null
// picture when there is none, or when anything else (a FIFO, which would block the start, a
// device, a folder) or no picture has that name.
QPixmap ProgramLogo(const QString &folder);

// Where the recent-file list ("userset.xml") and the older "userset.dat" live: the program's
// folder when it is writable, otherwise the user's configuration folder of this program.
QString UserSetFolder();

} // namespace velmora
