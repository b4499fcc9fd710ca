/*
 * Checks the XML writer on the tiny model and on blank records. The tests cover the order and
 * counts of the elements, the text form of each value, and leaves written even when records are
 * empty. They also check that the path does not enter the text, that the progress window opens and
 * closes, and that a file too large to reopen is refused. Each test fills the global Sys(), takes
 * text from XmlFileText or saves through CloseXML, and checks the result with the shared helpers.
 */
#include "files/xmlfile.h"

#include "model/timetablesystem.h"
#include "support/scripted_services.h"
#include "xmltestfiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

// Expected element lists are written as one string with single spaces between the names.
QStringList names(const char *spaceSeparated) { return QString::fromUtf8(spaceSeparated).split(u' '); }

pugi::xml_node root(const pugi::xml_document &doc) { return doc.child("课表信息"); }

// Counts only direct children with this name; siblings with other names are skipped.
int countOf(pugi::xml_node parent, const char *name)
{
    int n = 0;
    for (pugi::xml_node c = parent.child(name); c; c = c.next_sibling(name))
        ++n;
    return n;
}

} // namespace

TEST(XmlWriter, ElementsComeInTheOrderOfTheFormat)
{
    LoadTinySystem();
    const pugi::xml_document doc = ParseXml(XmlFileText());
    const pugi::xml_node r = root(doc);
    ASSERT_TRUE(r);
    // The whole ordered list is compared, so a missing, extra or reordered element fails.
    EXPECT_EQ(ChildNames(r), names("系统 特殊课程 年级 教室 班 教师"));
    EXPECT_EQ(ChildNames(r.child("系统")),
              names("版本 学校名 课表名 所有课性质 课时名 科目性质 课表简化 日课时 周数 上课天数 开始星期 学校ID "
                    "极限参数 Qorvin选项 打印选项 最值全部计算 最值 预设课表 课性质 课时 科目组"));

    // Each path resolves to its first element, so the leaves are checked on the first record of
    // each list.
    struct Item {
        const char *path;
        const char *children;
    } items[] = {
        {"系统/最值/最大课时", "日 上午 下午 连堂 间隔"},
        {"系统/课时/课时", "名称 连堂 性质 类型 上课时间 下课时间"},
        {"系统/科目组/科目组", "名称 组长 拼音码 主科 是否科目 特殊情况 特殊情况科目"},
        {"特殊课程/课程", "课表 课程 周 教师 班级"},
        {"年级/年级", "名称 简称"},
        {"教室/教室", "名称 拼音码 特殊情况 班数"},
        {"班/班", "班名 年级名 班名简 年级名简 班主任 默认预设课表 锁定 科目 课表"},
        {"班/班/科目/科目", "名称 教师 教室 特殊 课时 课时分布 连堂 尽量排 分组"},
        {"班/班/课表/课表", "课程 预设 教室 连堂 教师 特殊 锁定"},
        {"教师/教师", "姓名 拼音码 性别 锁定 所属组 特殊情况 课表 大课"},
    };
    for (const Item &item : items)
        EXPECT_EQ(ChildNames(r.first_element_by_path(item.path)), names(item.children)) << item.path;

    // There are 41 limit rows, one per index of the limit tables, and 7 schedule cells per class,
    // one per cell that LoadTinySystem builds.
    EXPECT_EQ(countOf(r.child("系统").child("最值"), "最大课时"), 41);
    EXPECT_EQ(countOf(r.child("系统").child("课时"), "课时"), 1);
    EXPECT_EQ(countOf(r.child("系统").child("科目组"), "科目组"), 3);
    EXPECT_EQ(countOf(r.child("班"), "班"), 2);
    EXPECT_EQ(countOf(r.child("班").child("班").child("科目"), "科目"), 2);
    EXPECT_EQ(countOf(r.child("班").child("班").child("课表"), "课表"), 7);
    EXPECT_EQ(countOf(r.child("教师"), "教师"), 2);
}

TEST(XmlWriter, ValuesAreWrittenInTheirTextForms)
{
    LoadTinySystem();
    const pugi::xml_document doc = ParseXml(XmlFileText());
    const pugi::xml_node r = root(doc);
    // class1 is the second class, the one with ownPreset set, so its 默认预设课表 reads True while the
    // first class's reads False.
    const pugi::xml_node class1 = r.child("班").child("班").next_sibling("班");
    const pugi::xml_node teacher0 = r.child("教师").child("教师");
    // Traced from LoadTinySystem: TeaDayLimits {6,0,5,0,3,0,3,0} is written with its even-indexed
    // entries first, giving "6|5|3|3|0|0|0|0". DefaultPreset writes its empty ends as empty fields
    // and kAuto as 自动. Booleans are written as True or False. A teacher's 课表 uses "," while 大课
    // uses "|".
    struct Case {
        pugi::xml_node from;
        const char *path;
        const char *text;
    } cases[] = {
        {r, "系统/版本", "V3.0"},
        {r, "系统/学校名", "测试学校"},
        {r, "系统/课表名", "2006-2007学年度第一学期"},
        {r, "系统/所有课性质", "正课,早自习,晚自习"},
        {r, "系统/课时名", "上午课,下午课"},
        {r, "系统/科目性质", "待定,主科,副科"},
        {r, "系统/课表简化", "True"},
        {r, "系统/日课时", "1"},
        {r, "系统/周数", "1"},
        {r, "系统/上课天数", "5"},
        {r, "系统/开始星期", "1"},
        {r, "系统/学校ID", "7"},
        {r, "系统/极限参数", "6|5|3|3|0|0|0|0"},
        {r, "系统/Qorvin选项", "1|0|1|1|0|1"},
        {r, "系统/打印选项", "1001001001000"},
        {r, "系统/最值全部计算", "True"},
        {r, "系统/预设课表", ",自动,自动,自动,自动,自动,"},
        {r, "系统/课性质", "0,0,0,0,0,0,0"},
        {r, "系统/课时/课时/名称", "第一节"},
        {r, "系统/课时/课时/连堂", "True"},
        {r, "系统/课时/课时/上课时间", "480"},
        {r, "系统/科目组/科目组/主科", "1"},
        {r, "系统/科目组/科目组/是否科目", "True"},
        {r, "系统/科目组/科目组/组长", ""},
        {r, "特殊课程/课程/课表", "0,1,0,0,0,0,0"},
        {r, "特殊课程/课程/课程", "合唱"},
        {r, "特殊课程/课程/周", "-1"},
        {r, "特殊课程/课程/教师", "Odrin|Wemba"},
        {r, "特殊课程/课程/班级", "一年级一班|一年级二班"},
        {r, "年级/年级/简称", "一."},
        {r, "教室/教室/班数", "2"},
        {r, "班/班/默认预设课表", "False"},
        {class1, "默认预设课表", "True"},
        {r, "班/班/班主任", "Wemba"},
        {r, "班/班/科目/科目/课时", "4,0,2"},
        {r, "班/班/科目/科目/课时分布", ",,"},
        {r, "班/班/科目/科目/连堂", "1,0,0"},
        {r, "班/班/科目/科目/尽量排", "0,0,0"},
        {r, "班/班/科目/科目/分组", ",,"},
        {r, "班/班/课表/课表/预设", ""},
        {r, "班/班/课表/课表/连堂", "0"},
        {r, "班/班/课表/课表/锁定", "False"},
        {teacher0, "性别", "1"},
        {teacher0, "课表", "-1,0,0,-1,-1,-1,-1"},
        {teacher0, "大课", "0|1|0|0|0|0|0"},
        {teacher0, "所属组", "教研组"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LeafText(c.from, c.path), QString::fromUtf8(c.text)) << c.path;

    // The last limit row is the one for i = 40: 日 is 40 / 5 + 1 = 9, and 间隔 is -1 because 40 is
    // above 30.
    const pugi::xml_node limit40 = r.child("系统").child("最值").last_child();
    EXPECT_EQ(LeafText(limit40, "间隔"), QStringLiteral("-1"));
    EXPECT_EQ(LeafText(limit40, "日"), QStringLiteral("9"));
}

TEST(XmlWriter, BlankRecordsWriteEveryLeaf)
{
    // Every list with only its blank record, as an empty system holds them.
    TimetableSystem &s = Sys();
    // Three lesson-kind names and a subject row resized to three kinds give the per-kind leaves
    // three fields each, as in 0,0,0 and ,,.
    s.KeXZNames = {kZhengKe, QStringLiteral("早自习"), QStringLiteral("晚自习")};
    Class blank;
    ClassSubject row;
    row.kinds.resize(3);
    blank.km = {row};
    blank.kb = {Cell()};
    s.BanList = {blank};
    s.TeaList = {Teacher()};
    s.ClassRomList = {Room()};
    s.GpList = {SubjectGroup()};
    s.LjList = {Grade()};
    s.KeJsList = {Period()};
    // One empty teacher and one empty class give empty 教师 and 班级 leaves, and the one-entry pattern
    // gives 课表 "0".
    s.HbList = {MergedLesson{{QString()}, {QString()}, QString(), 0, {0}}};

    const pugi::xml_document doc = ParseXml(XmlFileText());
    const pugi::xml_node r = root(doc);
    struct Case {
        const char *path;
        const char *text;
    } cases[] = {
        {"系统/课时/课时/名称", ""}, {"系统/课时/课时/连堂", "False"}, {"系统/课时/课时/下课时间", "0"},
        {"系统/科目组/科目组/是否科目", "False"}, {"特殊课程/课程/课表", "0"}, {"特殊课程/课程/周", "0"},
        {"特殊课程/课程/教师", ""}, {"特殊课程/课程/班级", ""}, {"年级/年级/名称", ""}, {"教室/教室/班数", "0"},
        {"班/班/班名", ""}, {"班/班/锁定", "False"}, {"班/班/科目/科目/课时", "0,0,0"},
        {"班/班/科目/科目/课时分布", ",,"}, {"班/班/科目/科目/分组", ",,"}, {"班/班/课表/课表/课程", ""},
        {"班/班/课表/课表/特殊", "0"}, {"教师/教师/姓名", ""}, {"教师/教师/课表", ""}, {"教师/教师/大课", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LeafText(r, c.path), QString::fromUtf8(c.text)) << c.path;
    // Each list holds exactly one record element.
    for (const char *path : {"系统/课时", "系统/科目组", "特殊课程", "年级", "教室", "班", "教师"})
        EXPECT_EQ(ChildNames(r.first_element_by_path(path)).size(), 1) << path;
}

TEST(XmlWriter, TheDocumentHoldsNoPathSoTwoNamesGiveOneText)
{
    LoadTinySystem();
    TempFolder folder;
    // Saving under two names and comparing the bytes shows that the path does not enter the text,
    // while CurFile follows the last save.
    ASSERT_TRUE(CloseXML(folder.path(QStringLiteral("a.xml"))));
    ASSERT_TRUE(CloseXML(folder.path(QStringLiteral("b.XML"))));
    EXPECT_EQ(FirstDifference(ReadBytes(folder.path(QStringLiteral("a.xml"))), ReadBytes(folder.path(QStringLiteral("b.XML")))),
              QString());
    EXPECT_EQ(Sys().CurFile, folder.path(QStringLiteral("b.XML")));
}

TEST(XmlWriter, ASaveShowsItsProgressAndClosesIt)
{
    LoadTinySystem();
    TempFolder folder;
    ASSERT_TRUE(CloseXML(folder.path(QStringLiteral("a.xml"))));
    // A save gives one caption and one closing text, leaves no progress window open and shows no
    // message.
    ScriptedServices &svc = services();
    EXPECT_EQ(svc.progressCaptions, QStringList{QStringLiteral("正在保存课表文件，请稍侯...")});
    EXPECT_EQ(svc.progressTexts, QStringList{QStringLiteral("保存完毕！")});
    EXPECT_EQ(svc.progressOpen, 0);
    EXPECT_TRUE(svc.messages.isEmpty());
}

// Texts long enough to make the file larger than the reader takes are counted before the document
// is built: the old file stays and no temporary file is made. The count stops once past the limit,
// also when the model shares one long text among many cells; texts just within it are counted with
// the rest of the file.
TEST(XmlWriter, AFileTooLargeToOpenAgainIsNotWritten)
{
    // Characters of three bytes each.
    auto longName = [](qsizetype characters) {
        // 0x8BFE lies between 0x800 and 0xFFFF, so each character takes three bytes in UTF-8. 45
        // << 20 characters therefore make 135 MiB, past the 128 MiB limit.
        return [characters](TimetableSystem &s) { s.KbName = QString(characters, QChar(0x8BFE)); };
    };
    // In the third case, ((128 << 20) - 4096) / 3 = 44,737,877 characters make 134,213,631 bytes,
    // 4097 below the limit. The rest of the tiny file pushes the total past it.
    const struct {
        const char *what;
        std::function<void(TimetableSystem &)> grow;
        QString message;
    } cases[] = {
        {"texts past the limit", longName(45 << 20),
         QStringLiteral("文件太大（多于 128 MB），写出的文件将不能再打开，不能保存。")},
        {"one text of 3 MB in every cell of 100 classes at the largest grid",
         [](TimetableSystem &s) {
             // 30 periods × 7 days × 4 weeks gives 840 cells per class, so 100 classes give 84,000
             // cells sharing one text of 1 << 20 characters (3 MiB). Qt's implicit sharing keeps
             // memory small, but the text would exceed 240 GiB, so the count has to stop once it
             // passes the limit.
             s.KeJsCount = 30;
             s.ZouCount = 4;
             Class c = s.BanList[0];
             Cell cell = c.kb[0];
             cell.km = QString(1 << 20, QChar(0x8BFE));
             c.kb = QList<Cell>(30 * 7 * 4, cell);
             s.BanList = QList<Class>(100, c);
         },
         QStringLiteral("文件太大（多于 128 MB），写出的文件将不能再打开，不能保存。")},
        {"texts within the limit, the file past it", longName(((qsizetype(128) << 20) - 4096) / 3),
         QStringLiteral("文件太大（多于 128 MB），写出的文件将不能再打开，不能保存。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a reset state, so the messages and progress counts belong to that
        // case alone.
        ResetProcessState();
        services().clear();
        LoadTinySystem();
        c.grow(Sys());
        TempFolder folder;
        const QString path = folder.path(QStringLiteral("a.xml"));
        // Writes an existing file so that the check afterwards shows it left untouched.
        WriteBytes(path, "old");
        QString why;
        // The refusal comes as a message only; why stays empty.
        EXPECT_FALSE(CloseXML(path, &why));
        EXPECT_EQ(services().messages, QStringList{c.message});
        EXPECT_EQ(why, QString());
        EXPECT_EQ(ReadBytes(path), QByteArray("old"));
        // Hidden files are listed too, so any leftover temporary file would show up here.
        EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.xml")});
        EXPECT_EQ(services().progressOpen, 0);
    }
}
