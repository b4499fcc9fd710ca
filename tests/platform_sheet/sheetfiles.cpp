/*
 * Builds and inspects files for the spreadsheet tests. WriteZip uses minizip to pack named members
 * into a deflated ZIP archive, and PackageWithSheet supplies the members of a one-sheet workbook
 * package for it to pack. The remaining helpers read, write and list files on disk. The writing
 * helpers report failures through gtest assertions, and a fatal assertion ends only the helper,
 * not the calling test.
 */
#include "sheetfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <zip.h>

namespace velmora::test {

void WriteZip(const QString &path, const QList<ZipMember> &members)
{
    // The archive is created anew; QFile::encodeName turns the path into bytes in the local
    // file-name encoding, so non-ASCII names reach minizip intact.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr) << path.toStdString();
    for (const auto &[name, data] : members) {
        zip_fileinfo info{};
        // Each member gets a zeroed zip_fileinfo and is deflated at the fastest level; the
        // trailing 1 asks for Zip64 headers.
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        Z_DEFLATED, Z_BEST_SPEED, 1),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    // Closing writes the archive's central directory; an archive left unclosed cannot be opened as
    // a package.
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// The members come in a fixed order that tests index into: member 2 is xl/workbook.xml, and the
// sheet part is last unless sharedStrings is given.
QList<ZipMember> PackageWithSheet(const QByteArray &sheetXml, const QByteArray &sharedStrings)
{
    QByteArray rels =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";
    QList<ZipMember> members{
        {QStringLiteral("[Content_Types].xml"),
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {QStringLiteral("_rels/.rels"),
         R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)"},
        {QStringLiteral("xl/workbook.xml"),
         R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), rels},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
    };
    // The workbook relationships always name sharedStrings.xml, so leaving the part out makes rId2
    // refer to a member that is not there.
    if (!sharedStrings.isEmpty())
        members.append({QStringLiteral("xl/sharedStrings.xml"), sharedStrings});
    return members;
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, the same result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // Truncate makes a shorter write replace an older, longer file completely.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(data), data.size());
}

QStringList FolderEntries(const QString &dir)
{
    // Hidden names are included and . and .. are left out, sorted by name, so two listings compare
    // equal only when the folder holds the same entries.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace velmora::test
