#pragma once

#include <QPixmap>
#include <QString>

namespace velmora {

// The folder of the program's executable: the help document and logo.jpg are looked up there,
// and the file dialogs start there.
QString ProgramFolder();

// The picture "logo.jpg" in folder, read only from a regular file of at most 16 MB: a null
// picture when there is none, or when anything else (a FIFO, which would block the start, a
// device, a folder) or no picture has that name.
QPixmap ProgramLogo(const QString &folder);

// The help document in the folder: "help.doc" where there is one, otherwise the user guide that
// the build puts beside the program, "help.html"; "" when neither is there.
QString HelpDocument(const QString &folder);

// Where the recent-file list ("userset.xml") and the older "userset.dat" live: the program's
// folder when it is writable, otherwise the user's configuration folder of this program.
QString UserSetFolder();

// Where the new-timetable wizard proposes to save: the given program folder when a file can be
// written into it, otherwise the user's documents folder, otherwise home. An installed program's
// folder is not writable, and a proposal there would always fail.
QString NewTimetableFolder(const QString &programFolder);

} // namespace velmora
