/*
 * Reads the fields of an entry of GpList, lists its members, and saves the dialog's fields back
 * into it. A subject entry (isKm) takes its members from the class subjects of the same name and
 * their teachers. Any other group takes them from the '|'-separated gps lists of teachers and
 * class subjects. SaveGp writes only into the entry the dialog loaded, matched by index and name.
 */
#include "dialogs/savegp.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

namespace {

const QChar kSeparator = QLatin1Char('|');

bool namesIn(const QString &list, const QString &name)
{
    // Splitting "" yields one empty piece, which would match an empty name; the isEmpty check
    // prevents that.
    return !list.isEmpty() && list.split(kSeparator).contains(name);
}

QString memberLine(int ban, const ClassSubject &row) { return BanFullName(ban) + QLatin1Char(' ') + row.name; }

} // namespace

GpFields GpFieldsOf(int gp)
{
    const QList<SubjectGroup> &groups = Sys().GpList;
    GpFields f;
    if (gp < 0 || gp >= groups.size())
        return f;
    const SubjectGroup &g = groups[gp];
    f.name = g.name;
    f.py = g.py;
    f.isKm = g.isKm;
    f.kmTs = g.kmTs;
    f.teaTs = g.teaTs;
    return f;
}

GpMembers ListGpMembers(int gp)
{
    const TimetableSystem &s = Sys();
    GpMembers m;
    if (gp < 0 || gp >= s.GpList.size())
        return m;
    const SubjectGroup &g = s.GpList[gp];
    if (g.isKm) {
        for (int ban = 0; ban < s.BanList.size(); ++ban)
            for (const ClassSubject &row : s.BanList[ban].km) {
                if (row.name != g.name)
                    continue;
                m.upper << memberLine(ban, row);
                // Each teacher is listed once, in the order first met. A teacher of 语文 in three
                // classes appears once, while each of the three class lines appears.
                if (!row.tea.isEmpty() && !m.lower.contains(row.tea))
                    m.lower << row.tea;
            }
    } else {
        for (const Teacher &t : s.TeaList)
            if (namesIn(t.gps, g.name) && !m.lower.contains(t.name))
                m.lower << t.name;
        for (int ban = 0; ban < s.BanList.size(); ++ban)
            for (const ClassSubject &row : s.BanList[ban].km)
                if (namesIn(row.gps, g.name))
                    m.upper << memberLine(ban, row);
    }
    return m;
}

int SaveGp(int gp, const QString &loadedName, const QString &loadedPy, const GpFields &fields)
{
    QList<SubjectGroup> &groups = Sys().GpList;
    // A blank entry is no subject or group; a typed name does not make one (新建 does).
    if (loadedName.isEmpty())
        return -1;
    int a = gp >= 0 && gp < groups.size() && groups[gp].name == loadedName ? gp : FindGp(loadedName);
    if (a < 0)
        return -1;

    const QString name = fields.name.trimmed();
    // A failed rename (a negative result) leaves renamed false, and the other fields are still
    // written.
    const bool renamed = name != loadedName && RenameGp(a, name) >= 0;
    SubjectGroup &g = groups[a];
    g.teaTs = fields.teaTs;
    g.kmTs = fields.kmTs;
    // The code is recomputed only when the rename succeeded and the code box still holds the
    // loaded code; a code typed by hand is kept.
    g.py = renamed && fields.py == loadedPy ? GetPyCode(name) : fields.py;
    g.isKm = fields.isKm;
    return a;
}

QStringList NewGpNames(const QString &answer)
{
    QStringList names;
    // "语文| 数学 ||" gives 语文 and 数学; blank pieces are dropped.
    for (const QString &piece : answer.trimmed().split(kSeparator)) {
        const QString name = piece.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QString SetGroupHelpText()
{
    const QStringList lines = {
        QStringLiteral("    “科目/组”是Qorvin系统2.0版中引入的一个新概念，它是将某些老师或者科目放在一起成为一个组，"
                       "然后对这个组进行统一的设置。组有两种："),
        QStringLiteral("     一是科目组，比如语文组、数学组，这种组的成员一般由电脑自动管理的。"),
        QStringLiteral("     二是非科目组，比如行政组、男教师组，新教师组，这种组的成员是，这种组的成员教师必须由人工管理。"),
        QString(),
        QStringLiteral("    组的属性设置包括两个方面："),
        QStringLiteral("    一是对于组内教师的特殊要求：比如语文组教师周一上午不上课，是所有语文老师周一上午都不上课，"
                       "如果某个老师同时在语文和体育课，由于他是语文组的成员，所以，周一上午他的体育课也不能排。"),
        QStringLiteral("    二是对于组内学科的特殊要求：比如所有天的星期一下午不上语文课，就可以设置科目的特殊要求，"
                       "让周一上午不排语文课。"),
    };
    // The lines are joined with CR LF, and the empty entry makes a blank line between the two
    // paragraphs.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace velmora
