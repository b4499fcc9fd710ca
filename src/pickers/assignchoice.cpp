/*
 * Turns the assignment picker's choice text into AssignChoice records and back. It also answers
 * two questions about a choice against the current system: whether its class is in a grade, and
 * what text its list row shows. Both go through classOf, which reads Sys().BanList at call time. A
 * choice whose class index is now out of range therefore matches no grade and gives an empty text.
 */
#include "pickers/assignchoice.h"

#include "model/timetablesystem.h"

#include <QStringList>

namespace velmora {

namespace {

constexpr int kFields = 6;

qint16 number(const QString &field)
{
    bool ok = false;
    const int n = field.trimmed().toInt(&ok);
    // A value outside qint16, such as "40000", reads as -1 like a non-number, so it cannot wrap
    // into some valid index.
    return ok && n >= -32768 && n <= 32767 ? static_cast<qint16>(n) : qint16(-1);
}

const Class *classOf(const AssignChoice &c)
{
    const QList<Class> &classes = Sys().BanList;
    return c.ban >= 0 && c.ban < classes.size() ? &classes[c.ban] : nullptr;
}

} // namespace

QList<AssignChoice> StrtoSZ(const QString &inChr)
{
    QList<AssignChoice> choices;
    if (inChr.isEmpty())
        return choices;
    for (const QString &part : inChr.split(QLatin1Char(','))) {
        QStringList f = part.split(QLatin1Char('|'));
        // Example: "1|2|3|初一|true|a|b" splits into seven fields; the last two join again as "a|b",
        // leaving six.
        if (f.size() > kFields) {
            const QString tea = f.mid(kFields - 1).join(QLatin1Char('|'));
            f = f.mid(0, kFields - 1);
            f << tea;
        }
        // Short entries are padded with empty fields, so "5|2" gives tag 5, class 2 and km -1,
        // since an empty field is not a number.
        f.resize(kFields);
        AssignChoice c;
        c.tag = number(f[0]);
        c.ban = number(f[1]);
        c.km = number(f[2]);
        c.lj = f[3];
        c.ticked = f[4].compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        c.tea = f[5];
        choices << c;
    }
    return choices;
}

QString SZtoStr(const QList<AssignChoice> &choices)
{
    QStringList entries;
    for (const AssignChoice &c : choices)
        entries << QString::number(c.tag) + QLatin1Char('|') + QString::number(c.ban) + QLatin1Char('|')
                       + QString::number(c.km) + QLatin1Char('|') + c.lj + QLatin1Char('|')
                       + (c.ticked ? QStringLiteral("True") : QStringLiteral("False")) + QLatin1Char('|') + c.tea;
    return entries.join(QLatin1Char(','));
}

bool ChoiceInGrade(const AssignChoice &choice, int g)
{
    const QList<Grade> &grades = Sys().LjList;
    const Class *c = classOf(choice);
    return c && g >= 0 && g < grades.size() && c->lj == grades[g].name;
}

QString ChoiceText(const AssignChoice &choice)
{
    const Class *c = classOf(choice);
    if (!c)
        return QString();
    const QString subject = choice.km >= 0 && choice.km < c->km.size() ? c->km[choice.km].name : QString();
    return subject + QLatin1Char(' ') + c->name + QLatin1Char(' ') + choice.tea;
}

} // namespace velmora
