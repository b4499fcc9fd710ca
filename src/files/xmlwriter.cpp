#include "files/xmlfile.h"

#include "files/checkmenufile.h"
#include "files/listcodecs.h"
#include "files/valueconvert.h"
#include "model/systemlimits.h"
#include "model/timetablesystem.h"
#include "platform/regularfile.h"
#include "platform/safesave.h"
#include "platform/services.h"
#include "platform/xmlcost.h"

#include <QFile>

#include <pugixml.hpp>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <string>
#include <unistd.h>

namespace velmora {

namespace {

// True for a character that an XML 1.0 document cannot hold in any form, not even as a character
// reference: the control characters other than tab, line feed and carriage return, a half of a
// surrogate pair standing alone, and U+FFFE and U+FFFF. Reports the first one's code.
bool findUnwritable(const QString &text, char32_t *code)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) || c == 0xFFFE
            || c == 0xFFFF) {
            *code = c;
            return true;
        }
    }
    return false;
}

// The text of a leaf with the markup characters escaped as the XML rules want, and a carriage
// return as a character reference: left raw, any other XML reader would fold CR LF into LF.
std::string escaped(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    std::string out;
    out.reserve(size_t(utf8.size()));
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// A text for a message: what cannot be shown stands as a replacement mark.
QString shown(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.isSurrogate())
            c = QChar::ReplacementCharacter;
    return out;
}

// Builds the elements of the document. Every value is the text of a leaf element; an empty text
// gives an empty element, never a missing one. The document is saved without pugixml's escaping,
// so every text goes in escaped already. A text that the file cannot hold is noted with the record
// it belongs to, so that the save can be refused in words. Once the texts pass maxBytes the file
// is too large whatever the rest holds, and nothing more is built: a long text that many cells
// share in the model would otherwise be copied for each of them.
class Builder {
public:
    explicit Builder(qint64 maxBytes) : maxBytes_(maxBytes) {}

    // What the texts written next belong to, for the refusal: "教师“张三”".
    void setRecord(const QString &record) { record_ = record; }
    const QString &problem() const { return problem_; }

    // True once the texts have passed the limit: nothing more is built.
    bool full() const { return bytes_ > maxBytes_; }

    pugi::xml_node container(pugi::xml_node parent, const char *name)
    {
        return full() ? pugi::xml_node() : parent.append_child(name);
    }

    void text(pugi::xml_node parent, const char *name, const QString &value)
    {
        if (full())
            return;
        pugi::xml_node leaf = parent.append_child(name);
        if (value.isEmpty())
            return;
        char32_t code = 0;
        if (problem_.isEmpty() && findUnwritable(value, &code))
            problem_ = QStringLiteral("%1的“%2”含有XML文件不能保存的字符（U+%3），请先修改它。")
                           .arg(shown(record_), QString::fromUtf8(name),
                                QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'));
        const std::string text = escaped(value);
        if (!fits(text.size()))
            return;
        leaf.append_child(pugi::node_pcdata).set_value(text.c_str(), text.size());
    }

    void integer(pugi::xml_node parent, const char *name, int value)
    {
        if (!full())
            parent.append_child(name).text().set(value);
    }

    void boolean(pugi::xml_node parent, const char *name, bool value) { text(parent, name, BoolText(value)); }

    // One decimal per entry, joined by the separator.
    template <typename List>
    void intList(pugi::xml_node parent, const char *name, const List &values, char separator)
    {
        if (full())
            return;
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
        if (!joined.empty() && fits(joined.size()))
            leaf.append_child(pugi::node_pcdata).set_value(joined.c_str(), joined.size());
    }

    void textList(pugi::xml_node parent, const char *name, const QStringList &values, QChar separator)
    {
        text(parent, name, values.join(separator));
    }

private:
    bool fits(size_t size)
    {
        bytes_ += qint64(size);
        if (!full())
            return true;
        if (problem_.isEmpty())
            problem_ =
                QStringLiteral("文件太大（多于 %1），写出的文件将不能再打开，不能保存。").arg(SizeText(maxBytes_));
        return false;
    }

    qint64 maxBytes_;
    qint64 bytes_ = 0; // of the texts so far
    QString record_;
    QString problem_;
};

QString named(const char *what, const QString &name)
{
    return QStringLiteral("%1“%2”").arg(QString::fromUtf8(what), name);
}

void writeSettings(Builder &b, pugi::xml_node system)
{
    const TimetableSystem &s = Sys();
    b.setRecord(QStringLiteral("系统设置"));
    b.text(system, "版本", QStringLiteral("V3.0"));
    b.text(system, "学校名", s.SchoolName);
    b.text(system, "课表名", s.KbName);
    b.textList(system, "所有课性质", s.KeXZNames, u',');
    b.textList(system, "课时名", s.SXNames, u',');
    b.textList(system, "科目性质", s.KmKindNames, u',');
    b.boolean(system, "课表简化", s.KbSimple);
    b.integer(system, "日课时", s.KeJsCount);
    b.integer(system, "周数", s.ZouCount);
    b.integer(system, "上课天数", s.XqCount);
    b.integer(system, "开始星期", s.FirstXq);
    b.integer(system, "学校ID", s.SchoolID);
    b.text(system, "极限参数", LimitsToStr(QString()));
    b.text(system, "Qorvin选项", s.QvOptStr);
    b.text(system, "打印选项", s.PrintOptStr);
    b.boolean(system, "最值全部计算", s.KsAllKinds);

    pugi::xml_node limits = b.container(system, "最值");
    for (int i = 0; i < kLimitTableSize; ++i) {
        pugi::xml_node row = b.container(limits, "最大课时");
        b.integer(row, "日", s.KsDay[i]);
        b.integer(row, "上午", s.KsAM[i]);
        b.integer(row, "下午", s.KsPM[i]);
        b.integer(row, "连堂", s.KsLt[i]);
        b.integer(row, "间隔", s.KsGap[i]);
    }

    b.textList(system, "预设课表", s.DefaultPreset, u',');
    b.intList(system, "课性质", s.NjsKeXZ, ',');
}

void writeMergedLessons(Builder &b, pugi::xml_node root)
{
    pugi::xml_node list = b.container(root, "特殊课程");
    for (const MergedLesson &m : Sys().HbList) {
        b.setRecord(named("合班课", m.km));
        pugi::xml_node item = b.container(list, "课程");
        b.intList(item, "课表", m.kb, ',');
        b.text(item, "课程", m.km);
        b.integer(item, "周", m.zou);
        b.textList(item, "教师", m.teas, u'|');
        b.textList(item, "班级", m.bans, u'|');
    }
}

void writePeriodsAndGroups(Builder &b, pugi::xml_node system)
{
    pugi::xml_node periods = b.container(system, "课时");
    for (const Period &p : Sys().KeJsList) {
        b.setRecord(named("课时", p.name));
        pugi::xml_node item = b.container(periods, "课时");
        b.text(item, "名称", p.name);
        b.boolean(item, "连堂", p.lt);
        b.integer(item, "性质", p.keXZ);
        b.integer(item, "类型", p.sx);
        b.integer(item, "上课时间", p.startTime);
        b.integer(item, "下课时间", p.endTime);
    }

    pugi::xml_node groups = b.container(system, "科目组");
    for (const SubjectGroup &g : Sys().GpList) {
        b.setRecord(named("科目组", g.name));
        pugi::xml_node item = b.container(groups, "科目组");
        b.text(item, "名称", g.name);
        b.text(item, "组长", g.leader);
        b.text(item, "拼音码", g.py);
        b.integer(item, "主科", g.kmKind);
        b.boolean(item, "是否科目", g.isKm);
        b.text(item, "特殊情况", g.teaTs);
        b.text(item, "特殊情况科目", g.kmTs);
    }
}

void writeGradesAndRooms(Builder &b, pugi::xml_node root)
{
    pugi::xml_node grades = b.container(root, "年级");
    for (const Grade &g : Sys().LjList) {
        b.setRecord(named("年级", g.name));
        pugi::xml_node item = b.container(grades, "年级");
        b.text(item, "名称", g.name);
        b.text(item, "简称", g.shortName);
    }

    pugi::xml_node rooms = b.container(root, "教室");
    for (const Room &r : Sys().ClassRomList) {
        b.setRecord(named("教室", r.name));
        pugi::xml_node item = b.container(rooms, "教室");
        b.text(item, "名称", r.name);
        b.text(item, "拼音码", r.py);
        b.text(item, "特殊情况", r.ts);
        b.integer(item, "班数", r.banCount);
    }
}

// The five per-kind lists of a class subject, one entry per lesson kind. A row whose kinds list
// is short (which the model's invariants rule out) writes the values of a fresh entry.
void writeClassSubject(Builder &b, pugi::xml_node item, const ClassSubject &row, int kindCount)
{
    b.text(item, "名称", row.name);
    b.text(item, "教师", row.tea);
    b.text(item, "教室", row.room);
    b.text(item, "特殊", row.ts);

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
    b.intList(item, "课时", hours, ',');
    b.textList(item, "课时分布", distribution, u',');
    b.intList(item, "连堂", lt, ',');
    b.intList(item, "尽量排", ifPossible, ',');
    b.textList(item, "分组", grouping, u',');
}

void writeClasses(Builder &b, pugi::xml_node root)
{
    const int kindCount = int(Sys().KeXZNames.size());
    pugi::xml_node classes = b.container(root, "班");
    for (const Class &c : Sys().BanList) {
        const QString record = named("班", c.lj + c.name);
        b.setRecord(record);
        pugi::xml_node item = b.container(classes, "班");
        b.text(item, "班名", c.name);
        b.text(item, "年级名", c.lj);
        b.text(item, "班名简", c.shortName);
        b.text(item, "年级名简", c.ljShort);
        b.text(item, "班主任", c.master);
        // The element's name speaks of the default preset, but it holds whether the class uses its own.
        b.boolean(item, "默认预设课表", c.ownPreset);
        b.boolean(item, "锁定", c.locked);

        pugi::xml_node subjects = b.container(item, "科目");
        for (const ClassSubject &row : c.km) {
            b.setRecord(record + QStringLiteral("的") + named("科目", row.name));
            writeClassSubject(b, b.container(subjects, "科目"), row, kindCount);
        }

        pugi::xml_node cells = b.container(item, "课表");
        for (qsizetype njs = 0; njs < c.kb.size() && !b.full(); ++njs) {
            const Cell &cell = c.kb[njs];
            b.setRecord(record + QStringLiteral("课表的第%1格").arg(njs + 1));
            pugi::xml_node leafs = b.container(cells, "课表");
            b.text(leafs, "课程", cell.km);
            b.text(leafs, "预设", cell.preset);
            b.text(leafs, "教室", cell.room);
            b.integer(leafs, "连堂", cell.lt);
            b.text(leafs, "教师", cell.tea);
            b.integer(leafs, "特殊", cell.hb);
            b.boolean(leafs, "锁定", cell.locked);
        }
    }
}

void writeTeachers(Builder &b, pugi::xml_node root)
{
    pugi::xml_node teachers = b.container(root, "教师");
    const QList<Teacher> &list = Sys().TeaList;
    for (int i = 0; i < list.size(); ++i) {
        const Teacher &t = list[i];
        b.setRecord(named("教师", t.name));
        pugi::xml_node item = b.container(teachers, "教师");
        b.text(item, "姓名", t.name);
        b.text(item, "拼音码", t.py);
        b.integer(item, "性别", t.sex);
        b.boolean(item, "锁定", t.locked);
        b.text(item, "所属组", t.gps);
        b.text(item, "特殊情况", t.ts);
        b.text(item, "课表", TeaKbToStr(i, QString()));
        b.intList(item, "大课", t.hb, '|');
    }
}

// The document of the model; the first text that the file cannot hold, in words, or "", or that
// the texts make a file of more than maxBytes.
QString buildDocument(pugi::xml_document &doc, qint64 maxBytes)
{
    Builder b(maxBytes);
    pugi::xml_node root = doc.append_child("课表信息");
    pugi::xml_node system = b.container(root, "系统");
    writeSettings(b, system);
    writeMergedLessons(b, root);
    // The period and group containers close 系统, after 特殊课程 has joined the root.
    writePeriodsAndGroups(b, system);
    writeGradesAndRooms(b, root);
    writeClasses(b, root);
    writeTeachers(b, root);
    return b.problem();
}

class ByteWriter final : public pugi::xml_writer {
public:
    QByteArray bytes;
    void write(const void *data, size_t size) override
    {
        bytes.append(static_cast<const char *>(data), qsizetype(size));
    }
};

void saveDocument(const pugi::xml_document &doc, pugi::xml_writer &writer)
{
    // The texts went in escaped already (Builder).
    doc.save(writer, "\t", pugi::format_default | pugi::format_no_escapes, pugi::encoding_utf8);
}

// Counts what the reader will spend on the document, without writing it anywhere.
class CostCounter final : public pugi::xml_writer {
public:
    XmlCost cost;
    void write(const void *data, size_t size) override { cost.feed(static_cast<const char *>(data), size); }
};

// Writes to an open file and keeps the system's error number of the first write that failed.
class FileWriter final : public pugi::xml_writer {
public:
    explicit FileWriter(int fd) : fd_(fd) {}
    int error = 0;
    void write(const void *data, size_t size) override
    {
        const char *p = static_cast<const char *>(data);
        while (error == 0 && size > 0) {
            const ssize_t n = ::write(fd_, p, size);
            if (n < 0) {
                if (errno != EINTR)
                    error = errno;
                continue;
            }
            p += n;
            size -= size_t(n);
        }
    }

private:
    int fd_;
};

// A full disk or any other refusal of the file system is named in words ("磁盘已满").
bool writeDocument(const pugi::xml_document &doc, const QString &path, QString *why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        *why = ErrorText(errno);
        return false;
    }
    FileWriter writer(fd);
    saveDocument(doc, writer);
    int error = writer.error;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        *why = ErrorText(error);
        return false;
    }
    return true;
}

} // namespace

QByteArray XmlFileText()
{
    pugi::xml_document doc;
    buildDocument(doc, std::numeric_limits<qint64>::max());
    ByteWriter writer;
    saveDocument(doc, writer);
    return writer.bytes;
}

bool CloseXML(const QString &FileName, QString *why)
{
    progress().begin(QStringLiteral("正在保存课表文件，请稍侯..."));

    // A system larger than a reader takes would be written but never read again.
    if (const QString tooLarge = SystemTooLarge(CountsOfSystem()); !tooLarge.isEmpty()) {
        prompter().showMessage(tooLarge + QStringLiteral("，不能保存。"));
        progress().end();
        return false;
    }
    pugi::xml_document doc;
    if (const QString problem = buildDocument(doc, kMaxXmlFileBytes); !problem.isEmpty()) {
        prompter().showMessage(problem);
        progress().end();
        return false;
    }
    // Long texts can make the file larger than the reader takes: counted before anything is written.
    CostCounter counter;
    saveDocument(doc, counter);
    if (const QString tooLarge = XmlFileTooLarge(counter.cost); !tooLarge.isEmpty()) {
        prompter().showMessage(tooLarge + QStringLiteral("，写出的文件将不能再打开，不能保存。"));
        progress().end();
        return false;
    }
    // Written beside the old file and moved over it only once complete, so that a failed write
    // never leaves a half-written file where a good one was.
    const bool saved = SaveReplacing(
        FileName, [&doc](const QString &temporary, QString *reason) { return writeDocument(doc, temporary, reason); },
        why);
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
