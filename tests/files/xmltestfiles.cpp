/*
 * Builds a small fixed timetable model in the global Sys() and supplies the helpers that the XML
 * file tests share. LoadTinySystem fills the model's settings and lists, and TinyFileText turns
 * that model into file text while keeping whatever model was loaded. OpenTinySystemBefore and
 * ExpectRefusedOverTinySystem set up the model, its current file and its move log before an open,
 * and check afterwards that a refused open changed none of them. The remaining helpers read and
 * write raw bytes, compare texts line by line, and parse or write documents with pugixml.
 */
#include "xmltestfiles.h"

#include "files/checkmenufile.h"
#include "files/opensystem.h"
#include "files/xmlfile.h"
#include "model/reclog.h"
#include "model/timetablesystem.h"
#include "support/scripted_services.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sstream>

namespace velmora::test {

void LoadTinySystem()
{
    TimetableSystem &s = Sys();
    const QString odrin = QStringLiteral("Odrin"), wemba = QStringLiteral("Wemba");
    const QString chinese = QStringLiteral("语文"), maths = QStringLiteral("数学");
    const QString grade = QStringLiteral("一年级"), choir = QStringLiteral("合唱");

    s.SchoolName = QStringLiteral("测试学校");
    s.KbName = QStringLiteral("2006-2007学年度第一学期");
    s.KeXZNames = {kZhengKe, QStringLiteral("早自习"), QStringLiteral("晚自习")};
    s.SXNames = {QStringLiteral("上午课"), QStringLiteral("下午课")};
    s.KmKindNames = {QStringLiteral("待定"), QStringLiteral("主科"), QStringLiteral("副科")};
    s.KbSimple = true;
    s.KeJsCount = 1;
    s.ZouCount = 1;
    s.XqCount = 5;
    s.FirstXq = 1;
    s.SchoolID = 7;
    s.TeaDayLimits = {6, 0, 5, 0, 3, 0, 3, 0};
    s.QvOptStr = QStringLiteral("1|0|1|1|0|1");
    // QvOpt takes each of the six "|"-separated fields of QvOptStr as a number, so "1|0|1|1|0|1"
    // gives 1,0,1,1,0,1.
    for (int i = 0; i < 6; ++i)
        s.QvOpt[i] = qint16(s.QvOptStr.split(u'|')[i].toInt());
    s.PrintOptStr = QStringLiteral("1001001001000");
    // Each slot of the limit tables gets a value derived from its index. For example, i = 40 gives
    // KsDay 9, KsAM 5, KsPM 4, KsLt 6 and KsGap -1, because KsGap is -1 only for i above 30. The
    // writer test reads this last row back.
    for (int i = 0; i < kLimitTableSize; ++i) {
        s.KsDay[i] = qint16(i / 5 + 1);
        s.KsAM[i] = qint16(i / 8);
        s.KsPM[i] = qint16(i / 10);
        s.KsLt[i] = qint16(i / 6);
        s.KsGap[i] = qint16(i > 30 ? -1 : 0);
    }
    s.KsAllKinds = true;
    s.DefaultPreset = {QString(), kAuto, kAuto, kAuto, kAuto, kAuto, QString()};
    s.NjsKeXZ = {0, 0, 0, 0, 0, 0, 0};

    s.KeJsList = {Period{QStringLiteral("第一节"), true, 0, 0, 480, 525}};
    s.GpList = {SubjectGroup{chinese, QString(), QStringLiteral("yw"), 1, true, QString(), QString()},
                SubjectGroup{maths, QString(), QStringLiteral("sx"), 0, true, QString(), QStringLiteral("|1||||||")},
                SubjectGroup{QStringLiteral("教研组"), odrin, QStringLiteral("jyz"), 0, false, QString(), QString()}};
    s.HbList = {MergedLesson{{odrin, wemba}, {grade + QStringLiteral("一班"), grade + QStringLiteral("二班")},
                             choir, -1, {0, 1, 0, 0, 0, 0, 0}}};
    s.LjList = {Grade{grade, QStringLiteral("一.")}};
    s.ClassRomList = {Room{QStringLiteral("微机室"), QStringLiteral("wjs"), QString(), 2}};

    // BanList is built by appending, so it is cleared first; without that, a second call would
    // leave four classes.
    s.BanList.clear();
    const QString classNames[] = {QStringLiteral("一班"), QStringLiteral("二班")};
    for (int b = 0; b < 2; ++b) {
        Class c;
        c.name = classNames[b];
        c.lj = grade;
        c.shortName = c.name.left(1);
        c.ljShort = QStringLiteral("一.");
        c.master = b == 0 ? wemba : QString();
        c.ownPreset = b == 1;
        // The middle entry of lang's three kinds is empty and is written as 0, so this row's hours
        // come out as "4,0,2".
        ClassSubject lang{chinese, odrin, QString(), QString(), {{4, 1, 0, {}, {}}, {}, {2, 0, 0, {}, {}}}, {}, {}};
        ClassSubject math{maths, wemba, QStringLiteral("微机室"), QStringLiteral("1||||||"), {{3, 0, 1, {}, {}}, {}, {}}, {}, {}};
        c.km = {lang, math};
        // Gives seven cells, one per slot of the one-period, one-week grid, each starting from the
        // default preset of its slot; ban holds the class index.
        for (int njs = 0; njs < 7; ++njs) {
            Cell cell;
            cell.preset = s.DefaultPreset[njs];
            cell.ban = qint16(b);
            c.kb << cell;
        }
        // In both classes, slot 1 holds the merged lesson taught by both teachers. This matches
        // the HbList pattern {0, 1, 0, ...}.
        Cell &merged = c.kb[1];
        merged.km = choir;
        merged.tea = odrin + u' ' + wemba;
        merged.hb = 1;
        s.BanList << c;
    }
    // Only class 0 gets a locked lesson at slot 2, so the two classes differ in their grids.
    Cell &lesson = s.BanList[0].kb[2];
    lesson.km = chinese;
    lesson.tea = odrin;
    lesson.locked = true;

    // Odrin's grid marks slots 1 and 2 with 0, the slots of his merged and locked lessons. Wemba's
    // grid marks only slot 1.
    Teacher t1{odrin, QStringLiteral("odr"), 1, {-1, 0, 0, -1, -1, -1, -1}, {0, 1, 0, 0, 0, 0, 0},
               QString(), QStringLiteral("教研组"), false};
    Teacher t2{wemba, QStringLiteral("wmb"), 2, {-1, 0, -1, -1, -1, -1, -1}, {0, 1, 0, 0, 0, 0, 0},
               QStringLiteral("|1|Odrin||||"), QString(), true};
    s.TeaList = {t1, t2};
}

QByteArray TinyFileText()
{
    // Moves the loaded model out and starts from a default-constructed one, so fields that
    // LoadTinySystem does not set (such as CurFile) cannot leak into the text. The kept model is
    // moved back afterwards.
    TimetableSystem kept = std::move(Sys());
    Sys() = TimetableSystem();
    LoadTinySystem();
    const QByteArray bytes = XmlFileText();
    Sys() = std::move(kept);
    return bytes;
}

void OpenTinySystemBefore()
{
    // Resets the process state and the scripted services first, so that the messages and progress
    // counts checked later come only from the open under test.
    ResetProcessState();
    services().clear();
    LoadTinySystem();
    Sys().CurFile = QStringLiteral("/earlier/file.xml");
    RecLog().Clear();
    RecLog().setREC(true);
    RecLog().Add(0, 2, QStringLiteral("语文"), QString());
}

void ExpectRefusedOverTinySystem(const QString &path, const QString &message)
{
    OpenTinySystemBefore();
    // Takes a snapshot of the model's text before the open, so that any change to the model shows
    // up through FirstDifference.
    const QByteArray before = XmlFileText();
    // Created before the open, so that any mark made on the recent-file list during the open is
    // recorded.
    MarkedFiles marked;

    EXPECT_EQ(OpenSystem(path), OpenResult::Refused);
    EXPECT_EQ(services().messages.join(u'|'), message);
    EXPECT_EQ(FirstDifference(XmlFileText(), before), QString());
    EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier/file.xml"));
    EXPECT_EQ(RecLog().Count(), 1);
    EXPECT_TRUE(marked.files.isEmpty());
    EXPECT_EQ(services().progressOpen, 0);
}

MarkedFiles::MarkedFiles()
{
    // The handler captures this. A later MarkedFiles replaces the handler, and the destructor
    // clears it so that no call reaches a destroyed object.
    setCheckMenuFileHandler([this](const QString &name) { files << name; });
}

MarkedFiles::~MarkedFiles() { setCheckMenuFileHandler({}); }

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT_TRUE returns from WriteBytes only, not from the calling test; the failure message
    // names the path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QString FirstDifference(const QByteArray &a, const QByteArray &b)
{
    if (a == b)
        return QString();
    const QList<QByteArray> linesA = a.split('\n'), linesB = b.split('\n');
    for (qsizetype i = 0; i < qMax(linesA.size(), linesB.size()); ++i) {
        const QByteArray la = linesA.value(i, "<end>"), lb = linesB.value(i, "<end>");
        if (la != lb)
            return QStringLiteral("line %1: %2 | %3").arg(i + 1).arg(QString::fromUtf8(la), QString::fromUtf8(lb));
    }
    return QStringLiteral("the texts differ");
}

pugi::xml_document ParseXml(const QByteArray &bytes)
{
    pugi::xml_document doc;
    // With parse_eol off, carriage returns stay as they are in the text. With
    // parse_ws_pcdata_single, an element whose only content is whitespace keeps it as text.
    const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    // A parse failure is recorded as a test failure, but the document is still returned.
    EXPECT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size()), options));
    return doc;
}

QByteArray XmlBytes(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

QString LeafText(pugi::xml_node from, const char *path)
{
    pugi::xml_node node = from.first_element_by_path(path);
    if (!node)
        return QStringLiteral("<missing>");
    // An element with no text yields "", so an empty leaf differs from a missing one.
    return QString::fromUtf8(node.text().get());
}

QStringList ChildNames(pugi::xml_node node)
{
    QStringList names;
    // Only element children are counted; text and comment nodes are skipped.
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            names << QString::fromUtf8(child.name());
    return names;
}

} // namespace velmora::test
