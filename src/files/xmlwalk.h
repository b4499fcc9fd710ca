#pragma once

#include "files/kbxlsfile.h"
#include "files/listcodecs.h"
#include "model/shape.h"
#include "model/timetablesystem.h"

#include <QStringList>

// The walk over the model in the order and shape of the 3.X document, for every output that takes
// its elements: the writer's document builder and the counter of the file's bytes (XmlFileBytes),
// so that the count is that of the file written. An output Out provides:
//   Node                        an element it made
//   root(name)                  the document element
//   container(parent, name)     an element that holds elements
//   text, integer, boolean, intList, textList (parent, name, value…)
//                               a leaf element holding the value's text; every value is a leaf, an
//                               empty text an empty element
//   full()                      true once the output takes nothing more
//   setRecord(describe)         what the values written next belong to: describe() words it
//   onlyCounted(walk)           runs walk for a counter, not for a document
// A value that a save as a workbook and a read of it give back longer is passed as well (a short
// name gains a ".", a cell's lock is lost, empty print options and a last day limit of 0 become
// the default ones, a missing merged lesson a blank one): a counter counts the longer of the two,
// so that a system read back from its workbook never costs more than the system saved.

namespace velmora::xmlwalk {

// A text as a read of the workbook gives it back: the text and what the read adds to it.
struct ReadBack {
    const QString &text;
    QStringView added;
};

inline ReadBack withDot(const QString &shortName)
{
    return {shortName, kbxls::GainsDot(shortName) ? QStringView(u".") : QStringView()};
}

inline QString named(const char *what, const QString &name)
{
    return QStringLiteral("%1“%2”").arg(QString::fromUtf8(what), name);
}

template <typename Out>
void writeSettings(Out &b, typename Out::Node system)
{
    const TimetableSystem &s = Sys();
    b.setRecord([] { return QStringLiteral("系统设置"); });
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
    b.text(system, "打印选项", s.PrintOptStr, ReadBack{s.PrintOptStr.isEmpty() ? kDefaultPrintOptStr : s.PrintOptStr, {}});
    b.boolean(system, "最值全部计算", s.KsAllKinds);

    // The reader of a workbook, which holds no limit tables, keeps those in memory and gives the
    // default ones when the last day limit is 0.
    const KsTables back = s.KsDay[kLimitTableSize - 1] == 0 ? DefaultKsTables()
                                                            : KsTables{s.KsDay, s.KsAM, s.KsPM, s.KsLt, s.KsGap};
    typename Out::Node limits = b.container(system, "最值");
    for (int i = 0; i < kLimitTableSize; ++i) {
        typename Out::Node row = b.container(limits, "最大课时");
        b.integer(row, "日", s.KsDay[i], back.day[i]);
        b.integer(row, "上午", s.KsAM[i], back.am[i]);
        b.integer(row, "下午", s.KsPM[i], back.pm[i]);
        b.integer(row, "连堂", s.KsLt[i], back.lt[i]);
        b.integer(row, "间隔", s.KsGap[i], back.gap[i]);
    }

    b.textList(system, "预设课表", s.DefaultPreset, u',');
    b.intList(system, "课性质", s.NjsKeXZ, ',');
}

template <typename Out>
void writeMergedLesson(Out &b, typename Out::Node list, const MergedLesson &m)
{
    b.setRecord([&m] { return named("合班课", m.km); });
    typename Out::Node item = b.container(list, "课程");
    b.intList(item, "课表", m.kb, ',');
    b.text(item, "课程", m.km);
    b.integer(item, "周", m.zou);
    b.textList(item, "教师", m.teas, u'|');
    b.textList(item, "班级", m.bans, u'|');
}

template <typename Out>
void writeMergedLessons(Out &b, typename Out::Node root)
{
    const TimetableSystem &s = Sys();
    typename Out::Node list = b.container(root, "特殊课程");
    for (const MergedLesson &m : s.HbList)
        writeMergedLesson(b, list, m);
    // A read of the workbook leaves one blank merged lesson where there is none.
    if (s.HbList.isEmpty())
        b.onlyCounted([&] {
            writeMergedLesson(b, list, MergedLesson{{QString()}, {QString()}, QString(), 0,
                                                    QList<qint16>(qsizetype(s.KeJsCount) * 7, 0)});
        });
}

template <typename Out>
void writePeriodsAndGroups(Out &b, typename Out::Node system)
{
    typename Out::Node periods = b.container(system, "课时");
    for (const Period &p : Sys().KeJsList) {
        b.setRecord([&p] { return named("课时", p.name); });
        typename Out::Node item = b.container(periods, "课时");
        b.text(item, "名称", p.name);
        b.boolean(item, "连堂", p.lt);
        b.integer(item, "性质", p.keXZ);
        b.integer(item, "类型", p.sx);
        b.integer(item, "上课时间", p.startTime);
        b.integer(item, "下课时间", p.endTime);
    }

    typename Out::Node groups = b.container(system, "科目组");
    for (const SubjectGroup &g : Sys().GpList) {
        b.setRecord([&g] { return named("科目组", g.name); });
        typename Out::Node item = b.container(groups, "科目组");
        b.text(item, "名称", g.name);
        b.text(item, "组长", g.leader);
        b.text(item, "拼音码", g.py);
        b.integer(item, "主科", g.kmKind);
        b.boolean(item, "是否科目", g.isKm);
        b.text(item, "特殊情况", g.teaTs);
        b.text(item, "特殊情况科目", g.kmTs);
    }
}

template <typename Out>
void writeGradesAndRooms(Out &b, typename Out::Node root)
{
    typename Out::Node grades = b.container(root, "年级");
    for (const Grade &g : Sys().LjList) {
        b.setRecord([&g] { return named("年级", g.name); });
        typename Out::Node item = b.container(grades, "年级");
        b.text(item, "名称", g.name);
        b.text(item, "简称", g.shortName, withDot(g.shortName));
    }

    typename Out::Node rooms = b.container(root, "教室");
    for (const Room &r : Sys().ClassRomList) {
        b.setRecord([&r] { return named("教室", r.name); });
        typename Out::Node item = b.container(rooms, "教室");
        b.text(item, "名称", r.name);
        b.text(item, "拼音码", r.py);
        b.text(item, "特殊情况", r.ts);
        b.integer(item, "班数", r.banCount);
    }
}

// The five per-kind lists of a class subject, one entry per lesson kind. A row whose kinds list
// is short (which the model's invariants rule out) writes the values of a fresh entry.
template <typename Out>
void writeClassSubject(Out &b, typename Out::Node item, const ClassSubject &row, int kindCount)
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

template <typename Out>
void writeClasses(Out &b, typename Out::Node root)
{
    const int kindCount = int(Sys().KeXZNames.size());
    typename Out::Node classes = b.container(root, "班");
    for (const Class &c : Sys().BanList) {
        auto record = [&c] { return named("班", c.lj + c.name); };
        b.setRecord(record);
        typename Out::Node item = b.container(classes, "班");
        b.text(item, "班名", c.name);
        b.text(item, "年级名", c.lj);
        b.text(item, "班名简", c.shortName);
        b.text(item, "年级名简", c.ljShort, withDot(c.ljShort));
        b.text(item, "班主任", c.master);
        // The element's name speaks of the default preset, but it holds whether the class uses its own.
        b.boolean(item, "默认预设课表", c.ownPreset);
        b.boolean(item, "锁定", c.locked);

        typename Out::Node subjects = b.container(item, "科目");
        for (const ClassSubject &row : c.km) {
            b.setRecord([&record, &row] { return record() + QStringLiteral("的") + named("科目", row.name); });
            writeClassSubject(b, b.container(subjects, "科目"), row, kindCount);
        }

        typename Out::Node cells = b.container(item, "课表");
        for (qsizetype njs = 0; njs < c.kb.size() && !b.full(); ++njs) {
            const Cell &cell = c.kb[njs];
            b.setRecord([&record, njs] { return record() + QStringLiteral("课表的第%1格").arg(njs + 1); });
            typename Out::Node leafs = b.container(cells, "课表");
            b.text(leafs, "课程", cell.km);
            b.text(leafs, "预设", cell.preset);
            b.text(leafs, "教室", cell.room);
            b.integer(leafs, "连堂", cell.lt);
            b.text(leafs, "教师", cell.tea);
            b.integer(leafs, "特殊", cell.hb);
            // A workbook holds no locks of cells.
            b.boolean(leafs, "锁定", cell.locked, false);
        }
    }
}

template <typename Out>
void writeTeachers(Out &b, typename Out::Node root)
{
    typename Out::Node teachers = b.container(root, "教师");
    for (const Teacher &t : Sys().TeaList) {
        b.setRecord([&t] { return named("教师", t.name); });
        typename Out::Node item = b.container(teachers, "教师");
        b.text(item, "姓名", t.name);
        b.text(item, "拼音码", t.py);
        b.integer(item, "性别", t.sex);
        b.boolean(item, "锁定", t.locked);
        b.text(item, "所属组", t.gps);
        b.text(item, "特殊情况", t.ts);
        // The text of TeaKbToStr.
        b.intList(item, "课表", t.kb, ',');
        b.intList(item, "大课", t.hb, '|');
    }
}

// The whole document.
template <typename Out>
void WriteSystem(Out &b)
{
    typename Out::Node root = b.root("课表信息");
    typename Out::Node system = b.container(root, "系统");
    writeSettings(b, system);
    writeMergedLessons(b, root);
    // The period and group containers close 系统, after 特殊课程 has joined the root.
    writePeriodsAndGroups(b, system);
    writeGradesAndRooms(b, root);
    writeClasses(b, root);
    writeTeachers(b, root);
}

} // namespace velmora::xmlwalk
