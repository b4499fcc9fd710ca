#include "files/xmlfile.h"

#include "files/checkmenufile.h"
#include "files/listcodecs.h"
#include "files/valueconvert.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

#include <QSaveFile>

#include <pugixml.hpp>

#include <string>

namespace velmora {

namespace {

// Builds the elements of the document. Every value is the text of a leaf element; an empty text
// gives an empty element, never a missing one.
class Builder {
public:
    static pugi::xml_node container(pugi::xml_node parent, const char *name)
    {
        return parent.append_child(name);
    }

    static void text(pugi::xml_node parent, const char *name, const QString &value)
    {
        pugi::xml_node leaf = parent.append_child(name);
        if (!value.isEmpty()) {
            const QByteArray utf8 = value.toUtf8();
            leaf.append_child(pugi::node_pcdata).set_value(utf8.constData(), size_t(utf8.size()));
        }
    }

    static void integer(pugi::xml_node parent, const char *name, int value)
    {
        parent.append_child(name).text().set(value);
    }

    static void boolean(pugi::xml_node parent, const char *name, bool value)
    {
        text(parent, name, BoolText(value));
    }

    // One decimal per entry, joined by the separator.
    template <typename List>
    static void intList(pugi::xml_node parent, const char *name, const List &values, char separator)
    {
        std::string joined;
        joined.reserve(size_t(values.size()) * 3);
        bool first = true;
        for (const auto value : values) {
            if (!first)
                joined += separator;
            first = false;
            joined += std::to_string(int(value));
        }
        pugi::xml_node leaf = parent.append_child(name);
        if (!joined.empty())
            leaf.append_child(pugi::node_pcdata).set_value(joined.c_str(), joined.size());
    }

    static void textList(pugi::xml_node parent, const char *name, const QStringList &values, QChar separator)
    {
        text(parent, name, values.join(separator));
    }
};

using B = Builder;

void writeSettings(pugi::xml_node system)
{
    const TimetableSystem &s = Sys();
    B::text(system, "版本", QStringLiteral("V3.0"));
    B::text(system, "学校名", s.SchoolName);
    B::text(system, "课表名", s.KbName);
    B::textList(system, "所有课性质", s.KeXZNames, u',');
    B::textList(system, "课时名", s.SXNames, u',');
    B::textList(system, "科目性质", s.KmKindNames, u',');
    B::boolean(system, "课表简化", s.KbSimple);
    B::integer(system, "日课时", s.KeJsCount);
    B::integer(system, "周数", s.ZouCount);
    B::integer(system, "上课天数", s.XqCount);
    B::integer(system, "开始星期", s.FirstXq);
    B::integer(system, "学校ID", s.SchoolID);
    B::text(system, "极限参数", LimitsToStr(QString()));
    B::text(system, "Qorvin选项", s.QvOptStr);
    B::text(system, "打印选项", s.PrintOptStr);
    B::boolean(system, "最值全部计算", s.KsAllKinds);

    pugi::xml_node limits = B::container(system, "最值");
    for (int i = 0; i < kLimitTableSize; ++i) {
        pugi::xml_node row = B::container(limits, "最大课时");
        B::integer(row, "日", s.KsDay[i]);
        B::integer(row, "上午", s.KsAM[i]);
        B::integer(row, "下午", s.KsPM[i]);
        B::integer(row, "连堂", s.KsLt[i]);
        B::integer(row, "间隔", s.KsGap[i]);
    }

    B::textList(system, "预设课表", s.DefaultPreset, u',');
    B::intList(system, "课性质", s.NjsKeXZ, ',');
}

void writeMergedLessons(pugi::xml_node root)
{
    pugi::xml_node list = B::container(root, "特殊课程");
    for (const MergedLesson &m : Sys().HbList) {
        pugi::xml_node item = B::container(list, "课程");
        B::intList(item, "课表", m.kb, ',');
        B::text(item, "课程", m.km);
        B::integer(item, "周", m.zou);
        B::textList(item, "教师", m.teas, u'|');
        B::textList(item, "班级", m.bans, u'|');
    }
}

void writePeriodsAndGroups(pugi::xml_node system)
{
    pugi::xml_node periods = B::container(system, "课时");
    for (const Period &p : Sys().KeJsList) {
        pugi::xml_node item = B::container(periods, "课时");
        B::text(item, "名称", p.name);
        B::boolean(item, "连堂", p.lt);
        B::integer(item, "性质", p.keXZ);
        B::integer(item, "类型", p.sx);
        B::integer(item, "上课时间", p.startTime);
        B::integer(item, "下课时间", p.endTime);
    }

    pugi::xml_node groups = B::container(system, "科目组");
    for (const SubjectGroup &g : Sys().GpList) {
        pugi::xml_node item = B::container(groups, "科目组");
        B::text(item, "名称", g.name);
        B::text(item, "组长", g.leader);
        B::text(item, "拼音码", g.py);
        B::integer(item, "主科", g.kmKind);
        B::boolean(item, "是否科目", g.isKm);
        B::text(item, "特殊情况", g.teaTs);
        B::text(item, "特殊情况科目", g.kmTs);
    }
}

void writeGradesAndRooms(pugi::xml_node root)
{
    pugi::xml_node grades = B::container(root, "年级");
    for (const Grade &g : Sys().LjList) {
        pugi::xml_node item = B::container(grades, "年级");
        B::text(item, "名称", g.name);
        B::text(item, "简称", g.shortName);
    }

    pugi::xml_node rooms = B::container(root, "教室");
    for (const Room &r : Sys().ClassRomList) {
        pugi::xml_node item = B::container(rooms, "教室");
        B::text(item, "名称", r.name);
        B::text(item, "拼音码", r.py);
        B::text(item, "特殊情况", r.ts);
        B::integer(item, "班数", r.banCount);
    }
}

// The five per-kind lists of a class subject, one entry per lesson kind. A row whose kinds list
// is short (which the model's invariants rule out) writes the values of a fresh entry.
void writeClassSubject(pugi::xml_node item, const ClassSubject &row, int kindCount)
{
    B::text(item, "名称", row.name);
    B::text(item, "教师", row.tea);
    B::text(item, "教室", row.room);
    B::text(item, "特殊", row.ts);

    QList<qint16> hours, lt, ifPossible;
    QStringList distribution, grouping;
    for (int k = 0; k < kindCount; ++k) {
        const KindHours kind = k < row.kinds.size() ? row.kinds[k] : KindHours();
        hours << kind.hours;
        lt << kind.lt;
        ifPossible << kind.ifPossible;
        distribution << kind.distribution;
        grouping << kind.grouping;
    }
    B::intList(item, "课时", hours, ',');
    B::textList(item, "课时分布", distribution, u',');
    B::intList(item, "连堂", lt, ',');
    B::intList(item, "尽量排", ifPossible, ',');
    B::textList(item, "分组", grouping, u',');
}

void writeClasses(pugi::xml_node root)
{
    const int kindCount = int(Sys().KeXZNames.size());
    pugi::xml_node classes = B::container(root, "班");
    for (const Class &c : Sys().BanList) {
        pugi::xml_node item = B::container(classes, "班");
        B::text(item, "班名", c.name);
        B::text(item, "年级名", c.lj);
        B::text(item, "班名简", c.shortName);
        B::text(item, "年级名简", c.ljShort);
        B::text(item, "班主任", c.master);
        // The element's name speaks of the default preset, but it holds whether the class uses its own.
        B::boolean(item, "默认预设课表", c.ownPreset);
        B::boolean(item, "锁定", c.locked);

        pugi::xml_node subjects = B::container(item, "科目");
        for (const ClassSubject &row : c.km)
            writeClassSubject(B::container(subjects, "科目"), row, kindCount);

        pugi::xml_node cells = B::container(item, "课表");
        for (const Cell &cell : c.kb) {
            pugi::xml_node leafs = B::container(cells, "课表");
            B::text(leafs, "课程", cell.km);
            B::text(leafs, "预设", cell.preset);
            B::text(leafs, "教室", cell.room);
            B::integer(leafs, "连堂", cell.lt);
            B::text(leafs, "教师", cell.tea);
            B::integer(leafs, "特殊", cell.hb);
            B::boolean(leafs, "锁定", cell.locked);
        }
    }
}

void writeTeachers(pugi::xml_node root)
{
    pugi::xml_node teachers = B::container(root, "教师");
    const QList<Teacher> &list = Sys().TeaList;
    for (int i = 0; i < list.size(); ++i) {
        const Teacher &t = list[i];
        pugi::xml_node item = B::container(teachers, "教师");
        B::text(item, "姓名", t.name);
        B::text(item, "拼音码", t.py);
        B::integer(item, "性别", t.sex);
        B::boolean(item, "锁定", t.locked);
        B::text(item, "所属组", t.gps);
        B::text(item, "特殊情况", t.ts);
        B::text(item, "课表", TeaKbToStr(i, QString()));
        B::intList(item, "大课", t.hb, '|');
    }
}

void buildDocument(pugi::xml_document &doc)
{
    pugi::xml_node root = doc.append_child("课表信息");
    pugi::xml_node system = B::container(root, "系统");
    writeSettings(system);
    writeMergedLessons(root);
    // The period and group containers close 系统, after 特殊课程 has joined the root.
    writePeriodsAndGroups(system);
    writeGradesAndRooms(root);
    writeClasses(root);
    writeTeachers(root);
}

class ByteWriter final : public pugi::xml_writer {
public:
    QByteArray bytes;
    void write(const void *data, size_t size) override
    {
        bytes.append(static_cast<const char *>(data), qsizetype(size));
    }
};

class SaveFileWriter final : public pugi::xml_writer {
public:
    explicit SaveFileWriter(QSaveFile &file) : file_(file) {}
    void write(const void *data, size_t size) override
    {
        // QSaveFile remembers a failed write and then refuses to commit.
        file_.write(static_cast<const char *>(data), qint64(size));
    }

private:
    QSaveFile &file_;
};

void saveDocument(const pugi::xml_document &doc, pugi::xml_writer &writer)
{
    doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
}

} // namespace

QByteArray XmlFileText()
{
    pugi::xml_document doc;
    buildDocument(doc);
    ByteWriter writer;
    saveDocument(doc, writer);
    return writer.bytes;
}

bool CloseXML(const QString &FileName)
{
    progress().begin(QStringLiteral("正在保存课表文件，请稍侯..."));

    pugi::xml_document doc;
    buildDocument(doc);

    // Written beside the old file and moved over it only once complete, so that a failed write
    // never leaves a half-written file where a good one was.
    QSaveFile file(FileName);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        SaveFileWriter writer(file);
        saveDocument(doc, writer);
        saved = file.commit();
    }
    if (!saved) {
        progress().end();
        return false;
    }

    Sys().CurFile = FileName;
    CheckMenuFile(Sys().CurFile);
    progress().setText(QStringLiteral("保存完毕！"));
    progress().end();
    return true;
}

} // namespace velmora
