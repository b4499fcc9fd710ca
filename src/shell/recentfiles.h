#pragma once

#include <QList>
#include <QString>

// The files of the recent-file list between runs of the program: "userset.xml", and the older
// one-line "userset.dat" that is read when the list is absent.

namespace velmora {

// The entries the list keeps, and the most bytes read of either file: a few kilobytes at most.
inline constexpr int kRecentFilesKept = 5;
inline constexpr qint64 kMaxListBytes = qint64(1) << 20;

struct RecentFile {
    QString path;
    bool current = false; // marked "√": the file that was current
};

// The entries of a recent-file list in file order, of its first kRecentFilesKept as the list keeps
// them: a list written elsewhere with thousands makes no more entries. A missing or unreadable file
// gives no entries, and so does anything but a regular file of at most kMaxListBytes; an entry
// without a mark counts as unmarked, and an entry with an empty path is left out, as is one whose
// path holds a character that XML cannot carry (a NUL, which would cut it short, another control
// character, a lone surrogate).
QList<RecentFile> ReadUserSetXml(const QString &fileName);

// Replaces the list with these entries, in this order. The old file is replaced only once the new
// one is complete; false when it cannot be written.
bool WriteUserSetXml(const QString &fileName, const QList<RecentFile> &files);

// The first line of "userset.dat" ("" when the file is missing or empty, or no regular file of at
// most kMaxListBytes). The file was written in the Chinese ANSI code page; a UTF-8 file is read as
// such.
QString ReadUserSetDat(const QString &fileName);

} // namespace velmora
