#pragma once

#include <QByteArray>
#include <QString>

// Files that arrive from elsewhere are read only when they are ordinary files of a bounded size: a
// FIFO would block the program for good, a device or a sparse file of gigabytes would be read
// without end. The checks look at the opened file itself, so the path cannot change in between.

namespace velmora {

enum class FileCheck {
    Ok,
    Missing,    // nothing at the path (a dangling link included)
    NotRegular, // a folder, a FIFO, a device, a socket
    TooLarge,   // more bytes than the reader accepts
    Unreadable, // no permission, or an error of the file system
};

// Reads the whole regular file at path when it holds at most maxBytes. Otherwise data is left
// empty and why (when given) names the problem in words for the user. Never blocks on a FIFO.
FileCheck ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *data, QString *why = nullptr);

// The same checks without reading, for readers that open the file by its path themselves.
FileCheck CheckRegularFile(const QString &path, qint64 maxBytes, QString *why = nullptr);

// "2 MB" style size for messages: whole megabytes when at least one.
QString SizeText(qint64 bytes);

// A system error number in words for the user: the common ones in Chinese, others as the system
// words them.
QString ErrorText(int error);

} // namespace velmora
