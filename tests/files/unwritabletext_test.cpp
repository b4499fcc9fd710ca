// Characters that one road into the program lets through and a writer cannot hold: control
// characters, U+FFFE and U+FFFF, halves of surrogate pairs. Every reader refuses a file whose
// system holds one, before the open system changes; every system a reader keeps writes whole in
// both formats.

#include "files/configworkbook.h"
#include "files/kbxlsfile.h"
#include "files/opensystem.h"
#include "files/savesystem.h"
#include "files/textcosts.h"
#include "files/xmlfile.h"
#include "platform/sheet/workbookwriter.h"

#include "kbxlstestfiles.h"
#include "model/reclog.h"
#include "model/timetablesystem.h"
#include "platform_sheet/sheetfiles.h"
#include "support/scripted_services.h"
#include "support/xlsbytes.h"
#include "xmltestfiles.h"

#include <QFile>

#include <gtest/gtest.h>
#include <unzip.h>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

// Marks the place of the character in a text of the tiny system, until a file is made of it.
const QString kMark = QStringLiteral("QQ");

// The members of a ZIP file, in order.
QList<ZipMember> zipMembers(const QString &path)
{
    QList<ZipMember> members;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return members;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
            || unzOpenCurrentFile(zip) != UNZ_OK)
            break;
        QByteArray data(qsizetype(info.uncompressed_size), '\0');
        const int read = unzReadCurrentFile(zip, data.data(), unsigned(data.size()));
        unzCloseCurrentFile(zip);
        if (read != data.size())
            break;
        members.append({QString::fromUtf8(name), data});
    }
    unzClose(zip);
    return members;
}

// The workbook written as .xlsx at path, with the mark in its shared texts replaced by the text
// as it stands in the file ("_x0000_"): what no writer of ours makes.
void writeXlsx(const Workbook &book, const QString &path, const QByteArray &asStored)
{
    ASSERT_TRUE(WriteWorkbook(book, path));
    QList<ZipMember> members = zipMembers(path);
    bool replaced = false;
    for (ZipMember &m : members) {
        if (m.first == QLatin1String("xl/sharedStrings.xml") && m.second.contains(kMark.toLatin1())) {
            m.second.replace(kMark.toLatin1(), asStored);
            replaced = true;
        }
    }
    ASSERT_TRUE(replaced);
    QFile::remove(path);
    WriteZip(path, members);
}

// The workbook as a legacy .xls file at path, the mark replaced by the characters.
void writeXls(Workbook &book, const QString &path, const QString &characters)
{
    for (int i = 0; i < book.sheetCount(); ++i) {
        Worksheet &sheet = book.sheetAt(i);
        QList<std::pair<std::pair<int, int>, QString>> marked;
        sheet.forEachCell([&](int row, int column, const CellValue &value, const CellFormat &) {
            if (value.type() == CellValue::Type::Text && value.text().contains(kMark))
                marked.append({{row, column}, QString(value.text()).replace(kMark, characters)});
        });
        for (const auto &[cell, text] : marked)
            sheet.setValue(cell.first, cell.second, text);
    }
    WriteBytes(path, bench::XlsFile(book));
}

// The tiny system with the mark in one of its texts.
using Edit = std::function<void(TimetableSystem &)>;

template <typename Make>
auto fromTinySystem(const Edit &mark, Make make)
{
    TimetableSystem kept = std::move(Sys());
    Sys() = TimetableSystem();
    LoadTinySystem();
    mark(Sys());
    auto made = make();
    Sys() = std::move(kept);
    return made;
}

QByteArray xmlFile(const Edit &mark, const QByteArray &asStored)
{
    return fromTinySystem(mark, [] { return XmlFileText(); }).replace(kMark.toLatin1(), asStored);
}

const Edit teacherName = [](TimetableSystem &s) { s.TeaList[0].name = QStringLiteral("Od") + kMark + "rin"; };
const Edit teacherPinyin = [](TimetableSystem &s) { s.TeaList[1].py = kMark; };
const Edit lesson = [](TimetableSystem &s) { s.BanList[0].kb[2].km = QStringLiteral("语") + kMark + "文"; };
const Edit className = [](TimetableSystem &s) { s.BanList[1].name = QStringLiteral("二") + kMark + "班"; };
const Edit roomName = [](TimetableSystem &s) { s.ClassRomList[0].name = kMark; };
const Edit schoolName = [](TimetableSystem &s) { s.SchoolName = QStringLiteral("测试") + kMark; };
const Edit groupLeader = [](TimetableSystem &s) { s.GpList[2].leader = kMark; };

QString unwritable(const QString &record, const char *field, const char *code)
{
    return QStringLiteral("%1的“%2”含有XML文件不能保存的字符（U+%3）")
        .arg(record, QString::fromUtf8(field), QString::fromLatin1(code));
}

struct Road {
    const char *what;
    const char *fileName;
    std::function<void(const QString &path)> make;
    QString message; // the whole message of the refusal
};

// Opens each file over the tiny system: refused with its message, nothing changed.
void expectRefused(const QList<Road> &roads)
{
    for (const Road &road : roads) {
        SCOPED_TRACE(road.what);
        TempFolder folder;
        const QString path = folder.path(QString::fromLatin1(road.fileName));
        road.make(path);
        ExpectRefusedOverTinySystem(path, road.message);
    }
}

QString refusedToOpen(const QString &reason) { return kTextsUnwritableToOpen + u'\n' + reason; }

} // namespace

// A 3.X file: raw characters and character references that the parser hands on.
TEST(UnwritableText, The3XReaderRefusesAFileWhoseTextsHoldThem)
{
    auto file = [](const Edit &mark, const QByteArray &asStored) {
        return [=](const QString &path) { WriteBytes(path, xmlFile(mark, asStored)); };
    };
    const QString notTimetable = QStringLiteral("这不是一个课表文件！");
    expectRefused({
        {"a raw U+001F in a teacher's name", "a.xml", file(teacherName, "\x1F"),
         refusedToOpen(unwritable(QStringLiteral("教师“Od\uFFFDrin”"), "姓名", "001F"))},
        {"a reference to U+001F in a lesson", "a.xml", file(lesson, "&#31;"),
         refusedToOpen(unwritable(QStringLiteral("班“一年级一班”课表的第3格"), "课程", "001F"))},
        {"a raw U+0001 in a group's leader", "a.xml", file(groupLeader, "\x01"),
         refusedToOpen(unwritable(QStringLiteral("科目组“教研组”"), "组长", "0001"))},
        {"a raw U+FFFE in a class's name", "a.xml", file(className, "\xEF\xBF\xBE"),
         refusedToOpen(unwritable(QStringLiteral("班“一年级二\uFFFD班”"), "班名", "FFFE"))},
        {"a reference to U+FFFF in a room's name", "a.xml", file(roomName, "&#xFFFF;"),
         refusedToOpen(unwritable(QStringLiteral("教室“\uFFFD”"), "名称", "FFFF"))},
        // A NUL would cut its text short as the parser reads it: the file is refused as it stands.
        {"a reference to U+0000 in the school's name", "a.xml", file(schoolName, "&#0;"), notTimetable},
        {"a raw U+0000 in a teacher's name", "a.xml", file(teacherName, QByteArray(1, '\0')), notTimetable},
    });
}

// A workbook keeps in "_xHHHH_" what XML cannot carry, and a legacy .xls file holds UTF-16 as it is.
TEST(UnwritableText, TheWorkbookReaderRefusesAFileWhoseTextsHoldThem)
{
    auto xlsx = [](const Edit &mark, const char *asStored) {
        return [=](const QString &path) {
            writeXlsx(fromTinySystem(mark, [] { return KbXlsWorkbook(); }), path, asStored);
        };
    };
    auto xls = [](const Edit &mark, QString characters) {
        return [=](const QString &path) {
            Workbook book = fromTinySystem(mark, [] { return KbXlsWorkbook(); });
            writeXls(book, path, characters);
        };
    };
    expectRefused({
        {"_x0000_ in a teacher's pinyin", "a.vtx", xlsx(teacherPinyin, "_x0000_"),
         refusedToOpen(unwritable(QStringLiteral("教师“Wemba”"), "拼音码", "0000"))},
        {"_x001F_ in a lesson", "a.vtx", xlsx(lesson, "_x001F_"),
         refusedToOpen(unwritable(QStringLiteral("班“一年级一班”课表的第3格"), "课程", "001F"))},
        {"_xD800_ in a class's name", "a.vtx", xlsx(className, "_xD800_"),
         refusedToOpen(unwritable(QStringLiteral("班“一年级二\uFFFD班”"), "班名", "D800"))},
        {"_xFFFF_ in the school's name", "a.vtx", xlsx(schoolName, "_xFFFF_"),
         refusedToOpen(unwritable(QStringLiteral("系统设置"), "学校名", "FFFF"))},
        {"a NUL in a teacher's name", "a.xls", xls(teacherName, QString(QChar(0))),
         refusedToOpen(unwritable(QStringLiteral("教师“Od\uFFFDrin”"), "姓名", "0000"))},
        {"a lone U+D800 in a room's name", "a.xls", xls(roomName, QString(QChar(0xD800))),
         refusedToOpen(unwritable(QStringLiteral("教室“\uFFFD”"), "名称", "D800"))},
        {"U+FFFE in a group's leader", "a.xls", xls(groupLeader, QString(QChar(0xFFFE))),
         refusedToOpen(unwritable(QStringLiteral("科目组“教研组”"), "组长", "FFFE"))},
    });
}

// 导入设置 builds a new system from the workbook and keeps it only when both files hold it.
TEST(UnwritableText, TheImportRefusesAWorkbookWhoseTextsHoldThem)
{
    const struct {
        const char *what;
        const char *asStored; // in an .xlsx file; else the characters in an .xls file
        QString characters;
        QString reason;
    } cases[] = {
        {"_x0000_ in a teacher's name", "_x0000_", {},
         unwritable(QStringLiteral("教师“Od\uFFFDrin”"), "姓名", "0000")},
        {"_x001F_ in a teacher's name", "_x001F_", {},
         unwritable(QStringLiteral("教师“Od\uFFFDrin”"), "姓名", "001F")},
        {"a lone U+DC00 in a teacher's name", nullptr, QString(QChar(0xDC00)),
         unwritable(QStringLiteral("教师“Od\uFFFDrin”"), "姓名", "DC00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.path(QStringLiteral("settings.xlsx"));
        Workbook book = fromTinySystem(teacherName, [] { return KbSetBook(); });
        if (c.asStored)
            writeXlsx(book, path, c.asStored);
        else
            writeXls(book, path, c.characters);
        OpenTinySystemBefore();
        const QByteArray before = XmlFileText();

        QString why;
        EXPECT_EQ(InPutSet(path, &why), OpenResult::Failed);
        EXPECT_EQ(why, c.reason);
        EXPECT_EQ(FirstDifference(XmlFileText(), before), QString());
        EXPECT_EQ(RecLog().Count(), 1);
    }

    // The same workbook without the character imports.
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("settings.xlsx"));
    writeXlsx(fromTinySystem(teacherName, [] { return KbSetBook(); }), path, "");
    OpenTinySystemBefore();
    QString why;
    EXPECT_EQ(InPutSet(path, &why), OpenResult::Opened) << why.toStdString();
}

// Every character that the files can hold comes back as it was after a save in either format and
// a read of it: the markup characters, blanks and line breaks, the escapes a workbook uses as they
// would be typed, characters beyond the basic plane, and those at the edges of what XML carries.
TEST(UnwritableText, WhatAReaderKeepsSavesInBothFormatsAndComesBackTheSame)
{
    const QString edges = QStringLiteral("\t a&b<c>d\"e'f \r\n \r g\n") + QChar(0x7F) + QChar(0x85) + QChar(0x9F)
                        + QChar(0xD7FF) + QChar(0xE000) + QChar(0xFFFC) + QChar(0xFFFD) + QStringLiteral("\U00020000\U0010FFFF")
                        + QStringLiteral("_x0041_ _x005F_ _xD800_ _x0000_ ");
    auto withEdges = [&] {
        LoadTinySystem();
        TimetableSystem &s = Sys();
        s.SchoolName = QStringLiteral("学校") + edges;
        s.KbName = edges;
        s.BanList[0].master = edges;
        s.TeaList[0].py = edges;
        s.GpList[2].leader = edges;
        s.ClassRomList[0].py = edges;
        s.LjList[0].name = QStringLiteral("一年级") + QStringLiteral("\U00020001");
        for (Class &c : s.BanList)
            c.lj = s.LjList[0].name;
    };
    ResetProcessState();
    services().clear();
    withEdges();
    ASSERT_TRUE(SystemTextsRefusal().isEmpty());
    const QByteArray file = XmlFileText();
    const QStringList carried = CarriedByWorkbook();
    TempFolder folder;
    auto saveAndOpen = [&](const char *name) {
        const QString path = folder.path(QString::fromLatin1(name));
        ASSERT_TRUE(SaveSystem(path)) << services().messages.join(u'|').toStdString();
        ASSERT_EQ(OpenSystem(path), OpenResult::Opened) << services().messages.join(u'|').toStdString();
    };
    saveAndOpen("first.xml");
    EXPECT_EQ(FirstDifference(XmlFileText(), file), QString());
    saveAndOpen("a.vtx");
    EXPECT_EQ(CarriedByWorkbook(), carried);
    saveAndOpen("second.xml");
    EXPECT_EQ(CarriedByWorkbook(), carried);
}
