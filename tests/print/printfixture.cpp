/*
 * Supports the print tests by running each test on the sample school, with print options cleared
 * and sheets written to a temporary folder that TearDown resets. Put and OneWeek edit the global
 * timetable directly, and the two readers reopen a written workbook package to inspect its parts.
 */
#include "printfixture.h"

#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/regularfile.h"
#include "platform/sheet/ziparchive.h"
#include "print/printpreview.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <pugixml.hpp>

#include <string_view>

namespace velmora::test {

void PrintFixture::SetUp()
{
    LoadSampleSystem();
    Sys().PrintOptStr.clear();
    ASSERT_TRUE(folder_.isValid());
    setPrintFolder(folder_.path());
}

void PrintFixture::TearDown() { setPrintFolder(QString()); }

void PrintFixture::Put(int ban, int js, int xq, int zou, const QString &km, const QString &tea, const QString &room)
{
    // With zou at −1, the loop fills the slot in every week up to ZouCount; otherwise it fills
    // only week zou.
    for (int w = 0; w < Sys().ZouCount; ++w) {
        if (zou >= 0 && w != zou)
            continue;
        const int njs = Slot(js, xq, w);
        Cell &c = Sys().BanList[ban].kb[njs];
        c.km = km;
        c.tea = tea;
        c.room = room;
        // An empty or unknown teacher name leaves every teacher's timetable untouched; otherwise
        // the teacher's slot records the class index.
        if (const int t = FindTea(tea); t >= 0)
            Sys().TeaList[t].kb[njs] = qint16(ban);
    }
}

void PrintFixture::OneWeek()
{
    services().defaultAnswer = Answer::Yes;
    ASSERT_TRUE(SetZouCount(1));
    ASSERT_EQ(Sys().ZouCount, 1);
}

QByteArray WrittenMember(const QString &path, const QString &name)
{
    RegularFile package;
    ZipArchive zip;
    QString why;
    QByteArray data;
    // The checks short-circuit, so why holds the reason from the first step that fails.
    if (package.open(path, ZipArchive::MaxMemberSize, &why) != FileCheck::Ok || !zip.open(package, &why)
        || !zip.read(name, &data, &why)) {
        ADD_FAILURE() << why.toStdString();
        return {};
    }
    return data;
}

CellRange WrittenPrintArea(const QString &path)
{
    const QByteArray xml = WrittenMember(path, QStringLiteral("xl/workbook.xml"));
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), std::size_t(xml.size()))) {
        ADD_FAILURE() << "xl/workbook.xml does not parse";
        return {};
    }
    for (pugi::xml_node name : doc.child("workbook").child("definedNames").children("definedName")) {
        // A name without localSheetId is read as −1 and skipped.
        if (std::string_view(name.attribute("name").value()) != "_xlnm.Print_Area"
            || name.attribute("localSheetId").as_int(-1) != 0)
            continue;
        // '课表'!$A$2:$G$20: the sheet, then the range with its corners fixed.
        QString range = QString::fromUtf8(name.text().get());
        // Keeps the text after the last '!', or the whole string if there is none, and strips the
        // '$' signs.
        range = range.mid(range.lastIndexOf(QLatin1Char('!')) + 1).remove(QLatin1Char('$'));
        return CellRange::parse(range);
    }
    return {};
}

} // namespace velmora::test
