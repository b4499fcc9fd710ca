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

// A regular file held open after the checks of ReadRegularFile, for readers that read a part of it
// at a time: whatever the path names meanwhile (a FIFO renamed over it), every read comes from the
// file that was checked, and never from past the size it had then.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    // Opens path for reading, without blocking, and checks the file opened; on Ok it stays open.
    FileCheck open(const QString &path, qint64 maxBytes, QString *why = nullptr);
    qint64 size() const { return size_; }
    // Up to n bytes from offset into data; the number read (0 at the end), -1 on an error.
    qint64 readAt(qint64 offset, char *data, qint64 n) const;
    // The whole file; false, with why, on an error of the file system.
    bool readAll(QByteArray *data, QString *why = nullptr) const;

private:
    int fd_ = -1;
    qint64 size_ = 0;
};

// "2 MB" style size for messages: whole megabytes, rounded up, when at least one.
QString SizeText(qint64 bytes);

// A system error number in words for the user: the common ones in Chinese, others as the system
// words them.
QString ErrorText(int error);

} // namespace velmora
