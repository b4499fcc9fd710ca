#include "print/printcells.h"

#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

namespace {

const Cell &CellAt(const Class &c, int njs)
{
    static const Cell empty;
    return njs >= 0 && njs < c.kb.size() ? c.kb[njs] : empty;
}

QString WeekNumber(int week) { return QString::number(week + 1) + QLatin1Char('.'); }

// The njs of week w of a slot of the week.
int CycleSlot(int tsIndex, int w) { return tsIndex * Sys().ZouCount + w; }

// What a cell shows in every view but the subject view: kblr 1 the teacher, 2 the room, 3 the
// class (className), 4 the preset of the slot in class presetBan.
QString ViewText(const Cell &c, int kblr, const QString &className, int presetBan, int njs)
{
    switch (kblr) {
    case ShowSubject: return c.km;
    case ShowTeacher: return c.tea;
    case ShowRoom: return c.room;
    case ShowClass: return className;
    case ShowPreset: return GetPreset(presetBan, njs);
    default: return QString();
    }
}

QString BanWeekText(int ban, int njs, int kblr, BanCellMode mode)
{
    const Class &klass = Sys().BanList[ban];
    const Cell &c = CellAt(klass, njs);
    if (kblr != ShowSubject)
        return ViewText(c, kblr, klass.lj + klass.name, ban, njs);
    QString text = c.km;
    if (PrintOpt(mode == BanCellMode::Ban ? 2 : 5))
        text += kCrLf + c.tea;
    if (PrintOpt(mode == BanCellMode::Ban ? 3 : 6) && !c.room.isEmpty())
        text += kCrLf + c.room;
    return text;
}

// The text of a slot that a class cell fills for a teacher; classNames is what the class line and
// the class view show.
QString TeaWeekText(const Cell &c, int kblr, const QString &classNames, int presetBan, int njs)
{
    if (kblr != ShowSubject)
        return ViewText(c, kblr, classNames, presetBan, njs);
    QString text = c.km;
    if (PrintOpt(8) && !c.km.isEmpty())
        text += kCrLf + classNames;
    if (PrintOpt(9) && !c.room.isEmpty())
        text += kCrLf + c.room;
    return text;
}

// A merged lesson in a teacher's slot: the teacher's slot names the merged lesson, not a class. The
// text is taken from the first of its classes that exists, and the class line names them all.
QString MergedWeekText(int hb, int njs, int kblr)
{
    const TimetableSystem &s = Sys();
    if (hb < 0 || hb >= s.HbList.size())
        return QString();
    const MergedLesson &lesson = s.HbList[hb];
    int first = -1;
    for (const QString &full : lesson.bans)
        if ((first = FindBan(full)) >= 0)
            break;
    Cell c;
    if (first >= 0)
        c = CellAt(s.BanList[first], njs);
    if (c.km.isEmpty())
        c.km = lesson.km;
    QStringList names;
    for (const QString &full : lesson.bans)
        if (!full.isEmpty())
            names << full;
    return TeaWeekText(c, kblr, names.join(QLatin1Char(',')), first, njs);
}

} // namespace

bool PrintOpt(int position)
{
    const QString &options = Sys().PrintOptStr;
    return position >= 1 && position <= options.size() && options[position - 1] == QLatin1Char('1');
}

bool WideGradeLayout()
{
    bool ok = false;
    const int n = Sys().PrintOptStr.mid(4, 2).toInt(&ok);
    return ok && n != 0;
}

QString MergeWeekTexts(const QStringList &weeks)
{
    if (weeks.isEmpty())
        return QString();
    if (weeks.count(weeks.first()) == weeks.size())
        return weeks.first();
    QStringList lines;
    for (int w = 0; w < weeks.size(); ++w)
        lines << WeekNumber(w) + weeks[w];
    return lines.join(kCrLf);
}

QString GetBanCell(int ban, int tsIndex, int kblr, BanCellMode mode)
{
    if (ban < 0 || ban >= Sys().BanList.size())
        return QString();
    QStringList weeks;
    for (int w = 0; w < Sys().ZouCount; ++w)
        weeks << BanWeekText(ban, CycleSlot(tsIndex, w), kblr, mode);
    return MergeWeekTexts(weeks);
}

QString GetTeaCell(int tea, int tsIndex, int kblr)
{
    const TimetableSystem &s = Sys();
    if (tea < 0 || tea >= s.TeaList.size())
        return QString();
    const Teacher &teacher = s.TeaList[tea];
    QStringList weeks;
    for (int w = 0; w < s.ZouCount; ++w) {
        const int njs = CycleSlot(tsIndex, w);
        const int e = teacher.kb.value(njs, -1);
        if (e < 0)
            weeks << QString();
        else if (teacher.hb.value(njs) == 1)
            weeks << MergedWeekText(e, njs, kblr);
        else if (e < s.BanList.size())
            weeks << TeaWeekText(CellAt(s.BanList[e], njs), kblr, BanFullName(e), e, njs);
        else
            weeks << QString();
    }
    return MergeWeekTexts(weeks);
}

QString GetGpCell(int ban, int tsIndex, int kblr, const QString &name, bool bySubject)
{
    const TimetableSystem &s = Sys();
    if (ban < 0 || ban >= s.BanList.size())
        return QString();
    const Class &klass = s.BanList[ban];
    QStringList values;
    for (int w = 0; w < s.ZouCount; ++w) {
        const int njs = CycleSlot(tsIndex, w);
        const Cell &c = CellAt(klass, njs);
        values << ((bySubject ? c.km : c.room) == name ? ViewText(c, kblr, klass.lj + klass.name, ban, njs)
                                                       : QString());
    }
    if (values.isEmpty())
        return QString();
    const QString prefix = klass.ljShort + klass.shortName;
    QString result;
    if (values.count(values.first()) == values.size()) {
        if (values.first().isEmpty())
            return QString();
        result = prefix + values.first();
    } else {
        QStringList lines;
        for (int w = 0; w < values.size(); ++w)
            lines << (values[w].isEmpty() ? QString() : WeekNumber(w) + prefix + values[w]);
        result = lines.join(kCrLf);
    }
    return result + kCrLf;
}

} // namespace velmora
