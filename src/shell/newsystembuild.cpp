#include "shell/newsystembuild.h"

#include "dialogs/systemsettings.h"
#include "files/savesystem.h"
#include "files/textcosts.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

#include <QFileInfo>


namespace velmora {

namespace {

constexpr int kWeekdays = 7;

// A grade's or class's short name: "年级" and then "级" become ".".
QString shortGradeName(QString name)
{
    name.replace(QStringLiteral("年级"), QStringLiteral("."));
    name.replace(QStringLiteral("级"), QStringLiteral("."));
    return name;
}

struct KindIndexes {
    int early = -1;   // in KeXZNames; -1 when the plan has no such period
    int evening = -1;
    int of(PeriodKind kind) const
    {
        return kind == PeriodKind::Early ? early : kind == PeriodKind::Evening ? evening : 0;
    }
};

KindIndexes lessonKinds(const NewSystemData &data, QStringList &names)
{
    // Taken from the plan itself, so that every period's kind has its name.
    KindIndexes k;
    names = {kZhengKe};
    if (data.periodKinds.contains(PeriodKind::Early)) {
        k.early = names.size();
        names << PeriodKindName(PeriodKind::Early);
    }
    if (data.periodKinds.contains(PeriodKind::Evening)) {
        k.evening = names.size();
        names << PeriodKindName(PeriodKind::Evening);
    }
    return k;
}

QList<Period> periods(const NewSystemData &data, const KindIndexes &kinds)
{
    QList<Period> list;
    for (int js = 0; js < data.periodsPerDay; ++js) {
        Period p;
        p.name = QStringLiteral("第%1节").arg(js + 1);
        p.sx = js < data.morningPeriods ? 0 : 1;
        p.keXZ = static_cast<qint16>(kinds.of(data.periodKinds.value(js)));
        // Neighbours of one kind and one half-day share their tag, so they may hold a double period.
        if (js > 0) {
            const Period &before = list.last();
            p.lt = before.keXZ == p.keXZ && before.sx == p.sx ? before.lt : !before.lt;
        }
        list << p;
    }
    return list;
}

ClassSubject classSubject(const WizardRow &row, int kindCount, const KindIndexes &kinds)
{
    ClassSubject cs;
    cs.name = row.subject;
    cs.room = row.room;
    cs.kinds = QList<KindHours>(kindCount);
    cs.kinds[0].hours = row.regularHours;
    if (kinds.early >= 0)
        cs.kinds[kinds.early].hours = row.earlyHours;
    if (kinds.evening >= 0)
        cs.kinds[kinds.evening].hours = row.eveningHours;
    return cs;
}

} // namespace

qint16 WizardZouCount(const QString &weeksText)
{
    const qint64 weeks = ReadWholeNumber(weeksText);
    return weeks >= 1 && weeks <= 4 ? static_cast<qint16>(weeks) : 1;
}

void BuildNewSystem(const NewSystemData &data, const QString &weeksText, const QString &location)
{
    TimetableSystem &s = Sys();
    s.CurFile = location;
    ReSetSystem();
    s.KbName = data.timetableName;
    s.KbSimple = true;
    s.KeJsCount = data.periodsPerDay;
    s.ZouCount = WizardZouCount(weeksText);
    const int W = s.ZouCount;
    const KindIndexes kinds = lessonKinds(data, s.KeXZNames);
    s.KeJsList = periods(data, kinds);

    const int slotCount = MaxNjs() + 1;
    s.DefaultPreset = QStringList(slotCount);
    s.NjsKeXZ = QList<qint16>(slotCount);
    for (int njs = 0; njs < slotCount; ++njs) {
        s.DefaultPreset[njs] = data.schoolCells.value(njs / W) ? kAuto : QString();
        s.NjsKeXZ[njs] = s.KeJsList[NjsToJs(njs)].keXZ;
    }
    // The span from the first school day to the last, as the settings dialog counts it. Without any
    // school period the days stay those of the reset: a timetable file holds one school day at
    // least, and the settings can give the days later.
    int firstXq = 0;
    int xqCount = 0;
    if (SchoolDays(s.DefaultPreset, W, firstXq, xqCount)) {
        s.FirstXq = static_cast<qint16>(firstXq);
        s.XqCount = static_cast<qint16>(xqCount);
    }

    s.LjList.clear();
    for (const WizardGrade &g : data.grades)
        s.LjList << Grade{g.name, shortGradeName(g.name)};

    const int kindCount = s.KeXZNames.size();
    s.BanList.clear();
    for (const WizardGrade &g : data.grades) {
        for (int n = 1; n <= g.classCount; ++n) {
            Class c;
            c.lj = g.name;
            c.name = QString::number(n) + QStringLiteral("班");
            c.ljShort = shortGradeName(g.name);
            c.shortName = QString::number(n);
            c.kb = QList<Cell>(slotCount);
            for (int njs = 0; njs < slotCount; ++njs) {
                c.kb[njs].ban = static_cast<qint16>(s.BanList.size());
                c.kb[njs].preset = s.DefaultPreset[njs];
            }
            for (const WizardRow &row : g.rows) {
                if (row.room.isEmpty() && row.regularHours + row.earlyHours + row.eveningHours <= 0)
                    continue;
                c.km << classSubject(row, kindCount, kinds);
            }
            // A class keeps one blank subject row, sized for the lesson kinds like every row.
            if (c.km.isEmpty())
                c.km << classSubject(WizardRow{}, kindCount, KindIndexes{});
            s.BanList << c;
        }
    }

    s.GpList.clear();
    for (const QString &subject : data.subjectNames) {
        SubjectGroup gp;
        gp.name = subject;
        gp.py = GetPyCode(subject);
        gp.isKm = true;
        s.GpList << gp;
    }

    s.TeaList.clear();
    for (const WizardTeacher &t : data.teachers) {
        Teacher tea;
        tea.name = t.name;
        tea.py = GetPyCode(t.name);
        tea.kb = QList<qint16>(slotCount, -1);
        tea.hb = QList<qint16>(slotCount, 0);
        s.TeaList << tea;
    }
    for (const WizardTeacher &t : data.teachers) {
        for (const WizardAssignment &a : t.assignments) {
            const int ban = FindBan(a.className);
            if (ban < 0)
                continue;
            for (ClassSubject &cs : s.BanList[ban].km) {
                if (cs.name == a.subject) {
                    cs.tea = t.name;
                    break;
                }
            }
        }
    }

    if (!data.roomNames.isEmpty()) {
        s.ClassRomList.clear();
        for (const QString &name : data.roomNames)
            s.ClassRomList << Room{name, GetPyCode(name), QString(), 0};
    }

    MergedLesson blank;
    blank.teas = QStringList{QString()};
    blank.bans = QStringList{QString()};
    blank.kb = QList<qint16>(data.periodsPerDay * kWeekdays, 0);
    s.HbList = {blank};
}

NewSystemOutcome FinishNewSystem(const NewSystemData &data, const QString &weeksText, const QString &location,
                                 const std::function<void()> &beforeSave)
{
    // Without a location the new system would be in no file, and nothing would ask to save it.
    if (location.trimmed().isEmpty()) {
        prompter().showMessage(kNoLocation);
        return NewSystemOutcome::Stayed;
    }
    // The old file stays where it is until the new one has been written over it whole.
    if (QFileInfo::exists(location)
        && prompter().askYesNo(QStringLiteral("文件") + location + QStringLiteral("已经存在，是否要将其覆盖?"))
            != Answer::Yes)
        return NewSystemOutcome::Stayed;
    {
        // A system that could not be written in both formats is not kept: the one before comes back,
        // with its move log and its tree.
        SystemRollback rollback;
        MoveLogAside log;
        TreeOnHold tree;
        BuildNewSystem(data, weeksText, location);
        if (const TextsRefusal texts = SystemTextsRefusal(); !texts.isEmpty()) {
            prompter().showMessage((texts.unwritable ? QStringLiteral("课表中的文字含有课表文件不能保存的字符，不能建立这样的课表！\n")
                                                     : QStringLiteral("课表中的文字太多或太长，不能建立这样的课表！\n"))
                                   + texts.reason);
            return NewSystemOutcome::Stayed;
        }
        rollback.keep();
        log.keep();
    }

    if (beforeSave)
        beforeSave();
    // A failure is reported; the new system stays in memory, where 保存 and 另存为 can still write it.
    const bool saved = SaveSystemReported(location);
    WriteTreeview1();
    return saved ? NewSystemOutcome::Saved : NewSystemOutcome::NotSaved;
}

} // namespace velmora
