#pragma once

#include "files/openresult.h"
#include "model/systemlimits.h"
#include "platform/xmlcost.h"

#include <QByteArray>
#include <QString>

// The 3.X timetable file: one XML document, root 课表信息, version "V3.0", that holds the whole
// timetable system except the move log and the current-file path.

namespace velmora {

// The largest 3.X file the program reads, and the most memory its document tree may take: the
// file of a school of 1,000 classes with two weeks of 8 periods is about 28 MB and needs about
// 110 MB of tree; the file of the largest system (kMaxXmlNodes) needs 512 MB.
inline constexpr qint64 kMaxXmlFileBytes = kMaxXmlBytes;
inline constexpr qint64 kMaxXmlTreeBytes = kMaxXmlNodes * XmlCost::kNodeBytes;

// Why a file of this cost is not read, in words for the user; "" when it is.
QString XmlFileTooLarge(const XmlCost &cost);

// Writes the model to FileName. The document goes to a temporary file beside it (beside the file
// that a link leads to), which replaces that file only when the whole write succeeded; then CurFile
// becomes FileName and the recent-file list marks it. A text holding a character that XML cannot
// carry (a control character, a lone surrogate) is refused with a message naming its record, before
// anything is written; so is a system whose file the reader would refuse as too large (SystemTooLarge,
// XmlFileBytes over kMaxXmlFileBytes). On failure (false) the old file, CurFile and the list are as
// they were, no temporary file is left, and why (when given) tells what the file system refused: a
// target that is no regular file or may not be written, a missing folder, a full disk.
bool CloseXML(const QString &FileName, QString *why = nullptr);

// The bytes that CloseXML writes for the model as it stands; changes nothing.
QByteArray XmlFileText();

// The size of that file, counted without making it, in one pass over the model: its texts and
// numbers as the writer writes them, escapes included. What a save as a workbook and a read of it
// would make longer counts at its longer form (a logical value as "False", a short name with its
// ".", and so on), so that a system read back from its workbook counts no more. Past cap the count
// stops, at a value over cap.
qint64 XmlFileBytes(qint64 cap);

// Reads FileName into the model, position by position over the lists it holds. A file that is not
// a timetable file of this version, or whose time grid is out of range, is refused with a message
// and changes nothing; so is, with the reason on the message's second line, a path that is no
// regular file, a file too large or of too many elements (XmlFileTooLarge), or one whose system is
// larger than the model holds (SystemTooLarge). A system read whose texts could not be written in
// both formats (SystemTextsRefusal) is refused too, and the system that was open is put back.
// After an open the move log is empty, the tree is rebuilt, CurFile is FileName and the recent-file
// list marks it.
OpenResult OpenXML(const QString &FileName);

} // namespace velmora
