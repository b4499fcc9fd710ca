#pragma once

#include "files/openresult.h"

#include <QByteArray>
#include <QString>

// The 3.X timetable file: one XML document, root 课表信息, version "V3.0", that holds the whole
// timetable system except the move log and the current-file path.

namespace velmora {

// Writes the model to FileName. The document goes to a temporary file beside it, which replaces
// FileName only when the whole write succeeded; then CurFile becomes FileName and the recent-file
// list marks it. On failure (false) the old file, CurFile and the list are as they were.
bool CloseXML(const QString &FileName);

// The bytes that CloseXML writes for the model as it stands; changes nothing.
QByteArray XmlFileText();

// Reads FileName into the model, position by position over the lists it holds. A file that is not
// a timetable file of this version, or whose time grid is out of range, is refused with a message
// and changes nothing. After an open the move log is empty, the tree is rebuilt, CurFile is
// FileName and the recent-file list marks it.
OpenResult OpenXML(const QString &FileName);

} // namespace velmora
