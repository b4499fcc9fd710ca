#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Small helpers for the spreadsheet tests: files on disk and hand-made ZIP packages.

namespace velmora::test {

using ZipMember = QPair<QString, QByteArray>;

// Writes a ZIP archive with the members deflated, in the given order.
void WriteZip(const QString &path, const QList<ZipMember> &members);

// The members of a minimal .xlsx package with one sheet "Sheet1" whose part holds sheetXml
// (the whole XML text) and, when sharedStrings is not empty, a shared-strings part with it.
QList<ZipMember> PackageWithSheet(const QByteArray &sheetXml, const QByteArray &sharedStrings = {});

QByteArray ReadAll(const QString &path);
void WriteAll(const QString &path, const QByteArray &data);

// The names in a folder, for checking that nothing was left behind.
QStringList FolderEntries(const QString &dir);

} // namespace velmora::test
