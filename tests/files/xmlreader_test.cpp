/*
 * Checks reading of the 3.X XML timetable file through OpenSystem. The XmlReader fixture writes
 * bytes to a file in its temporary folder and opens it. openTinyFile parses the tiny system's file
 * with pugixml, lets an edit change the tree under 课表信息, and opens what results. Results are
 * judged against the model in Sys(), the messages and tree calls the scripted services record, the
 * move log, and the file XmlFileText writes from the model. A read that keeps everything shows no
 * first difference from that file.
 */
#include "files/opensystem.h"
#include "files/xmlfile.h"

#include "model/cellwrites.h"
#include "model/reclog.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"
#include "xmltestfiles.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

// The whole texts the refusals show, compared with services().messages as they stand.
const QString kNotTimetable = QStringLiteral("这不是一个课表文件！");
const QString kTooNew = QStringLiteral("版本太高，不能打开。");
const QString kBadVersion = QStringLiteral("版本错误！不能读入。");
const QString kNotOurs = QStringLiteral("打开文件失败，可能这个文件不是本系统生成的。");

using Edit = std::function<void(pugi::xml_node root)>;

class XmlReader : public testing::Test {
public:
    // Writes bytes to a file of the test folder and opens it through the open dispatch.
    OpenResult openBytes(const QByteArray &bytes)
    {
        WriteBytes(path_, bytes);
        return OpenSystem(path_);
    }

    // The tiny system's file, changed by edit, opened over the model as it stands.
    OpenResult openTinyFile(const Edit &edit)
    {
        // The edit is handed the root element 课表信息, so its paths start below it, for example
        // "系统/版本".
        pugi::xml_document doc = ParseXml(TinyFileText());
        edit(doc.child("课表信息"));
        return openBytes(XmlBytes(doc));
    }

    const QString &path() const { return path_; }

private:
    TempFolder folder_;
    // path_ is declared after folder_ and members are built in declaration order, so the folder
    // exists when path_ asks it for a name.
    QString path_ = folder_.path(QStringLiteral("t.xml"));
};

// A leaf's text replaced, or the element removed when text is nullptr.
void setLeaf(pugi::xml_node root, const char *path, const char *text)
{
    // first_element_by_path takes the first match at each step, so "班/班/科目/科目/课时" reaches only the
    // first subject of the first class. ASSERT_TRUE here returns from setLeaf only, not from the
    // test.
    pugi::xml_node node = root.first_element_by_path(path);
    ASSERT_TRUE(node) << path;
    if (!text) {
        node.parent().remove_child(node);
        return;
    }
    // Children are removed first so that the element ends with only the new text, even if it held
    // elements.
    node.remove_children();
    node.text().set(text);
}

void removeAll(pugi::xml_node parent, const char *name)
{
    // child(name) finds the first child of that name, so the loop removes every child of that name
    // and leaves the others.
    while (pugi::xml_node child = parent.child(name))
        parent.remove_child(child);
}

pugi::xml_node nthChild(pugi::xml_node parent, const char *name, int n)
{
    // n counts from 0. If there are fewer than n+1 such children, the result is an empty node.
    pugi::xml_node child = parent.child(name);
    while (n-- > 0)
        child = child.next_sibling(name);
    return child;
}

void reverseChildren(pugi::xml_node node)
{
    // The children are copied out first because moving them changes the list being walked. Moving
    // A, B, C each to the front in turn gives C, B, A.
    std::vector<pugi::xml_node> children(node.begin(), node.end());
    for (pugi::xml_node child : children)
        node.prepend_move(child);
}

// The tiny system's file with the text of 课表名 replaced by name, as raw bytes.
QByteArray withKbName(const QByteArray &name)
{
    QByteArray bytes = TinyFileText();
    // strlen counts the bytes of the tag, which is what an offset into the QByteArray needs. The
    // new bytes go in unescaped, so references and NULs reach the parser as written.
    const qsizetype from = bytes.indexOf("<课表名>") + qsizetype(strlen("<课表名>"));
    bytes.replace(from, bytes.indexOf("</课表名>") - from, name);
    return bytes;
}

} // namespace

TEST_F(XmlReader, AFileReadBackGivesTheSameFile)
{
    const QByteArray tiny = TinyFileText();
    // The file does not carry the school's name or the check box, so values that differ from the
    // tiny system's stay as they were after the open.
    Sys().SchoolName = QStringLiteral("另一学校");
    Sys().KsAllKinds = false;
    ASSERT_EQ(openBytes(tiny), OpenResult::Opened);
    EXPECT_EQ(Sys().SchoolName, QStringLiteral("另一学校")) << "the school name is not read";
    EXPECT_FALSE(Sys().KsAllKinds) << "the limit dialog's check box is not read";

    // The two values are set back to the tiny system's own, so that a read that loses nothing
    // writes the same file.
    Sys().SchoolName = QStringLiteral("测试学校");
    Sys().KsAllKinds = true;
    EXPECT_EQ(FirstDifference(XmlFileText(), tiny), QString());
    EXPECT_EQ(Sys().QvOpt[0], 1);
    EXPECT_EQ(Sys().QvOpt[5], 1);
    EXPECT_EQ(Sys().TeaDayLimits.TeaMaxZkAm, 3);
}

TEST_F(XmlReader, TheSampleSystemReadBackWritesTheSameFile)
{
    LoadSampleSystem();
    // Lessons, a double period and a lock give the slot lists of classes and teachers something to carry.
    SetKb(0, 16, Row(0, QStringLiteral("语文")), false, false);
    SetKb(0, 30, Row(0, QStringLiteral("语文")), false, false);
    SetKb(1, 17, Row(1, QStringLiteral("电脑")), false, false);
    Sys().BanList[1].kb[17].locked = true;
    const QString first = path(), second = path() + QStringLiteral(".2.xml"), third = path() + QStringLiteral(".3.xml");
    ASSERT_TRUE(CloseXML(first));

    // Resetting before each open makes the read start from an empty model rather than from what
    // was just saved. A third save that equals the second, and a second that equals the first,
    // shows the read and the write agree.
    ReSetSystem();
    ASSERT_EQ(OpenSystem(first), OpenResult::Opened);
    EXPECT_EQ(Sys().BanList.size(), 2);
    EXPECT_EQ(Sys().BanList[0].kb[30].lt, 2);
    ASSERT_TRUE(CloseXML(second));
    ReSetSystem();
    ASSERT_EQ(OpenSystem(second), OpenResult::Opened);
    ASSERT_TRUE(CloseXML(third));
    EXPECT_EQ(FirstDifference(ReadBytes(third), ReadBytes(second)), QString());

    EXPECT_EQ(FirstDifference(ReadBytes(second), ReadBytes(first)), QString());
}

TEST_F(XmlReader, AClassOfAGradeTheFileLacksIsDeletedByTheTreeRebuild)
{
    ASSERT_EQ(openTinyFile([](pugi::xml_node root) {
                  // The second class moves to 二年级, a grade the file has no entry for, so only the
                  // first class survives the open.
                  setLeaf(nthChild(root.child("班"), "班", 1), "年级名", "二年级");
              }),
              OpenResult::Opened);
    ASSERT_EQ(Sys().BanList.size(), 1);
    EXPECT_EQ(Sys().BanList[0].name, QStringLiteral("一班"));
}

TEST_F(XmlReader, TextsComeBackExactly)
{
    const QStringList texts = {
        QStringLiteral("<&>\"'"), QStringLiteral(" "), QStringLiteral("  两边有空格  "),
        QStringLiteral("一行\r\n两行"), QStringLiteral("tab\there"), QStringLiteral("回车\r"),
        QStringLiteral("]]>"), QStringLiteral("𠀋"),
    };
    LoadTinySystem();
    TimetableSystem &s = Sys();
    // Eight texts go to slots i/7 and i%7: texts 0 to 6 to cells 0 to 6 of class 0, and text 7 to
    // cell 0 of class 1.
    s.KbName = texts.join(QString());
    for (int i = 0; i < texts.size(); ++i)
        s.BanList[i / 7].kb[i % 7].tea = texts[i];
    s.TeaList[1].name = texts[1];
    s.BanList[1].master = texts[3];
    s.GpList[2].leader = texts[0];
    const QByteArray written = XmlFileText();

    ResetProcessState();
    ASSERT_EQ(openBytes(written), OpenResult::Opened);
    EXPECT_EQ(Sys().KbName, texts.join(QString()));
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Sys().BanList[i / 7].kb[i % 7].tea, texts[i]) << i;
    EXPECT_EQ(Sys().TeaList[1].name, texts[1]);
    EXPECT_EQ(Sys().BanList[1].master, texts[3]);
    // These are put back because the read does not set them and ResetProcessState changed them.
    Sys().SchoolName = QStringLiteral("测试学校");
    Sys().KsAllKinds = true;
    EXPECT_EQ(FirstDifference(XmlFileText(), written), QString());
}

// Where "&" stands as written (a comment, a CDATA section, an escaped "&"), "&#0;" is text like any.
TEST_F(XmlReader, AReferenceToNulIsTextWhereNoReferenceIsRead)
{
    // The comment gives nothing, the CDATA section gives "&#0;", "&amp;#0;" gives "&#0;", and
    // "&#x0A;" gives a line break: "a&#0;&#0;\nb".
    ASSERT_EQ(openBytes(withKbName("a<!-- &#0; --><![CDATA[&#0;]]>&amp;#0;&#x0A;b")), OpenResult::Opened);
    EXPECT_EQ(Sys().KbName, QStringLiteral("a&#0;&#0;\nb"));
}

TEST_F(XmlReader, AnOpenMakesTheFileCurrentRebuildsTheTreeAndEmptiesTheMoveLog)
{
    LoadTinySystem();
    MarkedFiles marked;
    RecLog().Clear();
    RecLog().setREC(true);
    RecLog().Add(0, 2, QStringLiteral("语文"), QString());
    ASSERT_EQ(RecLog().Count(), 1);
    Sys().BanClip = 0;

    // The extension is written in mixed case, and the file still opens as XML.
    const QString name = path().left(path().size() - 4) + QStringLiteral(".XmL");
    WriteBytes(name, TinyFileText());
    EXPECT_EQ(OpenSystem(name), OpenResult::Opened);
    // A second open of the same file is not skipped: marked files then list the name twice.
    EXPECT_EQ(OpenSystem(name), OpenResult::Opened);

    EXPECT_EQ(Sys().CurFile, name);
    EXPECT_EQ(marked.files, QStringList({name, name}));
    EXPECT_EQ(RecLog().Count(), 0);
    EXPECT_EQ(Sys().BanClip, -1) << "the copied class was one of the system before";
    ScriptedServices &svc = services();
    EXPECT_TRUE(svc.treeCalls.contains(QStringLiteral("rebuild")));
    EXPECT_TRUE(svc.messages.isEmpty());
    EXPECT_EQ(svc.progressCaptions.value(0), QStringLiteral("正在打开课表文件，请稍侯..."));
    EXPECT_EQ(svc.progressTexts.value(0), QStringLiteral("打开完毕！"));
    EXPECT_EQ(svc.progressOpen, 0);
}

TEST_F(XmlReader, ABadFileIsRefusedWithItsMessageAndChangesNothing)
{
    struct Case {
        const char *what;
        std::function<OpenResult(XmlReader &)> open;
        QString message;
    };
    // edited changes one leaf of the tiny file and opens it; bytes opens exactly the bytes given.
    auto edited = [](const char *path, const char *text) {
        return [path, text](XmlReader &t) {
            return t.openTinyFile([path, text](pugi::xml_node root) { setLeaf(root, path, text); });
        };
    };
    auto bytes = [](const char *b) { return [b](XmlReader &t) { return t.openBytes(QByteArray(b)); }; };
    // The tiny file with the timetable's name written as given, character references and all.
    auto named = [](QByteArray name) { return [name](XmlReader &t) { return t.openBytes(withKbName(name)); }; };
    // The version must read exactly "V3.0". A higher version with a capital V gives kTooNew, and
    // every other form gives kBadVersion. Weeks outside 1 to 4, periods outside 1 to 30, a first
    // day outside 0 to 6 and school days outside 1 to 7 give kNotOurs. 0x100000000 and 4294967296
    // are both 2^32, which is 0 once cut to 32 bits.
    const Case cases[] = {
        {"missing file", [](XmlReader &t) { return OpenSystem(t.path() + QStringLiteral(".gone.xml")); }, kNotTimetable},
        {"not XML", bytes("this is no timetable"), kNotTimetable},
        {"broken XML", bytes("<课表信息><系统><版本>V3.0</版本></系统>"), kNotTimetable},
        {"empty file", bytes(""), kNotTimetable},
        {"another root", bytes("<课表><系统><版本>V3.0</版本></系统></课表>"), kNotTimetable},
        {"no version", edited("系统/版本", nullptr), kNotTimetable},
        {"V3.1", edited("系统/版本", "V3.1"), kTooNew},
        {"V4.0", edited("系统/版本", "V4.0"), kTooNew},
        {"V10.0", edited("系统/版本", "V10.0"), kTooNew},
        {"V2.0", edited("系统/版本", "V2.0"), kBadVersion},
        {"v3.0", edited("系统/版本", "v3.0"), kBadVersion},
        {"v4.0", edited("系统/版本", "v4.0"), kBadVersion},
        {"V3.00", edited("系统/版本", "V3.00"), kBadVersion},
        {"V3.0 with a blank", edited("系统/版本", "V3.0 "), kBadVersion},
        {"3.0", edited("系统/版本", "3.0"), kBadVersion},
        {"empty version", edited("系统/版本", ""), kBadVersion},
        {"Vx.y", edited("系统/版本", "Vx.y"), kBadVersion},
        {"no weeks", edited("系统/周数", "0"), kNotOurs},
        {"five weeks", edited("系统/周数", "5"), kNotOurs},
        {"no periods", edited("系统/日课时", "0"), kNotOurs},
        {"31 periods", edited("系统/日课时", "31"), kNotOurs},
        {"negative periods", edited("系统/日课时", "-1"), kNotOurs},
        {"first day 7", edited("系统/开始星期", "7"), kNotOurs},
        {"first day -1", edited("系统/开始星期", "-1"), kNotOurs},
        {"no school days", edited("系统/上课天数", "0"), kNotOurs},
        {"eight school days", edited("系统/上课天数", "8"), kNotOurs},
        // A NUL would cut the text it stands in, as it is written or as a reference.
        {"a NUL", named(QByteArray("ab\0cd", 5)), kNotTimetable},
        {"&#0;", named("ab&#0;cd"), kNotTimetable},
        {"&#x000;", named("ab&#x000;cd"), kNotTimetable},
        {"a hex reference that wraps round to 0", named("ab&#x100000000;cd"), kNotTimetable},
        {"a decimal reference that wraps round to 0", named("ab&#4294967296;cd"), kNotTimetable},
    };
    for (const Case &c : cases) {
        // Each case starts from the tiny system with its own timetable name, current file and one
        // entry in the move log. A refusal that touched any of them shows up in the checks that
        // follow.
        ResetProcessState();
        services().clear();
        LoadTinySystem();
        Sys().KbName = QStringLiteral("在内存中的课表");
        Sys().CurFile = QStringLiteral("/earlier/file.xml");
        RecLog().Clear();
        RecLog().setREC(true);
        RecLog().Add(0, 2, QStringLiteral("语文"), QString());
        const QByteArray before = XmlFileText();

        // A refused open must show exactly one message, leave the model and current file as they
        // were, keep the move log, and neither rebuild the tree nor leave a progress window open.
        EXPECT_EQ(c.open(*this), OpenResult::Refused) << c.what;
        EXPECT_EQ(services().messages, QStringList{c.message}) << c.what;
        EXPECT_EQ(FirstDifference(XmlFileText(), before), QString()) << c.what;
        EXPECT_EQ(Sys().CurFile, QStringLiteral("/earlier/file.xml")) << c.what;
        EXPECT_EQ(RecLog().Count(), 1) << c.what;
        EXPECT_FALSE(services().treeCalls.contains(QStringLiteral("rebuild"))) << c.what;
        EXPECT_EQ(services().progressOpen, 0) << c.what;
    }
}

TEST_F(XmlReader, OrderOfSiblingsAndUnknownElementsDoNotMatter)
{
    ASSERT_EQ(openTinyFile([](pugi::xml_node) {}), OpenResult::Opened);
    const QByteArray inOrder = XmlFileText();

    ResetProcessState();
    // Siblings are reversed at every level and unknown elements (备注, 新设置, 照片) are added. The same
    // file must still be written afterwards.
    ASSERT_EQ(openTinyFile([](pugi::xml_node root) {
                  reverseChildren(root);
                  reverseChildren(root.child("系统"));
                  for (const char *path : {"系统/课时/课时", "班/班", "班/班/科目/科目", "班/班/课表/课表", "教师/教师"})
                      reverseChildren(root.first_element_by_path(path));
                  root.prepend_child("备注").text().set("x");
                  root.child("系统").append_child("新设置").text().set("1");
                  root.first_element_by_path("班/班").append_child("照片");
              }),
              OpenResult::Opened);
    EXPECT_EQ(FirstDifference(XmlFileText(), inOrder), QString());
}

TEST_F(XmlReader, ValuesThatAreMissingOrDoNotConvertKeepWhatTheModelHeld)
{
    LoadTinySystem();
    Sys().QvOpt[10] = 5;
    Sys().BanList[0].master = QStringLiteral("旧班主任");
    Sys().BanList[0].km[0].kinds[1].hours = 9;
    // 学校ID "x" does not convert and an empty 课表简化 is no value, so SchoolID keeps 7 and KbSimple
    // stays true. A removed 班主任 keeps the old master. A 课时 of "5" sets kind 0's hours; kind 1
    // keeps the 9 set before the open.
    ASSERT_EQ(openTinyFile([](pugi::xml_node root) {
                  setLeaf(root, "系统/学校ID", "x");
                  setLeaf(root, "系统/课表简化", "");
                  setLeaf(root, "系统/Qorvin选项", "0|1|0");
                  setLeaf(root, "班/班/班主任", nullptr);
                  setLeaf(root, "班/班/科目/科目/课时", "5");
              }),
              OpenResult::Opened);
    const TimetableSystem &s = Sys();
    EXPECT_EQ(s.SchoolID, 7);
    EXPECT_TRUE(s.KbSimple);
    EXPECT_EQ(s.QvOptStr, QStringLiteral("0|1|0"));
    EXPECT_EQ(QList<qint16>(s.QvOpt.begin(), s.QvOpt.begin() + 6), QList<qint16>({0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(s.QvOpt[10], 5);
    EXPECT_EQ(s.BanList[0].master, QStringLiteral("旧班主任"));
    EXPECT_EQ(s.BanList[0].km[0].kinds[0].hours, 5);
    EXPECT_EQ(s.BanList[0].km[0].kinds[1].hours, 9);
    EXPECT_EQ(s.BanList[0].km[0].kinds[2].hours, 2);
}

TEST_F(XmlReader, ListsAreReplacedPositionByPosition)
{
    // The model grows to five classes with a wrong ban in one cell. The file's two classes cut the
    // list to two, and every cell's ban is set to its class's index.
    LoadTinySystem();
    for (int i = 0; i < 3; ++i)
        Sys().BanList << Sys().BanList[1];
    Sys().BanList[0].kb[3].ban = 9;
    const QList<Teacher> teachers = Sys().TeaList;
    ASSERT_EQ(Sys().BanList.size(), 5);

    ASSERT_EQ(openTinyFile([](pugi::xml_node root) { removeAll(root.child("教师"), "教师"); }), OpenResult::Opened);
    ASSERT_EQ(Sys().BanList.size(), 2);
    for (int b = 0; b < 2; ++b)
        for (const Cell &cell : Sys().BanList[b].kb)
            EXPECT_EQ(cell.ban, b);
    ASSERT_EQ(Sys().TeaList.size(), teachers.size()) << "a list without items stays as it was";
    for (int t = 0; t < teachers.size(); ++t) {
        EXPECT_EQ(Sys().TeaList[t].name, teachers[t].name);
        EXPECT_EQ(Sys().TeaList[t].kb, teachers[t].kb);
        EXPECT_EQ(Sys().TeaList[t].hb, teachers[t].hb);
    }
}

TEST_F(XmlReader, PerKindListsFollowTheLessonKindsOfTheFile)
{
    LoadTinySystem();
    for (KindHours &k : Sys().BanList[0].km[0].kinds) {
        k.distribution = QStringLiteral("旧");
        k.grouping = QStringLiteral("旧组");
    }
    ASSERT_EQ(openTinyFile([](pugi::xml_node root) {
                  // The trailing comma makes a fourth kind with an empty name, so every subject
                  // row gets four kinds. 分组 "A组," splits into "A组" and "", which replace kinds 0
                  // and 1. Kind 2 keeps 旧组, and the new kind 3 starts empty.
                  setLeaf(root, "系统/所有课性质", "正课,早自习,晚自习,");
                  setLeaf(root, "班/班/科目/科目/课时分布", nullptr);
                  setLeaf(root, "班/班/科目/科目/分组", "A组,");
                  pugi::xml_node second = nthChild(root.first_element_by_path("班/班/科目"), "科目", 1);
                  setLeaf(second, "课时分布", "2+2,1");
                  setLeaf(second, "分组", "05,A组");
              }),
              OpenResult::Opened);
    const TimetableSystem &s = Sys();
    ASSERT_EQ(s.KeXZNames.size(), 4);
    EXPECT_EQ(s.KeXZNames[3], QString());
    for (const Class &c : s.BanList)
        for (const ClassSubject &row : c.km)
            EXPECT_EQ(row.kinds.size(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.BanList[0].km[0].kinds[k].distribution, k < 3 ? QStringLiteral("旧") : QString()) << k;
    // The list's own fields, the empty one included, replace what the row held; kinds past its end keep it.
    const QStringList grouping = {QStringLiteral("A组"), QString(), QStringLiteral("旧组"), QString()};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.BanList[0].km[0].kinds[k].grouping, grouping[k]) << k;
    const ClassSubject &second = s.BanList[0].km[1];
    EXPECT_EQ(second.kinds[0].distribution, QStringLiteral("2+2"));
    EXPECT_EQ(second.kinds[1].distribution, QStringLiteral("1"));
    EXPECT_EQ(second.kinds[2].distribution, QString());
    EXPECT_EQ(second.kinds[0].grouping, QStringLiteral("05")) << "分组 is read back as the text written";
    EXPECT_EQ(second.kinds[1].grouping, QStringLiteral("A组"));
}

TEST_F(XmlReader, LimitTablesTakeFortyOneRows)
{
    // Three copies of the last row are added with 99 in 日, yet index 40, the 41st row, holds 9.
    // None of the 99s reaches the tables.
    ASSERT_EQ(openTinyFile([](pugi::xml_node root) {
                  pugi::xml_node limits = root.first_element_by_path("系统/最值");
                  for (int i = 0; i < 3; ++i)
                      limits.append_copy(limits.last_child()).child("日").text().set(99);
              }),
              OpenResult::Opened);
    EXPECT_EQ(Sys().KsDay[40], 9);
    EXPECT_EQ(Sys().KsGap[40], -1);
}

TEST_F(XmlReader, TeacherSlotListsAreReadIntoEverySlot)
{
    ASSERT_EQ(openTinyFile([](pugi::xml_node root) {
                  pugi::xml_node teachers = root.child("教师");
                  setLeaf(teachers.child("教师"), "课表", "0,0");
                  setLeaf(teachers.child("教师"), "大课", "1|1");
                  pugi::xml_node second = nthChild(teachers, "教师", 1);
                  setLeaf(second, "课表", "-1,5,0,-3,1,1,-1");
                  setLeaf(second, "大课", "0|0|1|0|0|1|0");
              }),
              OpenResult::Opened);
    const TimetableSystem &s = Sys();
    EXPECT_EQ(s.TeaList[0].kb, QList<qint16>({0, 0, -1, -1, -1, -1, -1})) << "slots the text does not fill are free";
    EXPECT_EQ(s.TeaList[0].hb, QList<qint16>({1, 1, 0, 0, 0, 0, 0}));
    // Class 5 and merged lesson 1 do not exist, and -3 is no slot value.
    EXPECT_EQ(s.TeaList[1].kb, QList<qint16>({-1, -1, 0, -1, 1, -1, -1}));
}

TEST_F(XmlReader, ListsThatDoNotFitTheTimeGridAreBroughtIntoLine)
{
    ASSERT_EQ(openTinyFile([](pugi::xml_node root) {
                  // Two periods a day, but every list of the file is made for one.
                  setLeaf(root, "系统/日课时", "2");
                  // With 7 slots made for one period a day, two periods make 14 slots. Cells 3 to
                  // 6 of the second class are the four removed from the file, and the removed 大课
                  // leaves the first teacher with all zeros.
                  setLeaf(root, "系统/课性质", nullptr);
                  setLeaf(root, "特殊课程/课程/课表", "0");
                  pugi::xml_node secondClass = nthChild(root.child("班"), "班", 1);
                  secondClass.remove_child("科目");
                  pugi::xml_node cells = secondClass.child("课表");
                  for (int i = 0; i < 4; ++i)
                      cells.remove_child(cells.last_child());
                  setLeaf(root.child("教师").child("教师"), "大课", nullptr);
              }),
              OpenResult::Opened);
    const TimetableSystem &s = Sys();
    const int slotCount = 14;
    EXPECT_EQ(s.KeJsCount, 2);
    EXPECT_EQ(s.KeJsList.size(), 2);
    EXPECT_EQ(s.DefaultPreset.size(), slotCount);
    EXPECT_EQ(s.NjsKeXZ, QList<qint16>(slotCount, 0));
    for (const MergedLesson &m : s.HbList)
        EXPECT_EQ(m.kb, QList<qint16>(slotCount, 0));
    for (int b = 0; b < s.BanList.size(); ++b) {
        const Class &c = s.BanList[b];
        ASSERT_EQ(c.kb.size(), slotCount) << b;
        for (int njs = 0; njs < slotCount; ++njs)
            EXPECT_EQ(c.kb[njs].ban, b);
        ASSERT_FALSE(c.km.isEmpty()) << b;
        for (const ClassSubject &row : c.km)
            EXPECT_EQ(row.kinds.size(), 3);
    }
    EXPECT_EQ(s.BanList[1].km.size(), 1);
    EXPECT_EQ(s.BanList[1].km[0].name, QString());
    EXPECT_EQ(s.BanList[1].kb[3].preset, kAuto) << "a cell the file lacks takes the school's preset";
    EXPECT_EQ(s.BanList[1].kb[10].preset, QString());
    for (const Teacher &t : s.TeaList) {
        EXPECT_EQ(t.kb.size(), slotCount);
        EXPECT_EQ(t.hb.size(), slotCount);
    }
    EXPECT_EQ(s.TeaList[0].hb, QList<qint16>(slotCount, 0));
}

TEST_F(XmlReader, AnEmptyListOfLessonKindsKeepsTheFirstKind)
{
    // An empty list of lesson kinds still leaves the first kind, kZhengKe, so every subject row
    // keeps one kind.
    ASSERT_EQ(openTinyFile([](pugi::xml_node root) { setLeaf(root, "系统/所有课性质", ""); }), OpenResult::Opened);
    EXPECT_EQ(Sys().KeXZNames, QStringList{kZhengKe});
    for (const Class &c : Sys().BanList)
        for (const ClassSubject &row : c.km)
            EXPECT_EQ(row.kinds.size(), 1);
}
