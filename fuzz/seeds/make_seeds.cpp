// Writes the seed corpus of every fuzz target from the program's own writers and fixtures:
//   velmora_fuzz_seeds <corpus folder> <test data folder>
// Run it again when a file format changes; its output is kept in the repository.

#include "support/fuzzsupport.h"

#include "files/configworkbook.h"
#include "files/kbcelltext.h"
#include "files/kbxlsfile.h"
#include "files/listcodecs.h"
#include "files/opensystem.h"
#include "files/xmlfile.h"
#include "shell/recentfiles.h"
#include "model/shape.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookwriter.h"
#include "support/xlsbytes.h"

#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include <cstdio>
#include <zip.h>

using namespace velmora;

namespace {

QString corpus;
QTemporaryDir *scratch;

void Save(const QString &target, const QString &name, const QByteArray &data)
{
    QDir().mkpath(corpus + u'/' + target);
    QFile f(corpus + u'/' + target + u'/' + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        fuzz::Fail("cannot write a seed", f.fileName());
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fuzz::Fail("cannot read", path);
    return f.readAll();
}

// A ZIP file with the members deflated, as spreadsheet programs write them.
QByteArray Zip(const QList<QPair<QString, QByteArray>> &members)
{
    const QString path = scratch->filePath(QStringLiteral("package.zip"));
    QFile::remove(path);
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    for (const auto &[name, data] : members) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_BEST_COMPRESSION, 0);
        zipWriteInFileInZip(zip, data.constData(), unsigned(data.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return ReadAll(path);
}

// An .xlsx file for the raw and the package targets alike.
void SaveXlsx(const QString &name, const QByteArray &file)
{
    Save(QStringLiteral("xlsx"), name + QStringLiteral(".xlsx"), file);
    const QString path = scratch->filePath(QStringLiteral("seed.xlsx"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(file);
    f.close();
    Save(QStringLiteral("xlsx_parts"), name, fuzz::PackageInput(path));
}

void SheetSeeds(const QString &testData)
{
    // What the program's writer makes: several sheets and every kind of value.
    Workbook book;
    Worksheet *settings = book.addSheet(QStringLiteral("系统设置"));
    settings->setValue(1, 1, QStringLiteral("课表专用文件,请别去乱修改，否则可能系统无法读出这个文件。"));
    settings->setValue(2, 1, QStringLiteral("V2.0"));
    settings->setValue(3, 2, 7);
    settings->setValue(4, 2, -2.5);
    settings->setValue(5, 3, true);
    settings->setValue(6, 1, QStringLiteral("a\r\nb_x000D_"));
    settings->range(u"A8:C9").merge();
    Worksheet *teachers = book.addSheet(QStringLiteral("教师表"));
    teachers->setValue(1, 1, QStringLiteral("所有班级"));
    teachers->setValue(2, 26, QStringLiteral("=SUM(A1:A2)"));
    book.addSheet(QStringLiteral("'空'表"));
    const QString written = scratch->filePath(QStringLiteral("written.xlsx"));
    if (!WriteWorkbook(book, written))
        fuzz::Fail("the workbook writer failed", written);
    SaveXlsx(QStringLiteral("written"), ReadAll(written));

    // What other programs write: shared rich strings, inline strings, kept formula results, error
    // values, escapes, namespace prefixes, parts found through relationships.
    const QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    SaveXlsx(QStringLiteral("hand-made"),
             Zip({{QStringLiteral("_rels/.rels"), rels},
                  {QStringLiteral("xl/workbook.xml"),
                   R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><x:sheets><x:sheet name="教师表" sheetId="2" r:id="r2"/><x:sheet name="Sheet1" sheetId="1" r:id="r1"/></x:sheets></x:workbook>)"},
                  {QStringLiteral("xl/_rels/workbook.xml.rels"),
                   R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="r2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="../parts/two.xml"/><Relationship Id="r3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/><Relationship Id="r4" TargetMode="External" Target="http://example.invalid/"/></Relationships>)"},
                  {QStringLiteral("xl/sharedStrings.xml"),
                   R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>语文</t></si><si><r><rPr><b/></rPr><t>一年级</t></r><r><t xml:space="preserve"> 一班</t></r><rPh><t>いち</t></rPh></si><si><t>a_x000D_&#10;b</t></si><si><t>_x005F_x000D_</t></si></sst>)"},
                  {QStringLiteral("xl/worksheets/sheet1.xml"),
                   R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c></row>
<row r="2"><c r="A2"><v>42</v></c><c r="B2" t="n"><v>-1.5E-3</v></c><c r="C2" t="b"><v>1</v></c><c r="D2" t="b"><v>false</v></c></row>
<row r="3"><c r="A3" t="str"><f>A1&amp;"!"</f><v>语文!</v></c><c r="B3"><f>1/0</f><v>7</v></c><c r="C3" t="e"><v>#DIV/0!</v></c><c r="D3" t="d"><v>2024-09-01</v></c></row>
<row r="4"><c r="A4" t="inlineStr"><is><t>内联</t></is></c><c r="B4" s="3"/><c t="inlineStr"><is><r><t> </t></r></is></c></row>
<row><c><v>5</v></c></row>
<row r="1048576"><c r="XFD1048576"><v>9</v></c></row></sheetData></worksheet>)"},
                  {QStringLiteral("parts/two.xml"),
                   R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData><x:row r="1"><x:c r="A1"><x:v>2</x:v></x:c></x:row></x:sheetData></x:worksheet>)"}}));

    // Cells from right to left and rows from the bottom up, a cell in the sheet's last row, and a
    // part of millions of tiny elements that is refused before it is parsed.
    QByteArray reversed = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (int row = 3; row >= 1; --row) {
        reversed += "<row r=\"" + QByteArray::number(row) + "\">";
        for (int column = 5; column >= 1; --column)
            reversed += "<c r=\"" + CellName(row, column).toLatin1() + "\"><v>" + QByteArray::number(column) + "</v></c>";
        reversed += "</row>";
    }
    reversed += R"(<row r="1048576"><c r="A1048576"><v>1</v></c></row></sheetData></worksheet>)";
    QByteArray tiny = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
    tiny += QByteArray("<c/>").repeated(7000000) + "</row></sheetData></worksheet>";
    const QByteArray workbook = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="r1"/></sheets></workbook>)";
    const QByteArray workbookRels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
    SaveXlsx(QStringLiteral("reversed"), Zip({{QStringLiteral("xl/workbook.xml"), workbook},
                                              {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
                                              {QStringLiteral("xl/worksheets/sheet1.xml"), reversed}}));
    // Only as a whole file: unpacked, its members would be a seed of 28 MB.
    Save(QStringLiteral("xlsx"), QStringLiteral("tiny-elements.xlsx"),
         Zip({{QStringLiteral("xl/workbook.xml"), workbook},
              {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
              {QStringLiteral("xl/worksheets/sheet1.xml"), tiny}}));

    // Legacy .xls files: as another spreadsheet program converted them (logical values kept as
    // formulas), as xlwt wrote them (logical cells), and by hand with the records that those
    // leave out: texts of their own, a formula's text result carried on in a second record, errors.
    Save(QStringLiteral("xls"), QStringLiteral("legacy.xls"), ReadAll(testData + QStringLiteral("/sheets/legacy.xls")));
    Save(QStringLiteral("xls"), QStringLiteral("filledsample.xls"), ReadAll(testData + QStringLiteral("/files/filledsample.xls")));
    Save(QStringLiteral("xls"), QStringLiteral("filledsample-xlwt.xls"),
         ReadAll(testData + QStringLiteral("/files/filledsample-xlwt.xls")));
    using namespace bench;
    const QByteArray textResult = QByteArray(8, '\0').replace(6, 2, "\xFF\xFF");
    const QByteArray records =
        BiffRecord(0x0204, CellHead(0, 0) + BiffString(QStringLiteral("课表")))
        + BiffRecord(0x00D6, CellHead(0, 1) + BiffString(QStringLiteral("rich")) + Le16(1) + Le32(0))
        + BiffRecord(0x0006, CellHead(1, 0) + textResult + Le16(0) + Le32(0) + Le16(0))
        + BiffRecord(0x0207, Le16(4) + '\0' + "ab") + BiffRecord(0x003C, QByteArray("\x01", 1) + Le16(0x4E00) + Le16(0x4E8C))
        + BiffRecord(0x0205, CellHead(1, 1) + QByteArray("\x07\x01", 2))
        + BiffRecord(0x00BD, Le16(2) + Le16(0) + Le16(15) + Le32(6) + Le16(15) + Le32(0x40040000) + Le16(1))
        + BiffRecord(0x0203, CellHead(3, 0) + LeDouble(0.1));
    Save(QStringLiteral("xls"), QStringLiteral("hand-made.xls"),
         CompoundFile({{QStringLiteral("Workbook"), WorkbookStream({{QStringLiteral("系统设置"), records}}, {QStringLiteral("V2.0")})}}));
    // Refused before any cell: a workbook of Excel 95, and one protected by a password.
    Save(QStringLiteral("xls"), QStringLiteral("excel95.xls"),
         CompoundFile({{QStringLiteral("Book"), BiffRecord(0x0809, Le16(0x0500) + Le16(0x0005) + QByteArray(4, '\0'))}}));
    Save(QStringLiteral("xls"), QStringLiteral("password.xls"),
         CompoundFile({{QStringLiteral("Workbook"), WorkbookStream({{QStringLiteral("S"), {}}}, {}, BiffRecord(0x002F, Le16(0)))}}));
}

// The sample system as the program writes it, and files that the reader must refuse or bring
// into line, made from it.
void XmlSeeds()
{
    fuzz::StartInput();
    const QByteArray sample = XmlFileText();
    Save(QStringLiteral("xml_file"), QStringLiteral("sample.xml"), sample);
    if (OpenSystem(corpus + QStringLiteral("/xml_file/sample.xml")) != OpenResult::Opened)
        fuzz::Fail("the sample file does not open");

    auto edited = [&](const char *name, auto edit) {
        pugi::xml_document doc;
        doc.load_buffer(sample.constData(), size_t(sample.size()));
        edit(doc.document_element());
        struct Out : pugi::xml_writer {
            QByteArray bytes;
            void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
        } out;
        doc.save(out, "", pugi::format_raw);
        Save(QStringLiteral("xml_file"), QString::fromLatin1(name), out.bytes);
    };
    edited("later-version.xml", [](pugi::xml_node root) { root.child("系统").child("版本").text().set("V3.1"); });
    edited("no-version.xml", [](pugi::xml_node root) { root.child("系统").remove_child("版本"); });
    edited("grid-out-of-range.xml", [](pugi::xml_node root) { root.child("系统").child("日课时").text().set("31"); });
    edited("short-lists.xml", [](pugi::xml_node root) {
        pugi::xml_node system = root.child("系统");
        system.child("日课时").text().set("3");
        system.child("周数").text().set("1");
        system.child("预设课表").text().set("自动,,自动");
        root.child("教师").child("教师").child("课表").text().set("0,1,x");
        root.child("班").child("班").remove_child("课表");
    });
    Save(QStringLiteral("xml_file"), QStringLiteral("truncated.xml"), sample.left(sample.size() / 3));
    // Systems larger than the model holds, refused before anything is read.
    edited("too-many-kinds.xml", [](pugi::xml_node root) {
        std::string kinds = "正课";
        for (int k = 1; k <= 100; ++k)
            kinds += ",课" + std::to_string(k);
        root.child("系统").child("所有课性质").text().set(kinds.c_str());
    });
    edited("too-many-cells.xml", [](pugi::xml_node root) {
        root.child("系统").child("日课时").text().set("30");
        root.child("系统").child("周数").text().set("4");
        pugi::xml_node classes = root.child("班");
        for (int k = 0; k < 625; ++k)
            classes.append_child("班");
    });
    // Carriage returns as references and raw, and a class of more cells than the grid has.
    edited("line-breaks.xml", [](pugi::xml_node root) {
        root.child("班").child("班").child("班主任").text().set("一行\r\n两行\r");
        pugi::xml_node cells = root.child("班").child("班").child("课表");
        cells.append_copy(cells.first_child());
    });

    // A small file gives the fuzzer's changes more to hit: the blank system with two periods.
    ReSetSystem();
    SetKeJsCount(2);
    EnsureGridShape();
    Save(QStringLiteral("xml_file"), QStringLiteral("blank.xml"), XmlFileText());
    Save(QStringLiteral("xml_file"), QStringLiteral("not-xml.xml"), QByteArray("课表信息 V3.0\n"));

}

// The codecs on the sample system: a selector (its first byte modulo 3: the day limits, a
// teacher's slot list, a slot text of a class; then the indexes), then texts.
void CodecSeeds()
{
    fuzz::StartInput();
    const QByteArray sep(1, '\xFF');
    Save(QStringLiteral("codecs"), QStringLiteral("limits"),
         QByteArray(1, 0) + sep + LimitsToStr(QString()).toUtf8() + sep + QByteArray("5|4|3||x|1") + sep
             + QByteArray("1.5|-32768|32767|32768"));
    Save(QStringLiteral("codecs"), QStringLiteral("teacher-slots"),
         QByteArray(1, 1) + QByteArray(1, 1) + sep + TeaKbToStr(0, QString()).toUtf8() + sep
             + QByteArray("0,1,-1,,2") + sep + QByteArray("1e3,0x10, 7"));
    // Selector 2: class 1, Monday, period 2, then the field.
    for (int field = KbCellKm; field <= KbCellLt; ++field)
        Save(QStringLiteral("codecs"), QStringLiteral("slot-field-%1").arg(field),
             QByteArray("\x02\x02\x02\x03") + char(field) + sep
                 + KbCellText(1, 1, 2, field, QString(), KbCellMode::Write).toUtf8() + sep + QByteArray("语文\r\n数学")
                 + sep + QByteArray("1\n2\n3") + sep + QByteArray("x\r"));
}

// The sample system as the program writes it as a 2.X workbook, as package members.
void WorkbookSeeds()
{
    fuzz::StartInput();
    const QString path = scratch->filePath(QStringLiteral("sample.vtx"));
    if (!WriteWorkbook(KbXlsWorkbook(), path))
        fuzz::Fail("the workbook writer failed", path);
    // A seed that the reader refused would leave the fuzzer at the door.
    if (OpenSystem(path) != OpenResult::Opened)
        fuzz::Fail("the sample workbook does not open", path);
    Save(QStringLiteral("workbook_file"), QStringLiteral("sample"), fuzz::PackageInput(path));

    // Workbooks of systems larger than the model holds: too many lesson kinds, too many cells.
    auto edited = [&](const char *name, const std::function<void(Workbook &)> &edit) {
        Workbook book = KbXlsWorkbook();
        edit(book);
        const QString file = scratch->filePath(QString::fromLatin1(name) + QStringLiteral(".vtx"));
        if (!WriteWorkbook(book, file))
            fuzz::Fail("the workbook writer failed", file);
        if (OpenSystem(file) != OpenResult::Refused)
            fuzz::Fail("a workbook too large for the model was not refused", file);
        Save(QStringLiteral("workbook_file"), QString::fromLatin1(name), fuzz::PackageInput(file));
    };
    fuzz::StartInput();
    edited("too-many-kinds", [](Workbook &book) {
        QStringList kinds{QStringLiteral("正课")};
        for (int k = 1; k <= 100; ++k)
            kinds << QStringLiteral("课%1").arg(k);
        book.sheet(kbxls::kSettingsSheet)->setValue(kbxls::kRowKeXZNames, 2, kinds.join(u','));
    });
    fuzz::StartInput();
    edited("too-many-cells", [](Workbook &book) {
        Worksheet *settings = book.sheet(kbxls::kSettingsSheet);
        settings->setValue(kbxls::kRowKeJsCount, 2, 30);
        settings->setValue(kbxls::kRowZouCount, 2, 4);
        Worksheet *classes = book.sheet(kbxls::kTeacherSheet);
        for (int k = 0; k < 625; ++k) {
            classes->setValue(3 + k, 1, QStringLiteral("一年级"));
            classes->setValue(3 + k, 2, QStringLiteral("%1班").arg(k));
        }
    });
}

// Configuration workbooks: the sample's export, and one whose task rows name a grade without
// "级", a class without subjects, a teacher alone and hours with fractions.
void ConfigWorkbookSeeds()
{
    fuzz::StartInput();
    auto save = [](const char *name, const Workbook &book) {
        const QString file = scratch->filePath(QString::fromLatin1(name) + QStringLiteral(".xlsx"));
        if (!WriteWorkbook(book, file))
            fuzz::Fail("the workbook writer failed", file);
        // A seed that the import refused would leave the fuzzer at the door.
        if (InPutSet(file) != OpenResult::Opened)
            fuzz::Fail("a seed configuration workbook does not import", file);
        Save(QStringLiteral("config_workbook"), QString::fromLatin1(name), fuzz::PackageInput(file));
    };
    save("sample", KbSetBook());
    fuzz::StartInput();
    Workbook book = KbSetBook();
    book.sheet(kbset::kTaskSheet)->setBlock(11, 1, QList<QList<CellValue>>{
        {"Odrin", "二年", "一班", "数学", "实验室", 2.5, 1},
        {QString(), "一年级", "三班"},
        {"Ilse"},
    });
    save("edge-rows", book);
}

// Recent-file lists as the program writes them, and as older programs and hands left them.
void RecentFileSeeds()
{
    const QString path = scratch->filePath(QStringLiteral("userset.xml"));
    WriteUserSetXml(path, {{QStringLiteral("/home/教师/2024 秋季.xml"), false},
                           {QStringLiteral("/home/教师/课表 & 备份.vtx"), true},
                           {QStringLiteral("/tmp/a.xml"), false}});
    Save(QStringLiteral("recent_files"), QStringLiteral("written.xml"), ReadAll(path));
    Save(QStringLiteral("recent_files"), QStringLiteral("hand-made.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<用户设置>\r\n  <课表文件>\r\n    <文件>C:\\课表\\一.xml</文件>\r\n"
         "    <选中/>\r\n    <文件></文件>\r\n    <选中>√</选中>\r\n    <文件>D:\\二.vtx</文件>\r\n"
         "    <选中>√</选中>\r\n  </课表文件>\r\n  <联系人/>\r\n</用户设置>\r\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <test data folder>\n", argv[0]);
        return 2;
    }
    corpus = QString::fromLocal8Bit(argv[1]);
    const QString testData = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir dir;
    scratch = &dir;
    SheetSeeds(testData);
    XmlSeeds();
    CodecSeeds();
    WorkbookSeeds();
    ConfigWorkbookSeeds();
    RecentFileSeeds();
    return 0;
}
