/*
 * Turns a "|"-separated text of new names into classes, groups or teachers. CreateBans,
 * CreateGroups and CreateTeachers trim the text, split it with SplitNewNames and hand each name to
 * the model's add routine through addEach. Each returns the trimmed box text, the last index made
 * or found, and whether creation ran. Only CreateBans can refuse, for an empty text or an unknown
 * grade.
 */
#include "pickers/newnames.h"

#include "model/entities.h"
#include "model/slots.h"

#include <QRegularExpression>

#include <functional>

namespace velmora {

namespace {

const QChar kBlank = QLatin1Char(' ');
const QChar kSeparator = QLatin1Char('|');

// Hands every name to the add routine; the last index that names an entity remains.
int addEach(const QStringList &names, const std::function<int(const QString &)> &add)
{
    int last = -1;
    for (const QString &name : names) {
        const int index = add(name);
        // A negative index counts as no entity, so a failing name does not overwrite last.
        if (index >= 0)
            last = index;
    }
    return last;
}

} // namespace

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only the space character is trimmed, not tabs or other whitespace as QString::trimmed would.
    while (begin < end && text[begin] == kBlank)
        ++begin;
    while (end > begin && text[end - 1] == kBlank)
        --end;
    return text.mid(begin, end - begin);
}

QStringList SplitNewNames(const QString &text)
{
    QStringList names;
    for (const QString &piece : text.split(kSeparator))
        if (!TrimBlanks(piece).isEmpty())
            names << piece;
    return names;
}

QString JoinPastedCells(const QString &text)
{
    // "\r\n" comes first so that one Windows line break becomes one separator, not two; cells
    // pasted from a table arrive tab- and line-separated.
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\t]"));
    return QString(text).replace(breaks, QString(kSeparator));
}

NewNamesResult CreateBans(const QString &grade, const QString &names)
{
    NewNamesResult r;
    r.boxText = TrimBlanks(names);
    if (r.boxText.isEmpty())
        return r;
    if (FindLj(grade) < 0) {
        r.message = QStringLiteral("没有找到你提供的年级！");
        return r;
    }
    r.last = addEach(SplitNewNames(r.boxText), [&grade](const QString &name) { return AddBan(grade, name); });
    r.done = true;
    return r;
}

NewNamesResult CreateGroups(const QString &names, bool isKm)
{
    NewNamesResult r;
    r.boxText = TrimBlanks(names);
    r.last = addEach(SplitNewNames(r.boxText),
                     [isKm](const QString &name) { return AddGp(name, QString(), 0, isKm); });
    r.done = true;
    return r;
}

NewNamesResult CreateTeachers(const QString &names)
{
    NewNamesResult r;
    // Trimming comes before joining, so "a\tb\n" becomes "a|b|", whose empty last piece
    // SplitNewNames drops.
    r.boxText = JoinPastedCells(TrimBlanks(names));
    r.last = addEach(SplitNewNames(r.boxText), [](const QString &name) { return AddTea(name, QString()); });
    r.done = true;
    return r;
}

} // namespace velmora
