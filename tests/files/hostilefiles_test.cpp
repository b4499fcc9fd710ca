// Files that arrive from elsewhere and would make the program block, crash, take gigabytes or lose
// work: each is refused with its reason and changes nothing; saves never replace what they must not.

#include "files/kbxlsfile.h"
#include "files/opensystem.h"
#include "files/savesystem.h"
#include "files/textcosts.h"
#include "files/xmlfile.h"
#include "platform/sheet/workbookreader.h"

#include "kbxlstestfiles.h"
#include "model/reclog.h"
#include "model/timetablesystem.h"
#include "support/scripted_services.h"
#include "xmltestfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sys/stat.h>

using namespace velmora;
using namespace velmora::test;

namespace {

const QString kNotTimetable = QStringLiteral("这不是一个课表文件！");
const QString kNotOurs = QStringLiteral("打开文件失败，可能这个文件不是本系统生成的。");
const QString kSettings = QStringLiteral("系统设置");
const QString kTeachers = QStringLiteral("教师表");

QString withReason(const QString &message, const QString &reason) { return message + u'\n' + reason; }

// The tiny system's file with its root changed by edit.
QByteArray tinyFileWith(const std::function<void(pugi::xml_node root)> &edit)
{
    pugi::xml_document doc = ParseXml(TinyFileText());
    edit(doc.child("课表信息"));
    return XmlBytes(doc);
}

// Replaces the items of a list by count empty items.
void setItems(pugi::xml_node container, const char *item, int count)
{
    while (pugi::xml_node child = container.child(item))
        container.remove_child(child);
    for (int i = 0; i < count; ++i)
        container.append_child(item);
}

void setLeaf(pugi::xml_node root, const char *path, const QString &text)
{
    pugi::xml_node node = root.first_element_by_path(path);
    ASSERT_TRUE(node) << path;
    node.remove_children();
    node.text().set(text.toUtf8().constData());
}

QString names(const QString &stem, int count, QChar separator)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << stem + QString::number(i);
    return list.join(separator);
}

void makeFifo(const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

void makeSparse(const QString &path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
}

struct Hostile {
    const char *what;
    QString path;
    QString message; // a refusal with its reason ends with this text
};

// Opens each file over the tiny system: refused with its message, nothing changed.
void expectRefused(const QList<Hostile> &cases)
{
    for (const Hostile &c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefusedOverTinySystem(c.path, c.message);
    }
}

} // namespace

// A 3.X file the program never wrote: not a file at all, of gigabytes, of millions of tiny
// elements, or of more records than the model can number or hold.
TEST(HostileFiles, The3XReaderRefusesWhatItCannotHoldBeforeReadingIt)
{
    TempFolder folder;
    auto file = [&](const char *name, const QByteArray &bytes) {
        const QString path = folder.path(QString::fromUtf8(name));
        WriteBytes(path, bytes);
        return path;
    };
    const QString fifo = folder.path(QStringLiteral("fifo.xml"));
    makeFifo(fifo);
    const QString zero = folder.path(QStringLiteral("zero.xml"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString sparse = folder.path(QStringLiteral("sparse.xml"));
    makeSparse(sparse, qint64(2) << 30);
    const QString subfolder = folder.path(QStringLiteral("folder.xml"));
    ASSERT_TRUE(QDir().mkdir(subfolder));

    QByteArray tiny = TinyFileText();
    QByteArray elements;
    elements.reserve(36 << 20);
    for (int i = 0; i < 9000000; ++i)
        elements += "<a/>";
    tiny.insert(tiny.lastIndexOf("</课表信息>"), elements);
    elements.clear();
    const QString tinyElements = file("tiny-elements.xml", tiny);
    tiny.clear();

    const QList<Hostile> cases = {
        {"a FIFO", fifo, withReason(kNotTimetable, "这不是一个普通文件")},
        {"a link to /dev/zero", zero, withReason(kNotTimetable, "这不是一个普通文件")},
        {"a folder", subfolder, withReason(kNotTimetable, "这是一个文件夹")},
        {"a sparse file of 2 GB", sparse, withReason(kNotOurs, "文件太大（2048 MB，最多 128 MB）")},
        {"nine million tiny elements", tinyElements, withReason(kNotOurs, "文件中的元素太多（约 9000880 个）")},
        {"40000 classes", file("classes.xml", tinyFileWith([](pugi::xml_node root) { setItems(root.child("班"), "班", 40000); })),
         withReason(kNotOurs, "班级多于 32767 个")},
        {"32768 teachers",
         file("teachers.xml", tinyFileWith([](pugi::xml_node root) { setItems(root.child("教师"), "教师", 32768); })),
         withReason(kNotOurs, "教师多于 32767 个")},
        {"32768 half-day names",
         file("halfdays.xml", tinyFileWith([](pugi::xml_node root) { setLeaf(root, "系统/课时名", names("半天", 32768, u',')); })),
         withReason(kNotOurs, "课的时间分类多于 32767 个")},
        {"32768 subject rows of a class",
         file("rows.xml",
              tinyFileWith([](pugi::xml_node root) { setItems(root.child("班").child("班").child("科目"), "科目", 32768); })),
         withReason(kNotOurs, "一个班的科目多于 32767 个")},
        {"101 lesson kinds",
         file("kinds.xml", tinyFileWith([](pugi::xml_node root) { setLeaf(root, "系统/所有课性质", names("课", 101, u',')); })),
         withReason(kNotOurs, "课的性质多于 100 种")},
        {"the largest grid for 625 classes",
         file("cells.xml", tinyFileWith([](pugi::xml_node root) {
                  setLeaf(root, "系统/日课时", QStringLiteral("30"));
                  setLeaf(root, "系统/周数", QStringLiteral("4"));
                  setItems(root.child("班"), "班", 625);
              })),
         withReason(kNotOurs, "625 个班的课表共有 525000 格，多于 524288 格")},
        {"100 lesson kinds for 10500 subject rows",
         file("entries.xml", tinyFileWith([](pugi::xml_node root) {
                  setLeaf(root, "系统/所有课性质", names("课", 100, u','));
                  setItems(root.child("班").child("班").child("科目"), "科目", 10500);
              })),
         withReason(kNotOurs, "10502 行科目乘以 100 种课的性质，多于 1048576")},
        {"a merged lesson of a million classes",
         file("merged.xml", tinyFileWith([](pugi::xml_node root) {
                  setLeaf(root, "特殊课程/课程/班级", QString(1 << 20, u'|'));
              })),
         withReason(kNotOurs, "合班课中的教师和班级共多于 1048576 个")},
        // Within every list's limits, but more than one of the files can hold.
        {"500000 subject rows, too many elements for a 3.X file",
         file("elements.xml", tinyFileWith([](pugi::xml_node root) {
                  setLeaf(root, "系统/所有课性质", QStringLiteral("正课"));
                  setItems(root.child("班"), "班", 16);
                  for (pugi::xml_node c : root.child("班").children("班"))
                      setItems(c.append_child("科目"), "科目", 31250);
              })),
         withReason(kNotOurs, "系统的3.X版课表文件将有 9502567 个元素，多于 8388608 个")},
        {"32767 teachers at the largest grid, too large a 3.X file",
         file("bytes.xml", tinyFileWith([](pugi::xml_node root) {
                  setLeaf(root, "系统/日课时", QStringLiteral("30"));
                  setLeaf(root, "系统/周数", QStringLiteral("4"));
                  setItems(root.child("班"), "班", 300);
                  setItems(root.child("教师"), "教师", 32767);
              })),
         withReason(kNotOurs, "系统的3.X版课表文件至少有 151 MB，多于 128 MB")},
        {"20000 classes of two periods, too many cells for a workbook",
         file("workbook-cells.xml", tinyFileWith([](pugi::xml_node root) {
                  setLeaf(root, "系统/日课时", QStringLiteral("2"));
                  setItems(root.child("班"), "班", 20000);
              })),
         withReason(kNotOurs, "系统的2.X版课表文件将有 2200142 个单元格，多于 2097152 个")},
        {"120000 subject rows and 32767 teachers, too many cells for a sheet",
         file("sheet.xml", tinyFileWith([](pugi::xml_node root) {
                  setLeaf(root, "系统/所有课性质", QStringLiteral("正课"));
                  setItems(root.child("班"), "班", 4);
                  for (pugi::xml_node c : root.child("班").children("班"))
                      setItems(c.append_child("科目"), "科目", 30000);
                  setItems(root.child("教师"), "教师", 32767);
              })),
         withReason(kNotOurs, "系统的2.X版课表文件的一张工作表将有 1069422 个单元格，多于 1048576 个")},
    };
    expectRefused(cases);
}

// A workbook that is no file, of gigabytes, or of more records than the model can number or hold.
TEST(HostileFiles, TheWorkbookReaderRefusesWhatItCannotHoldBeforeReadingIt)
{
    TempFolder folder;
    const QString fifo = folder.path(QStringLiteral("fifo.vtx"));
    makeFifo(fifo);
    const QString sparse = folder.path(QStringLiteral("sparse.vtx"));
    makeSparse(sparse, qint64(200) << 20);
    auto edited = [&](const char *name, const QList<CellEdit> &edits) {
        const QString path = folder.path(QString::fromUtf8(name));
        WriteEditedWorkbook(path, edits);
        return path;
    };
    // Class rows from row 3 of the teacher sheet on, in place of the sample's sections.
    auto classRows = [](int count) {
        QList<CellEdit> edits;
        for (int i = 0; i < count; ++i) {
            const QString row = QString::number(3 + i);
            edits.append({kTeachers, u'A' + row, QStringLiteral("一年级")});
            edits.append({kTeachers, u'B' + row, QStringLiteral("%1班").arg(i)});
        }
        return edits;
    };
    // One class, no teachers, then count lesson tasks of that class, each of a subject.
    auto tasks = [](int count) {
        QList<CellEdit> edits = {{kTeachers, "A3", "一年级"},      {kTeachers, "B3", "一班"},
                                 {kTeachers, "A4", "全体教师"},    {kTeachers, "A6", "课时总表"}};
        for (int i = 0; i < count; ++i) {
            edits.append({kTeachers, QStringLiteral("A%1").arg(8 + i), QStringLiteral("一年级一班")});
            edits.append({kTeachers, QStringLiteral("B%1").arg(8 + i), QStringLiteral("课%1").arg(i)});
        }
        return edits;
    };
    QList<CellEdit> largestGrid = classRows(625);
    largestGrid << CellEdit{kSettings, "B10", 30} << CellEdit{kSettings, "B11", 4};
    QList<CellEdit> manyEntries = tasks(10500);
    manyEntries << CellEdit{kSettings, "B6", names("课", 100, u',')};
    QList<CellEdit> manyCells = classRows(20000);
    manyCells << CellEdit{kSettings, "B10", 2} << CellEdit{kSettings, "B11", 1};

    const QList<Hostile> cases = {
        {"a FIFO", fifo, withReason(kNotOurs, "这不是一个普通文件")},
        {"a sparse file", sparse, withReason(kNotOurs, "文件太大（200 MB，最多 128 MB）")},
        {"101 lesson kinds", edited("kinds.vtx", {{kSettings, "B6", names("课", 101, u',')}}),
         withReason(kNotOurs, "课的性质多于 100 种")},
        {"32768 classes", edited("classes.vtx", classRows(32768)), withReason(kNotOurs, "班级多于 32767 个")},
        {"32768 subject rows of a class", edited("rows.vtx", tasks(32768)),
         withReason(kNotOurs, "一个班的科目多于 32767 个")},
        {"the largest grid for 625 classes", edited("cells.vtx", largestGrid),
         withReason(kNotOurs, "625 个班的课表共有 525000 格，多于 524288 格")},
        {"100 lesson kinds for 10500 subject rows", edited("entries.vtx", manyEntries),
         withReason(kNotOurs, "10500 行科目乘以 100 种课的性质，多于 1048576")},
        {"20000 classes of two periods, too many cells for a workbook", edited("many-cells.vtx", manyCells),
         withReason(kNotOurs, "系统的2.X版课表文件将有 2200164 个单元格，多于 2097152 个")},
    };
    expectRefused(cases);

    // Right at the limits the same workbooks open.
    const QString mostRows = edited("most-rows.vtx", tasks(32767));
    services().clear();
    EXPECT_EQ(OpenSystem(mostRows), OpenResult::Opened) << services().messages.join(u'|').toStdString();
    EXPECT_EQ(Sys().BanList.value(0).km.size(), 32767);
}

// A workbook keeps a text once however many cells refer to it, so a small file can hand the reader
// the longest text a cell holds for every class row to join, every timetable row to look up, every
// period row to convert: it costs what the text costs in every cell, and is refused beyond the limit.
TEST(HostileFiles, AWorkbookTextCountsForEveryCellThatHoldsIt)
{
    TempFolder folder;
    const QString longName(32767, u'级');
    const QString longNumber(32767, u'7');
    auto shared = [&](const char *name, const QString &sheet, QChar column, int firstRow, int rows,
                      const QString &text) {
        QList<CellEdit> edits;
        for (int row = firstRow; row < firstRow + rows; ++row)
            edits.append({sheet, column + QString::number(row), text});
        const QString path = folder.path(QString::fromUtf8(name));
        WriteEditedWorkbook(path, edits);
        return path;
    };
    // What the reader would count in the file, read without the limit.
    auto refusal = [](const QString &path) {
        Workbook book;
        WorkbookLimits unlimited;
        unlimited.textChars = std::numeric_limits<qint64>::max();
        EXPECT_TRUE(ReadWorkbook(path, &book, nullptr, unlimited));
        EXPECT_GT(TextCharsOfCells(book), MaxWorkbookTextChars);
        return withReason(kNotOurs, TooMuchText(TextCharsOfCells(book), MaxWorkbookTextChars));
    };
    const int rows = int(MaxWorkbookTextChars / 32767) + 1;
    const QString classRows = shared("class-rows.vtx", kTeachers, u'A', 3, rows, longName);
    const QString timetableRows = shared("timetable-rows.vtx", QStringLiteral("真实课程表"), u'A', 1, rows, longName);
    const QString periodRows = shared("period-rows.vtx", kSettings, u'C', 18, rows, longNumber);
    expectRefused({
        {"class rows of one grade", classRows, refusal(classRows)},
        {"timetable rows of one text", timetableRows, refusal(timetableRows)},
        {"period rows of one number", periodRows, refusal(periodRows)},
    });

    // Within the limit the reader takes the same kinds of workbook: rows of a text that the system
    // does not keep open. Class rows are refused now for what the system keeps: its own workbook
    // would hold every long grade name six times, in the class's row, its lesson task and the header
    // of its block on each timetable sheet.
    const QString fewerTimetableRows =
        shared("fewer-timetable-rows.vtx", QStringLiteral("真实课程表"), u'A', 1, rows - 30, longName);
    services().clear();
    EXPECT_EQ(OpenSystem(fewerTimetableRows), OpenResult::Opened) << services().messages.join(u'|').toStdString();
    const QString fewerClassRows = shared("fewer-class-rows.vtx", kTeachers, u'A', 3, rows - 30, longName);
    expectRefused({{"fewer class rows", fewerClassRows,
                    withReason(kTextsTooLargeToOpen,
                               QStringLiteral("课表的文字多于 33554432 个字符（一段文字在几个单元格中就算几次），"
                                              "不能存为2.X版课表文件"))}});
}

// A save never turns a link into a file, never overwrites a write-protected file, never replaces a
// FIFO or blocks on it, and works for the longest names: in both formats alike.
TEST(HostileFiles, SavesReplaceOnlyRegularWritableFiles)
{
    for (const char *extension : {".xml", ".vtx"}) {
        SCOPED_TRACE(extension);
        ResetProcessState();
        LoadTinySystem();
        TempFolder folder;
        auto at = [&](const QString &stem) { return folder.path(stem + QString::fromLatin1(extension)); };

        const QString target = at(QStringLiteral("target"));
        WriteBytes(target, "old");
        const QString link = at(QStringLiteral("link"));
        ASSERT_TRUE(QFile::link(QFileInfo(target).fileName(), link));
        EXPECT_TRUE(SaveSystem(link));
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
        EXPECT_NE(ReadBytes(target), QByteArray("old")) << "the file it leads to gets the timetable";
        EXPECT_EQ(Sys().CurFile, link);
        EXPECT_EQ(OpenSystem(link), OpenResult::Opened);

        const QString longest = folder.path(QString(255 - 4, u'a') + QString::fromLatin1(extension));
        EXPECT_TRUE(SaveSystem(longest)) << "a name of 255 bytes";
        EXPECT_EQ(OpenSystem(longest), OpenResult::Opened);

        const QString readOnly = at(QStringLiteral("read-only"));
        WriteBytes(readOnly, "old");
        ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
        const QString fifo = at(QStringLiteral("fifo"));
        makeFifo(fifo);
        const struct {
            QString path;
            QString why;
        } refused[] = {{readOnly, QStringLiteral("文件是只读的")}, {fifo, QStringLiteral("这不是一个普通文件")}};
        const QStringList before = QDir(folder.path(QString())).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
        for (const auto &r : refused) {
            Sys().CurFile = QStringLiteral("/earlier/file");
            QString why;
            EXPECT_FALSE(SaveSystem(r.path, &why)) << r.path.toStdString();
            EXPECT_EQ(why, r.why);
            EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier/file"));
        }
        EXPECT_EQ(ReadBytes(readOnly), QByteArray("old"));
        EXPECT_FALSE(QFileInfo(fifo).isFile());
        EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before)
            << "nothing is left behind";
    }
}

// A system larger than the readers take is not written: the file could never be opened again. A
// system too large for one of the files is written in neither.
TEST(HostileFiles, NeitherWriterWritesWhatNoReaderTakes)
{
    const struct {
        const char *what;
        std::function<void(TimetableSystem &)> grow;
        QString reason;
    } systems[] = {
        {"32768 classes", [](TimetableSystem &s) { s.BanList.resize(32768); }, QStringLiteral("班级多于 32767 个")},
        {"21000 classes of two periods",
         [](TimetableSystem &s) {
             s.KeJsCount = 2;
             s.BanList.resize(21000);
         },
         QStringLiteral("系统的2.X版课表文件将有 2163156 个单元格，多于 2097152 个")},
    };
    const struct {
        const char *name;
        QString refused;
    } formats[] = {
        {"big.xml", QStringLiteral("，不能保存。")},
        {"big.vtx", QStringLiteral("，不能存为2.X版课表文件。")},
    };
    for (const auto &system : systems) {
        for (const auto &format : formats) {
            SCOPED_TRACE(std::string(system.what) + " as " + format.name);
            ResetProcessState();
            services().clear();
            LoadTinySystem();
            system.grow(Sys());
            TempFolder folder;
            const QString path = folder.path(QString::fromLatin1(format.name));
            EXPECT_FALSE(SaveSystem(path));
            EXPECT_EQ(services().messages, QStringList{system.reason + format.refused});
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_EQ(services().progressOpen, 0);
        }
    }
}

// Texts that an XML file cannot carry are refused with the record that holds them, before anything
// is written, by both writers: a workbook would drop a NUL or cut its text there, write "?" for a
// lone surrogate. A carriage return is written as a reference, which every XML reader keeps.
TEST(HostileFiles, BothWritersRefuseCharactersXmlCannotCarry)
{
    const struct {
        const char *what;
        std::function<void(TimetableSystem &)> set;
        QString message;
    } cases[] = {
        {"a NUL in a course", [](TimetableSystem &s) { s.BanList[0].kb[2].km = QStringLiteral("语") + QChar(0) + QStringLiteral("文"); },
         QStringLiteral("班“一年级一班”课表的第3格的“课程”含有XML文件不能保存的字符（U+0000），请先修改它。")},
        {"a control character in a teacher's requirement",
         [](TimetableSystem &s) { s.TeaList[1].ts = QStringLiteral("1\x01"); },
         QStringLiteral("教师“Wemba”的“特殊情况”含有XML文件不能保存的字符（U+0001），请先修改它。")},
        {"a lone surrogate in the timetable's name",
         [](TimetableSystem &s) { s.KbName = QStringLiteral("课表") + QChar(0xD800); },
         QStringLiteral("系统设置的“课表名”含有XML文件不能保存的字符（U+D800），请先修改它。")},
        {"U+FFFF in a subject row", [](TimetableSystem &s) { s.BanList[1].km[0].room = QString(QChar(0xFFFF)); },
         QStringLiteral("班“一年级二班”的科目“语文”的“教室”含有XML文件不能保存的字符（U+FFFF），请先修改它。")},
        {"an escape in a teacher's name", [](TimetableSystem &s) { s.TeaList[0].name = QStringLiteral("Od\x1Brin"); },
         QStringLiteral("教师“Od\uFFFDrin”的“姓名”含有XML文件不能保存的字符（U+001B），请先修改它。")},
    };
    for (const auto &c : cases) {
        for (const char *name : {"a.xml", "a.vtx"}) {
            SCOPED_TRACE(std::string(c.what) + " in " + name);
            ResetProcessState();
            services().clear();
            LoadTinySystem();
            c.set(Sys());
            TempFolder folder;
            const QString path = folder.path(QString::fromLatin1(name));
            WriteBytes(path, "old");
            EXPECT_FALSE(SaveSystem(path));
            EXPECT_EQ(services().messages, QStringList{c.message});
            EXPECT_EQ(ReadBytes(path), QByteArray("old"));
            EXPECT_EQ(services().progressOpen, 0);
        }
    }

    ResetProcessState();
    LoadTinySystem();
    Sys().BanList[0].master = QStringLiteral("一行\r\n两行\r三行\t制表");
    const QByteArray written = XmlFileText();
    EXPECT_FALSE(written.contains('\r'));
    EXPECT_TRUE(written.contains("<班主任>一行&#13;\n两行&#13;三行\t制表</班主任>"));
}
