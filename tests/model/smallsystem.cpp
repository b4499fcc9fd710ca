/*
 * Builds timetable systems straight on the records. BuildSystem sets the shape and the school
 * preset, empties the class, teacher and merged-lesson lists, and resets the move log; the Add
 * functions then append records sized to that shape. BuildSystem must run first, because
 * AddTeacher and AddClass size their lists by MaxNjs and AddClass copies DefaultPreset slot by
 * slot. The grade, room and group lists are left as they were.
 */
#include "smallsystem.h"

#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora::test {

void BuildSystem(int P, int W)
{
    TimetableSystem &s = Sys();
    s.KeXZNames = {kZhengKe, QStringLiteral("早自习"), QStringLiteral("晚自习")};
    s.KeJsCount = static_cast<qint16>(P);
    s.ZouCount = static_cast<qint16>(W);
    s.XqCount = 5;
    s.FirstXq = 1;
    // The plan is cleared rather than reset, so it ends up holding exactly P periods with no blank
    // record.
    s.KeJsList.clear();
    for (int js = 0; js < P; ++js) {
        Period p;
        p.name = QStringLiteral("第%1节").arg(js + 1);
        p.lt = true;
        s.KeJsList << p;
    }
    // For example, P = 2 and W = 1 give 14 slots, indexes 0 to 13.
    const int count = MaxNjs() + 1;
    s.DefaultPreset = QStringList(count);
    s.NjsKeXZ = QList<qint16>(count, 0);
    for (int njs = 0; njs < count; ++njs) {
        const int xq = NjsToXq(njs);
        if (xq >= 1 && xq <= 5)
            s.DefaultPreset[njs] = kAuto;
    }
    // These lists end up empty, unlike after ReSetSystem, so the first record added to each gets
    // index 0.
    s.BanList.clear();
    s.TeaList.clear();
    s.HbList.clear();
    RecLog().Clear();
    RecLog().setREC(true);
}

int AddTeacher(const QString &name)
{
    Teacher t;
    t.name = name;
    // There is one entry per slot, and -1 in kb marks the slot as free.
    t.kb = QList<qint16>(MaxNjs() + 1, -1);
    t.hb = QList<qint16>(MaxNjs() + 1, 0);
    Sys().TeaList << t;
    return Sys().TeaList.size() - 1;
}

int AddClass(const QString &name, const QList<SubjectRow> &subjects)
{
    TimetableSystem &s = Sys();
    const int ban = s.BanList.size();
    Class c;
    c.lj = QStringLiteral("一年级");
    c.name = name;
    for (int njs = 0; njs <= MaxNjs(); ++njs) {
        Cell cell;
        // Each cell starts with the school preset of its slot and the index of its own class.
        cell.preset = s.DefaultPreset[njs];
        cell.ban = static_cast<qint16>(ban);
        c.kb << cell;
    }
    for (const SubjectRow &wanted : subjects) {
        ClassSubject row;
        row.name = wanted.name;
        row.tea = wanted.tea;
        // There is one hours entry per lesson kind, and only kind 0 receives the wanted hours.
        row.kinds = QList<KindHours>(s.KeXZNames.size());
        row.kinds[0].hours = static_cast<qint16>(wanted.hours);
        c.km << row;
    }
    // A class given no subjects still gets one blank row, so km is never empty.
    if (c.km.isEmpty())
        c.km << ClassSubject();
    s.BanList << c;
    return ban;
}

int AddMerged(const QString &km, const QStringList &teas, const QStringList &bans, int zou,
              const QList<int> &tsIndexes)
{
    MergedLesson m;
    m.km = km;
    m.teas = teas;
    m.bans = bans;
    m.zou = static_cast<qint16>(zou);
    // The merged plan has one entry per period and weekday, not per week. With P = 3 it has 21
    // entries, and tsIndex 9 is weekday 2, period 1 (2 + 7 * 1).
    m.kb = QList<qint16>(Sys().KeJsCount * 7, 0);
    for (int t : tsIndexes)
        m.kb[t] = 1;
    Sys().HbList << m;
    return Sys().HbList.size() - 1;
}

} // namespace velmora::test
