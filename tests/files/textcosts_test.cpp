// What the texts of a system cost in each of its files, counted from the system without writing
// either: the counts must be those of the files the writers write, and a system read back from one
// of its files must count no more than the system saved, or a system could be kept that one of the
// writers then refuses, or one saved that does not open again. A system just at a limit, read from
// either file, saves in both formats and opens again; one just over it is refused by the reader,
// which leaves the system that was open as it was.

#include "files/kbxlsfile.h"
#include "files/opensystem.h"
#include "files/savesystem.h"
#include "files/textcosts.h"
#include "files/xmlfile.h"

#include "kbxlstestfiles.h"
#include "model/reclog.h"
#include "model/shape.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"
#include "support/scripted_services.h"
#include "xmltestfiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr qint64 kUncapped = std::numeric_limits<qint64>::max();

qint64 xmlBytes() { return XmlFileBytes(kUncapped); }
qint64 workbookChars() { return KbXlsTextCosts(kUncapped).chars; }

// Takes away what a save as a workbook and a read of it would make longer, which the counts take
// at its longer form: locks of cells, short names without their ".", empty print options, a last
// day limit of 0, a list of merged lessons without any.
void withoutReadBackGrowth()
{
    TimetableSystem &s = Sys();
    for (Class &c : s.BanList) {
        c.ljShort = kbxls::WithDot(c.ljShort);
        for (Cell &cell : c.kb)
            cell.locked = false;
    }
    for (Grade &g : s.LjList)
        g.shortName = kbxls::WithDot(g.shortName);
    if (s.PrintOptStr.isEmpty())
        s.PrintOptStr = kDefaultPrintOptStr;
    if (s.KsDay[kLimitTableSize - 1] == 0)
        SetDefaultKsTable();
    if (s.HbList.isEmpty())
        s.HbList = {MergedLesson{{QString()}, {QString()}, QString(), 0, QList<qint16>(s.KeJsCount * 7, 0)}};
}

// The timetable's name of ASCII letters, as many as bring cost() to target: each letter adds a
// byte to the 3.X file and a character to the workbook.
void padTo(qint64 target, qint64 (*cost)())
{
    Sys().KbName = QStringLiteral("x");
    const qint64 now = cost();
    ASSERT_LE(now, target);
    Sys().KbName = QString(1 + target - now, u'x');
    ASSERT_EQ(cost(), target);
}

// Texts of this many characters fit a workbook's cell.
constexpr qsizetype kLongText = 32000;
// What padTo is left to add, at most: the timetable's name fits a cell.
constexpr qint64 kPadding = 16000;

// Gives n texts of kLongText characters, then one shorter, to the system through put(i, size):
// each full one adds the same to cost(), and a character of the last one perChar, so that the last
// one brings cost() within kPadding of target.
void fillNear(qint64 target, qint64 (*cost)(), qint64 perChar, const std::function<void(int, qsizetype)> &put)
{
    const qint64 base = cost();
    put(0, kLongText);
    const qint64 each = cost() - base;
    const int n = int((target - base - kPadding) / each);
    for (int i = 1; i < n; ++i)
        put(i, kLongText);
    put(n, qsizetype((target - cost() - kPadding / 2) / perChar));
    ASSERT_LT(cost(), target);
    ASSERT_GT(cost(), target - kPadding);
}

// The tiny system on the largest grid with long texts of three-byte characters in the slots of
// its classes, alike in the four weeks: the 3.X file holds each four times, the workbook once, so
// the 3.X file's limit binds.
void loadLongSlots()
{
    LoadTinySystem();
    TimetableSystem &s = Sys();
    s.KeJsCount = 30;
    s.ZouCount = 4;
    EnsureGridShape();
    fillNear(kMaxXmlFileBytes, xmlBytes, 12, [&s](int i, qsizetype size) {
        const QString text(size, QChar(0x8BFE));
        const int slot = i % (30 * 7);
        for (int zou = 0; zou < 4; ++zou)
            s.BanList[i / (30 * 7)].kb[4 * slot + zou].km = text;
    });
}

// The tiny system with teachers of long ASCII codes, which take a byte in the 3.X file and a
// character in the workbook: the workbook's limit binds.
void loadLongCodes()
{
    LoadTinySystem();
    TimetableSystem &s = Sys();
    fillNear(MaxWorkbookTextChars, workbookChars, 1, [&s](int i, qsizetype size) {
        s.TeaList << Teacher{QStringLiteral("教师%1").arg(i), QString(size, u'p'), 0, QList<qint16>(7, -1),
                             QList<qint16>(7, 0), QString(), QString(), false};
    });
}

struct Row {
    const char *what;
    const char *file; // the reader: "a.xml" or "a.vtx"
    void (*load)();
    qint64 (*cost)();
    qint64 limit;
    // A file for the reader, within the limits of the file itself, of the system in memory.
    std::function<void(const QString &path)> write;
    QString reason;
};

const QString kXmlReason = QStringLiteral("文件将多于 128 MB，不能存为3.X版课表文件");
const QString kWorkbookReason =
    QStringLiteral("课表的文字多于 33554432 个字符（一段文字在几个单元格中就算几次），不能存为2.X版课表文件");

void saved(const QString &path) { ASSERT_TRUE(SaveSystem(path)) << services().messages.join(u'\n').toStdString(); }

// The 3.X file with one tab of indentation less, which the reader takes as the same document.
void xmlOneByteShorter(const QString &path)
{
    QByteArray bytes = XmlFileText();
    const qsizetype at = bytes.indexOf("\n\t\t");
    ASSERT_GE(at, 0);
    bytes.remove(at + 1, 1);
    ASSERT_LE(bytes.size(), kMaxXmlFileBytes);
    WriteBytes(path, bytes);
}

// The workbook without the label of the school's name, so that its cells hold fewer characters
// than the writer counts for the system read from it.
void workbookWithoutALabel(const QString &path)
{
    Workbook book = KbXlsWorkbook();
    Worksheet *settings = book.sheet(QStringLiteral("系统设置"));
    ASSERT_EQ(settings->text(kbxls::kRowSchoolName, 1), QStringLiteral("学校名字"));
    settings->setValue(kbxls::kRowSchoolName, 1, CellValue());
    ASSERT_LE(TextCharsOfCells(book), MaxWorkbookTextChars);
    ASSERT_TRUE(WriteWorkbook(book, path));
}

void check(const Row &row)
{
    SCOPED_TRACE(row.what);
    TempFolder folder;
    auto path = [&](const char *name) { return folder.path(QString::fromUtf8(name)); };
    const QString at = path(row.file), over = folder.path(QStringLiteral("over-") + QString::fromUtf8(row.file));

    // Made just what the reader gives back, then brought to the limit.
    ResetProcessState();
    services().clear();
    row.load();
    saved(at);
    ASSERT_EQ(OpenSystem(at), OpenResult::Opened) << services().messages.join(u'\n').toStdString();
    padTo(row.limit, row.cost);
    saved(at);

    // At the limit: read, saved in both formats and read again.
    OpenTinySystemBefore();
    ASSERT_EQ(OpenSystem(at), OpenResult::Opened) << services().messages.join(u'\n').toStdString();
    EXPECT_EQ(row.cost(), row.limit);
    const SystemData atLimit = Sys();
    for (const char *name : {"b.xml", "b.vtx"}) {
        ASSERT_TRUE(SaveSystem(path(name))) << name << services().messages.join(u'\n').toStdString();
        EXPECT_EQ(OpenSystem(path(name)), OpenResult::Opened) << name << services().messages.join(u'\n').toStdString();
    }

    // A character more: refused, and the system open before stays.
    static_cast<SystemData &>(Sys()) = atLimit;
    Sys().KbName += u'x';
    row.write(over);
    OpenTinySystemBefore();
    const QByteArray before = XmlFileText();
    EXPECT_EQ(OpenSystem(over), OpenResult::Refused);
    EXPECT_EQ(services().messages, QStringList{kTextsTooLargeToOpen + u'\n' + row.reason});
    EXPECT_EQ(FirstDifference(XmlFileText(), before), QString());
    EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier/file.xml"));
    EXPECT_EQ(RecLog().Count(), 1);
    EXPECT_EQ(services().progressOpen, 0);
}

} // namespace

// Every kind of text and number, as the writers write them: escapes, characters of two, three and
// four bytes, empty texts and lists, negative and long numbers, a slot whose weeks differ.
TEST(TextCosts, AreTheSizesOfTheFilesWritten)
{
    const struct {
        const char *what;
        std::function<void()> load;
    } cases[] = {
        {"the tiny system", [] { LoadTinySystem(); }},
        {"the sample system with something in every field", [] { LoadFilledSampleSystem(); }},
        {"texts that the 3.X file escapes",
         [] {
             LoadTinySystem();
             TimetableSystem &s = Sys();
             s.SchoolName = QStringLiteral("a&b<c>d\re&amp;");
             s.BanList[0].kb[2].km = QStringLiteral("<语文>");
             s.TeaList[1].name = QStringLiteral("W&emba");
             s.GpList[0].leader = QStringLiteral("\r\n");
         }},
        {"characters of two, three and four bytes",
         [] {
             LoadTinySystem();
             TimetableSystem &s = Sys();
             s.KbName = QStringLiteral("é课") + QString::fromUcs4(U"\U0001D11E");
             s.KeXZNames[1] = QStringLiteral("ü");
             s.BanList[1].kb[3].tea = QString::fromUcs4(U"\U00020000\U00020001");
         }},
        {"empty texts and lists",
         [] {
             LoadTinySystem();
             TimetableSystem &s = Sys();
             s.SchoolName.clear();
             s.SXNames.clear();
             s.KmKindNames = {QString()};
             s.DefaultPreset.fill(QString());
             s.HbList[0].teas.clear();
             s.BanList[1].name.clear();
             s.BanList[1].km[0] = ClassSubject{{}, {}, {}, {}, QList<KindHours>(3), {}, {}};
             s.TeaList[0].kb.clear();
         }},
        {"negative and long numbers",
         [] {
             LoadTinySystem();
             TimetableSystem &s = Sys();
             s.KeJsList[0].startTime = std::numeric_limits<qint32>::min();
             s.KeJsList[0].endTime = std::numeric_limits<qint32>::max();
             s.BanList[0].kb[4].lt = -32768;
             s.BanList[0].km[0].kinds[0].hours = 32767;
             s.TeaList[0].sex = -7;
             s.NjsKeXZ[3] = -12;
             s.SchoolID = -1;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ResetProcessState();
        c.load();
        withoutReadBackGrowth();
        EXPECT_EQ(xmlBytes(), XmlFileText().size());
        EXPECT_EQ(workbookChars(), TextCharsOfCells(KbXlsWorkbook()));
    }
}

// A save as a workbook drops the locks of cells, and a read of it gives a short name its ".",
// empty print options and a last day limit of 0 the default ones and an empty list of merged
// lessons a blank one. The counts take each at its longer form, so the system read back counts
// what the system saved counted, and its 3.X file is that long: a system just within the limits
// stays within them. A read of its 3.X file gives back what was saved.
TEST(TextCosts, ASystemReadBackFromEitherFileCountsNoMore)
{
    ResetProcessState();
    services().clear();
    LoadTinySystem();
    TimetableSystem &s = Sys();
    // What a workbook does not carry and a read gives back shorter is left out, so that the
    // counts of the system read back can be compared exactly.
    for (SubjectGroup &g : s.GpList)
        g.kmTs.clear();
    for (Class &c : s.BanList) {
        for (ClassSubject &row : c.km)
            for (KindHours &k : row.kinds)
                k.ifPossible = 0;
        for (Cell &cell : c.kb)
            cell.hb = 0;
    }
    for (Teacher &t : s.TeaList)
        t.hb.fill(0);

    for (Cell &cell : s.BanList[0].kb)
        cell.locked = true;
    s.BanList[0].ljShort = QStringLiteral("一");
    s.LjList[0].shortName.clear();
    s.PrintOptStr.clear();
    // The default limit tables but for the last day limit: the count takes the longer of what the
    // table holds and what a read of the workbook gives back.
    SetDefaultKsTable();
    s.KsDay[kLimitTableSize - 1] = 0;
    s.HbList.clear();
    const qint64 xml = xmlBytes(), chars = workbookChars();
    EXPECT_GT(xml, XmlFileText().size());
    EXPECT_GT(chars, TextCharsOfCells(KbXlsWorkbook()));

    TempFolder folder;
    for (const char *name : {"a.vtx", "a.xml"}) {
        SCOPED_TRACE(name);
        const QString path = folder.path(QString::fromUtf8(name));
        ASSERT_TRUE(SaveSystem(path));
        ASSERT_EQ(OpenSystem(path), OpenResult::Opened) << services().messages.join(u'\n').toStdString();
        EXPECT_EQ(xmlBytes(), xml);
        EXPECT_EQ(workbookChars(), chars);
    }
    // Read back, the system has every longer form, and the count is the file's size.
    EXPECT_EQ(XmlFileText().size(), xml);
    EXPECT_EQ(TextCharsOfCells(KbXlsWorkbook()), chars);
}

// A cell holds at most 32,767 characters as the writer stores them: a character beyond the basic
// plane counts once, a sequence that the file format would read as an escaped character counts
// with the escape it gains, a slot whose weeks differ with its line breaks. A text just at the limit
// saves; one a character longer is refused before anything is written, with what it belongs to.
TEST(TextCosts, ATextFitsItsCellAsTheWriterStoresIt)
{
    const QString note = QString::fromUcs4(U"\U0001D11E");
    const QString escaped = QStringLiteral("_x0041_");
    const struct {
        const char *what;
        std::function<void(qsizetype extra)> grow; // to the limit, and extra characters past it
        QString record;
    } cases[] = {
        {"the timetable's name", [](qsizetype extra) { Sys().KbName = QString(MaxCellTextChars + extra, u'a'); },
         QStringLiteral("课表名字")},
        {"characters beyond the basic plane",
         [&](qsizetype extra) { Sys().TeaList[0].ts = note.repeated(MaxCellTextChars + extra); },
         QStringLiteral("教师“Odrin”")},
        {"sequences that gain an escape",
         [&](qsizetype extra) {
             // Each stored as the 13 characters "_x005F_x0041_".
             Sys().ClassRomList[0].ts = escaped.repeated(MaxCellTextChars / 13) + QString(MaxCellTextChars % 13 + extra, u'a');
         },
         QStringLiteral("教室“微机室”")},
        {"a class's full name",
         [](qsizetype extra) {
             Class &c = Sys().BanList[1];
             c.lj = QString(MaxCellTextChars - c.name.size() + extra, u'g');
         },
         QStringLiteral("班“gggggggggggggggggggg…”的科目“语文”")},
        {"the default preset, joined",
         [](qsizetype extra) {
             QStringList &preset = Sys().DefaultPreset;
             const qsizetype others = preset.join(u',').size() - preset[0].size();
             preset[0] = QString(MaxCellTextChars - others + extra, u'p');
         },
         QStringLiteral("默认预设课表")},
        {"a slot whose two weeks differ",
         [](qsizetype extra) {
             TimetableSystem &s = Sys();
             s.ZouCount = 2;
             EnsureGridShape();
             s.BanList[0].kb[2].km = QString(MaxCellTextChars / 2, u'a');
             s.BanList[0].kb[3].km = QString(MaxCellTextChars - MaxCellTextChars / 2 - 2 + extra, u'b');
         },
         QStringLiteral("班“一年级一班”的课表")},
    };
    TempFolder folder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.path(QStringLiteral("a.vtx"));
        ResetProcessState();
        services().clear();
        LoadTinySystem();
        c.grow(0);
        EXPECT_EQ(KbXlsTextCosts(kUncapped).tooLongFor, QString());
        EXPECT_TRUE(SaveKbXls(path)) << services().messages.join(u'\n').toStdString();

        QFile::remove(path);
        c.grow(1);
        EXPECT_EQ(KbXlsTextCosts(kUncapped).tooLongFor, c.record);
        EXPECT_FALSE(WriteWorkbook(KbXlsWorkbook(), path)) << "the writing library refuses it too";
        services().clear();
        EXPECT_FALSE(SaveKbXls(path));
        EXPECT_EQ(services().messages,
                  QStringList{c.record + QStringLiteral("中有一段文字多于 32767 个字符，一个单元格放不下，不能存为2.X版课表文件。")});
        EXPECT_FALSE(QFile::exists(path));
    }
}

// The 3.X file's 128 MB: a system read from a workbook, where a slot's text stands once for the
// four weeks it fills, or from a 3.X file with one byte of blanks less than the writer writes.
TEST(TextLimits, TheXmlFileSizeHoldsForBothReaders)
{
    check({"read from a workbook", "a.vtx", loadLongSlots, xmlBytes, kMaxXmlFileBytes, saved, kXmlReason});
    check({"read from a 3.X file", "a.xml", loadLongSlots, xmlBytes, kMaxXmlFileBytes, xmlOneByteShorter,
           kXmlReason});
}

// The workbook's 33,554,432 characters: a system read from a 3.X file, or from a workbook without
// a label that the writer writes.
TEST(TextLimits, TheWorkbookTextHoldsForBothReaders)
{
    check({"read from a 3.X file", "a.xml", loadLongCodes, workbookChars, MaxWorkbookTextChars, saved,
           kWorkbookReason});
    check({"read from a workbook", "a.vtx", loadLongCodes, workbookChars, MaxWorkbookTextChars,
           workbookWithoutALabel, kWorkbookReason});
}
