#include "files/xmlfile.h"

#include "files/checkmenufile.h"
#include "files/listcodecs.h"
#include "files/textchars.h"
#include "files/textcosts.h"
#include "files/valueconvert.h"
#include "model/reclog.h"
#include "model/entities.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/systemlimits.h"
#include "model/timetablesystem.h"
#include "platform/regularfile.h"
#include "platform/services.h"
#include "platform/xmlcost.h"

#include <QHash>

#include <pugixml.hpp>

#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace velmora {

namespace {

// The time grid a file may carry. Anything else is not a file this program wrote.
constexpr int kMaxWeeks = 4;
constexpr int kMaxPeriods = 30;
static_assert(kMaxPeriods * 7 * kMaxWeeks <= 32767, "every slot number must fit in 16 bits");

const char *const kVersion = "V3.0";

const QString kNotTimetable = QStringLiteral("这不是一个课表文件！");
const QString kNotOurs = QStringLiteral("打开文件失败，可能这个文件不是本系统生成的。");

using Path = std::initializer_list<const char *>;

bool named(pugi::xml_node node, const char *name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// The first element in document order that matches the path below from.
pugi::xml_node firstAt(pugi::xml_node from, const char *const *path, size_t depth)
{
    if (depth == 0)
        return from;
    for (pugi::xml_node child = from.child(*path); child; child = child.next_sibling(*path)) {
        if (pugi::xml_node found = firstAt(child, path + 1, depth - 1))
            return found;
    }
    return {};
}

pugi::xml_node firstAt(pugi::xml_node from, Path path) { return firstAt(from, path.begin(), path.size()); }

// Every element that matches the path below from, in document order.
void collectAt(pugi::xml_node from, const char *const *path, size_t depth, std::vector<pugi::xml_node> &out)
{
    if (depth == 0) {
        out.push_back(from);
        return;
    }
    for (pugi::xml_node child = from.child(*path); child; child = child.next_sibling(*path))
        collectAt(child, path + 1, depth - 1, out);
}

std::vector<pugi::xml_node> itemsAt(pugi::xml_node from, Path path)
{
    std::vector<pugi::xml_node> out;
    collectAt(from, path.begin(), path.size(), out);
    return out;
}

// The whole text content of an element: its text and that of every element inside it.
QString textOf(pugi::xml_node node)
{
    pugi::xml_node first = node.first_child();
    if (!first)
        return QString();
    if (!first.next_sibling() && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
        return QString::fromUtf8(first.value());
    QByteArray text;
    // Walked without recursion: a hostile file may nest deeply.
    pugi::xml_node cur = first;
    while (cur && cur != node) {
        if (cur.type() == pugi::node_pcdata || cur.type() == pugi::node_cdata)
            text += cur.value();
        if (cur.first_child()) {
            cur = cur.first_child();
            continue;
        }
        while (cur != node && !cur.next_sibling())
            cur = cur.parent();
        if (cur != node)
            cur = cur.next_sibling();
    }
    return QString::fromUtf8(text);
}

std::optional<QString> fieldText(pugi::xml_node item, const char *name)
{
    pugi::xml_node leaf = item.child(name);
    if (!leaf)
        return std::nullopt;
    return textOf(leaf);
}

// "list" conversion: an empty text has no fields, a trailing separator gives a last field "".
QStringList fieldsOf(const QString &text, QChar separator)
{
    return FieldsOf(text, separator, std::numeric_limits<qsizetype>::max());
}

// The fields of a list of numbers, converted into the first entries of values: a field that does
// not convert, and an entry past the text's fields, leaves its entry as it was.
void readNumbers(const QString &text, QChar separator, QList<qint16> &values)
{
    const QList<QStringView> fields = FieldViews(text, separator, values.size());
    for (qsizetype n = 0; n < fields.size(); ++n)
        if (std::optional<qint16> v = ToInt16(fields[n]))
            values[n] = *v;
}

// The text of a leaf that holds one plain whole number ("-1", "480"), read straight from the
// document: numbers are most of a file, and a text for each would cost an allocation.
std::optional<qint64> plainNumber(pugi::xml_node leaf)
{
    const pugi::xml_node text = leaf.first_child();
    if (!text || text.next_sibling() || text.type() != pugi::node_pcdata)
        return std::nullopt;
    const char *p = text.value();
    const bool negative = *p == '-';
    if (negative)
        ++p;
    qint64 value = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9' && digits < 18; ++p, ++digits)
        value = value * 10 + (*p - '0');
    if (digits == 0 || *p != 0)
        return std::nullopt;
    return negative ? -value : value;
}

// Each reader of one target: a missing element, or a text that does not convert, leaves it.
void readText(pugi::xml_node item, const char *name, QString &target)
{
    if (std::optional<QString> t = fieldText(item, name))
        target = *t;
}

template <typename Int>
void readInteger(pugi::xml_node item, const char *name, Int &target)
{
    const pugi::xml_node leaf = item.child(name);
    if (!leaf)
        return;
    if (const std::optional<qint64> v = plainNumber(leaf)) {
        if (*v >= std::numeric_limits<Int>::min() && *v <= std::numeric_limits<Int>::max())
            target = Int(*v);
        return;
    }
    const QString text = textOf(leaf);
    if constexpr (sizeof(Int) == 2) {
        if (std::optional<qint16> v = ToInt16(text))
            target = *v;
    } else {
        if (std::optional<qint32> v = ToInt32(text))
            target = *v;
    }
}

void readInt16(pugi::xml_node item, const char *name, qint16 &target) { readInteger(item, name, target); }

void readInt32(pugi::xml_node item, const char *name, qint32 &target) { readInteger(item, name, target); }

void readBool(pugi::xml_node item, const char *name, bool &target)
{
    const pugi::xml_node leaf = item.child(name);
    if (!leaf)
        return;
    // The writer's own words, as the quick case.
    const pugi::xml_node text = leaf.first_child();
    if (text && !text.next_sibling() && text.type() == pugi::node_pcdata) {
        if (std::strcmp(text.value(), "True") == 0) {
            target = true;
            return;
        }
        if (std::strcmp(text.value(), "False") == 0) {
            target = false;
            return;
        }
    }
    if (std::optional<bool> v = ToBool(textOf(leaf)))
        target = *v;
}

void readList(pugi::xml_node item, const char *name, QChar separator, QStringList &target)
{
    if (std::optional<QString> t = fieldText(item, name))
        target = fieldsOf(*t, separator);
}

// A list of records replaced by the items of the file, position by position: before item k is
// read the list is resized to k + 1, so record 0 keeps what the file does not supply.
// Items past maxItems are not read (a class's cells past the last slot, which the grid's shape
// would cut off again).
template <typename Record, typename ReadItem>
void readRecords(QList<Record> &list, const std::vector<pugi::xml_node> &items, ReadItem readItem,
                 size_t maxItems = std::numeric_limits<size_t>::max())
{
    for (size_t k = 0; k < items.size() && k < maxItems; ++k) {
        list.resize(qsizetype(k) + 1);
        readItem(items[k], list[qsizetype(k)], int(k));
    }
}

class Reader {
public:
    explicit Reader(pugi::xml_node root) : root_(root) {}

    void readSettings();
    void readRecordLists();

private:
    pugi::xml_node setting(const char *name) const { return firstAt(root_, {"系统", name}); }
    std::optional<QString> settingText(const char *name) const
    {
        pugi::xml_node node = setting(name);
        if (!node)
            return std::nullopt;
        return textOf(node);
    }
    void readSettingInt16(const char *name, qint16 &target) const
    {
        if (std::optional<QString> t = settingText(name))
            if (std::optional<qint16> v = ToInt16(*t))
                target = *v;
    }

    void readClassSubject(pugi::xml_node item, ClassSubject &row) const;
    void readTeacher(pugi::xml_node item, Teacher &t, int k) const;

    pugi::xml_node root_;
};

void Reader::readSettings()
{
    TimetableSystem &s = Sys();
    if (std::optional<QString> t = settingText("课表名"))
        s.KbName = *t;
    if (std::optional<QString> t = settingText("所有课性质"))
        s.KeXZNames = fieldsOf(*t, u',');
    // Every class subject holds one entry per lesson kind, and kind 0 is always there.
    if (s.KeXZNames.isEmpty())
        s.KeXZNames = {kZhengKe};
    if (std::optional<QString> t = settingText("课时名"))
        s.SXNames = fieldsOf(*t, u',');
    if (std::optional<QString> t = settingText("科目性质"))
        s.KmKindNames = fieldsOf(*t, u',');
    if (std::optional<QString> t = settingText("课表简化"))
        if (std::optional<bool> v = ToBool(*t))
            s.KbSimple = *v;
    readSettingInt16("日课时", s.KeJsCount);
    readSettingInt16("周数", s.ZouCount);
    readSettingInt16("上课天数", s.XqCount);
    readSettingInt16("开始星期", s.FirstXq);
    readSettingInt16("学校ID", s.SchoolID);
    if (std::optional<QString> t = settingText("极限参数"); t && !t->isEmpty())
        LimitsToStr(*t);

    const std::vector<pugi::xml_node> rows = itemsAt(root_, {"系统", "最值", "最大课时"});
    for (size_t k = 0; k < rows.size() && k < size_t(kLimitTableSize); ++k) {
        readInt16(rows[k], "日", s.KsDay[k]);
        readInt16(rows[k], "上午", s.KsAM[k]);
        readInt16(rows[k], "下午", s.KsPM[k]);
        readInt16(rows[k], "连堂", s.KsLt[k]);
        readInt16(rows[k], "间隔", s.KsGap[k]);
    }

    if (std::optional<QString> t = settingText("Qorvin选项"))
        s.QvOptStr = *t;
    const QStringList options = FieldsOf(s.QvOptStr, u'|', kLimitTableSize);
    for (qsizetype k = 0; k < options.size() && k < kLimitTableSize; ++k)
        if (std::optional<qint16> v = ToInt16(options[k]))
            s.QvOpt[k] = *v;

    if (std::optional<QString> t = settingText("打印选项"))
        s.PrintOptStr = *t;
    // Per-slot lists end with one entry per slot (EnsureGridShape): fields past those are not made.
    const qsizetype slotCount = MaxNjs() + 1;
    if (std::optional<QString> t = settingText("预设课表"))
        s.DefaultPreset = FieldsOf(*t, u',', slotCount);

    // The slot kinds come from this element alone: a field that does not convert, or a missing
    // element, gives kind 0.
    const QStringList kinds = FieldsOf(settingText("课性质").value_or(QString()), u',', slotCount);
    s.NjsKeXZ = QList<qint16>(kinds.size(), 0);
    for (qsizetype k = 0; k < kinds.size(); ++k)
        if (std::optional<qint16> v = ToInt16(kinds[k]))
            s.NjsKeXZ[k] = *v;
}

void Reader::readClassSubject(pugi::xml_node item, ClassSubject &row) const
{
    readText(item, "名称", row.name);
    readText(item, "教师", row.tea);
    readText(item, "教室", row.room);
    readText(item, "特殊", row.ts);

    const qsizetype kindCount = Sys().KeXZNames.size();
    row.kinds.resize(kindCount);

    // A per-kind list takes its values from its own fields only: when it is missing every kind gets
    // 0 (分组 ""); when it is present a numeric field that does not convert leaves its kind as it
    // was, and so does every kind past the list's last field.
    enum class Field { InFile, PastEnd, ListMissing };
    auto perKind = [&](const char *name, auto store) {
        const std::optional<QString> text = fieldText(item, name);
        const QStringList fields = text ? FieldsOf(*text, u',', kindCount) : QStringList();
        for (qsizetype t = 0; t < kindCount; ++t) {
            const Field where = !text ? Field::ListMissing : t < fields.size() ? Field::InFile : Field::PastEnd;
            store(row.kinds[t], fields.value(t), where);
        }
    };
    auto numeric = [](qint16 KindHours::*field) {
        return [field](KindHours &kind, const QString &text, Field where) {
            if (where == Field::ListMissing)
                kind.*field = 0;
            else if (std::optional<qint16> v = ToInt16(text))
                kind.*field = *v;
        };
    };
    perKind("课时", numeric(&KindHours::hours));
    if (fieldText(item, "课时分布"))
        perKind("课时分布", [](KindHours &kind, const QString &text, Field) { kind.distribution = text; });
    perKind("连堂", numeric(&KindHours::lt));
    // Read back as the text it was written from.
    perKind("分组", [](KindHours &kind, const QString &text, Field where) {
        if (where != Field::PastEnd)
            kind.grouping = text;
    });
    perKind("尽量排", numeric(&KindHours::ifPossible));
}

void Reader::readTeacher(pugi::xml_node item, Teacher &t, int k) const
{
    readText(item, "姓名", t.name);
    readText(item, "拼音码", t.py);
    readInt16(item, "性别", t.sex);
    readBool(item, "锁定", t.locked);
    readText(item, "所属组", t.gps);
    readText(item, "特殊情况", t.ts);
    if (std::optional<QString> text = fieldText(item, "课表"); text && !text->isEmpty())
        TeaKbToStr(k, *text);

    const qsizetype slotCount = MaxNjs() + 1;
    const std::optional<QString> text = fieldText(item, "大课");
    if (!text) {
        t.hb = QList<qint16>(slotCount, 0);
        return;
    }
    t.hb.resize(slotCount);
    readNumbers(*text, u'|', t.hb);
}

void Reader::readRecordLists()
{
    TimetableSystem &s = Sys();

    readRecords(s.KeJsList, itemsAt(root_, {"系统", "课时", "课时"}), [](pugi::xml_node item, Period &p, int) {
        readText(item, "名称", p.name);
        readBool(item, "连堂", p.lt);
        readInt16(item, "性质", p.keXZ);
        readInt16(item, "类型", p.sx);
        readInt32(item, "上课时间", p.startTime);
        readInt32(item, "下课时间", p.endTime);
    });

    const qsizetype tsCount = qsizetype(s.KeJsCount) * 7;
    readRecords(s.HbList, itemsAt(root_, {"特殊课程", "课程"}), [tsCount](pugi::xml_node item, MergedLesson &m, int) {
        m.kb = QList<qint16>(tsCount, 0);
        readNumbers(fieldText(item, "课表").value_or(QString()), u',', m.kb);
        readText(item, "课程", m.km);
        readInt16(item, "周", m.zou);
        readList(item, "教师", u'|', m.teas);
        readList(item, "班级", u'|', m.bans);
    });

    readRecords(s.GpList, itemsAt(root_, {"系统", "科目组", "科目组"}), [](pugi::xml_node item, SubjectGroup &g, int) {
        readText(item, "名称", g.name);
        readText(item, "组长", g.leader);
        readText(item, "拼音码", g.py);
        readText(item, "特殊情况", g.teaTs);
        readText(item, "特殊情况科目", g.kmTs);
        readInt16(item, "主科", g.kmKind);
        readBool(item, "是否科目", g.isKm);
    });

    readRecords(s.LjList, itemsAt(root_, {"年级", "年级"}), [](pugi::xml_node item, Grade &g, int) {
        readText(item, "名称", g.name);
        readText(item, "简称", g.shortName);
    });

    readRecords(s.ClassRomList, itemsAt(root_, {"教室", "教室"}), [](pugi::xml_node item, Room &r, int) {
        readText(item, "名称", r.name);
        readText(item, "拼音码", r.py);
        readText(item, "特殊情况", r.ts);
        readInt16(item, "班数", r.banCount);
    });

    readRecords(s.BanList, itemsAt(root_, {"班", "班"}), [this](pugi::xml_node item, Class &c, int k) {
        readText(item, "班名", c.name);
        readText(item, "年级名", c.lj);
        readText(item, "班名简", c.shortName);
        readText(item, "年级名简", c.ljShort);
        readText(item, "班主任", c.master);
        readBool(item, "默认预设课表", c.ownPreset);
        readBool(item, "锁定", c.locked);
        readRecords(c.km, itemsAt(item, {"科目", "科目"}), [this](pugi::xml_node row, ClassSubject &cs, int) {
            readClassSubject(row, cs);
        });
        readRecords(
            c.kb, itemsAt(item, {"课表", "课表"}),
            [k](pugi::xml_node leafs, Cell &cell, int) {
                readText(leafs, "课程", cell.km);
                readText(leafs, "预设", cell.preset);
                readText(leafs, "教室", cell.room);
                readText(leafs, "教师", cell.tea);
                readInt16(leafs, "连堂", cell.lt);
                readInt16(leafs, "特殊", cell.hb);
                readBool(leafs, "锁定", cell.locked);
                cell.ban = qint16(k);
            },
            size_t(MaxNjs()) + 1);
    });

    readRecords(s.TeaList, itemsAt(root_, {"教师", "教师"}), [this](pugi::xml_node item, Teacher &t, int k) {
        readTeacher(item, t, k);
    });
}

// What the time grid of the file will be: its own value where it has one that converts, else
// the value in memory, which the reader keeps.
struct GridShape {
    int periods;
    int weeks;
    int days;
    int firstDay;
};

GridShape shapeOf(pugi::xml_node root)
{
    auto value = [root](const char *name, int current) -> int {
        pugi::xml_node node = firstAt(root, {"系统", name});
        if (!node)
            return current;
        return ToInt16(textOf(node)).value_or(current);
    };
    const TimetableSystem &s = Sys();
    return {value("日课时", s.KeJsCount), value("周数", s.ZouCount), value("上课天数", s.XqCount),
            value("开始星期", s.FirstXq)};
}

bool shapeInRange(const GridShape &g)
{
    return g.periods >= 1 && g.periods <= kMaxPeriods && g.weeks >= 1 && g.weeks <= kMaxWeeks
        && g.days >= 1 && g.days <= 7 && g.firstDay >= 0 && g.firstDay <= 6;
}

// A version of the form V<major>.<minor> above 3.0: a file of a later program.
bool isLaterVersion(const QString &version)
{
    if (!version.startsWith(u'V'))
        return false;
    const QStringList parts = version.mid(1).split(u'.');
    if (parts.size() != 2)
        return false;
    auto number = [](const QString &digits) -> std::optional<qint64> {
        if (digits.isEmpty() || digits.size() > 9)
            return std::nullopt;
        for (QChar c : digits)
            if (c < u'0' || c > u'9')
                return std::nullopt;
        return digits.toLongLong();
    };
    const std::optional<qint64> major = number(parts[0]), minor = number(parts[1]);
    if (!major || !minor)
        return false;
    return *major > 3 || (*major == 3 && *minor > 0);
}

// What the system will hold once the file is read: the file's own counts, and those of the system
// in memory for the lists the file does not replace.
SystemCounts countsOf(pugi::xml_node root, const GridShape &grid)
{
    const TimetableSystem &s = Sys();
    auto items = [root](Path path, qsizetype current) {
        const size_t n = itemsAt(root, path).size();
        return n > 0 ? qint64(n) : qint64(current);
    };
    auto fields = [root](const char *name, QChar separator, qsizetype current) {
        const pugi::xml_node node = firstAt(root, {"系统", name});
        return node ? qint64(FieldCount(textOf(node), separator)) : qint64(current);
    };

    SystemCounts c;
    c.teachers = items({"教师", "教师"}, s.TeaList.size());
    c.grades = items({"年级", "年级"}, s.LjList.size());
    c.rooms = items({"教室", "教室"}, s.ClassRomList.size());
    c.groups = items({"系统", "科目组", "科目组"}, s.GpList.size());
    c.periods = std::max<qint64>(items({"系统", "课时", "课时"}, s.KeJsList.size()), grid.periods);
    c.halfDayNames = fields("课时名", u',', s.SXNames.size());
    c.subjectKindNames = fields("科目性质", u',', s.KmKindNames.size());
    c.lessonKinds = std::max<qint64>(fields("所有课性质", u',', s.KeXZNames.size()), 1);
    c.slotCount = qint64(grid.periods) * 7 * grid.weeks;

    const std::vector<pugi::xml_node> merged = itemsAt(root, {"特殊课程", "课程"});
    c.mergedLessons = merged.empty() ? s.HbList.size() : qint64(merged.size());
    if (merged.empty())
        for (const MergedLesson &m : s.HbList)
            c.mergedNames += m.teas.size() + m.bans.size();
    for (pugi::xml_node m : merged)
        for (const char *list : {"教师", "班级"})
            c.mergedNames += FieldCount(fieldText(m, list).value_or(QString()), u'|');

    // A class item without subject rows keeps the rows of the class at its place, or gets one.
    const std::vector<pugi::xml_node> classes = itemsAt(root, {"班", "班"});
    c.classes = classes.empty() ? s.BanList.size() : qint64(classes.size());
    for (qint64 k = 0; k < c.classes; ++k) {
        const qint64 inFile = classes.empty() ? 0 : qint64(itemsAt(classes[size_t(k)], {"科目", "科目"}).size());
        const qint64 rows = inFile > 0 ? inFile : k < s.BanList.size() ? std::max<qint64>(s.BanList[k].km.size(), 1) : 1;
        c.mostSubjectRows = std::max(c.mostSubjectRows, rows);
        c.subjectRows += rows;
    }
    return c;
}

// A file that is not well-formed leaves the document empty; the document's text stays in bytes,
// which must outlive it.
void parse(pugi::xml_document &doc, QByteArray &bytes)
{
    // Line breaks inside texts stay as written; a text of blanks alone is kept.
    const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    // The parser keeps what it read before an error; none of a broken file counts.
    if (!doc.load_buffer_inplace(bytes.data(), size_t(bytes.size()), options, pugi::encoding_auto))
        doc.reset();
}

OpenResult refuse(const QString &message)
{
    prompter().showMessage(message);
    progress().end();
    return OpenResult::Refused;
}

OpenResult refuse(const QString &message, const QString &reason)
{
    return refuse(message + u'\n' + reason);
}

} // namespace

QString XmlFileTooLarge(const XmlCost &cost)
{
    if (cost.bytes() > kMaxXmlFileBytes)
        return QStringLiteral("文件太大（%1，最多 %2）").arg(SizeText(cost.bytes()), SizeText(kMaxXmlFileBytes));
    if (cost.treeBytes() > kMaxXmlTreeBytes)
        return QStringLiteral("文件中的元素太多（约 %1 个）").arg(cost.nodes() + cost.attributes());
    return QString();
}

OpenResult OpenXML(const QString &FileName)
{
    progress().begin(QStringLiteral("正在打开课表文件，请稍侯..."));

    // Only a regular file of bounded size is read, and only when its document tree will fit.
    QByteArray bytes;
    QString why;
    switch (ReadRegularFile(FileName, kMaxXmlFileBytes, &bytes, &why)) {
    case FileCheck::Ok: break;
    case FileCheck::Missing: return refuse(kNotTimetable);
    case FileCheck::TooLarge: return refuse(kNotOurs, why);
    case FileCheck::NotRegular:
    case FileCheck::Unreadable: return refuse(kNotTimetable, why);
    }
    XmlCost cost;
    cost.feed(bytes.constData(), size_t(bytes.size()));
    if (const QString tooLarge = XmlFileTooLarge(cost); !tooLarge.isEmpty())
        return refuse(kNotOurs, tooLarge);

    if (HoldsNulReference(bytes))
        return refuse(kNotTimetable);
    pugi::xml_document doc;
    parse(doc, bytes);
    const pugi::xml_node root = doc.document_element();
    const pugi::xml_node version = named(root, "课表信息") ? firstAt(root, {"系统", "版本"}) : pugi::xml_node();
    if (!version)
        return refuse(kNotTimetable);
    const QString versionText = textOf(version);
    if (versionText != QLatin1String(kVersion)) {
        if (isLaterVersion(versionText))
            return refuse(QStringLiteral("版本太高，不能打开。"));
        return refuse(QStringLiteral("版本错误！不能读入。"));
    }
    const GridShape grid = shapeOf(root);
    if (!shapeInRange(grid))
        return refuse(kNotOurs);
    if (const QString tooLarge = SystemTooLarge(countsOf(root, grid)); !tooLarge.isEmpty())
        return refuse(kNotOurs, tooLarge);

    SystemRollback rollback;
    Reader reader(root);
    reader.readSettings();
    reader.readRecordLists();
    EnsureGridShape();
    // A system that could not be written in both formats is not kept.
    if (const TextsRefusal texts = SystemTextsRefusal(); !texts.isEmpty())
        return refuse(texts.toOpen(), texts.reason);
    rollback.keep();
    doc.reset();

    progress().setText(QStringLiteral("打开完毕！"));
    progress().end();
    WriteTreeview1();
    // Entries of the move log and the class copied in the class dialog name classes (and slots) of
    // the system that was open before.
    RecLog().Clear();
    Sys().BanClip = -1;
    Sys().CurFile = FileName;
    CheckMenuFile(Sys().CurFile);
    return OpenResult::Opened;
}

} // namespace velmora
