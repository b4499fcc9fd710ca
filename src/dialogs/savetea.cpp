/*
 * Builds and saves the teacher dialog's data from the class lists in Sys(). A row names a class
 * subject by its class's full name and subject name, not by index. IsBanKmListed and teaches
 * compare by these names, and SaveTea finds the indices again with FindBan and FindBanKm.
 * AssignChoiceText writes the picker's text, and RowsFromChoice reads the picker's answer back
 * through StrtoSZ. SaveTea then applies the rows to BanList through the DelBanKmTea and
 * SetBanKmTea routines.
 */
#include "dialogs/savetea.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/assignchoice.h"

namespace velmora {

namespace {

const QChar kSeparator = QLatin1Char('|');

// A text that travels in a field of the choice text loses the text's separators.
QString choiceField(QString text)
{
    // Entries of the choice text are joined by "," and fields by "|", so either inside a field
    // would shift the fields after it.
    text.remove(QLatin1Char(','));
    text.remove(kSeparator);
    return text;
}

// True when any class with full name ban has a row of subject km taught by teacher; every class
// with that full name is checked.
bool teaches(const QString &ban, const QString &km, const QString &teacher)
{
    const QList<Class> &classes = Sys().BanList;
    for (int i = 0; i < classes.size(); ++i) {
        if (BanFullName(i) != ban)
            continue;
        for (const ClassSubject &row : classes[i].km)
            if (row.name == km && row.tea == teacher)
                return true;
    }
    return false;
}

} // namespace

TeaRow TeaRowOf(int ban, int km)
{
    const TimetableSystem &s = Sys();
    TeaRow row;
    // An out-of-range pair gives an empty row.
    if (ban < 0 || ban >= s.BanList.size() || km < 0 || km >= s.BanList[ban].km.size())
        return row;
    const ClassSubject &subject = s.BanList[ban].km[km];
    row.km = subject.name;
    row.ban = BanFullName(ban);
    // Hours get one entry per lesson kind in KeXZNames, 0 for kinds the subject lacks, so their
    // length always equals the kind count.
    for (int k = 0; k < s.KeXZNames.size(); ++k)
        row.hours << (k < subject.kinds.size() ? subject.kinds[k].hours : 0);
    return row;
}

QList<TeaRow> TeacherRows(const QString &teacher)
{
    QList<TeaRow> rows;
    const QList<Class> &classes = Sys().BanList;
    for (int ban = 0; ban < classes.size(); ++ban)
        for (int km = 0; km < classes[ban].km.size(); ++km) {
            const ClassSubject &row = classes[ban].km[km];
            // Rows with an empty subject name are skipped, even when their teacher matches.
            if (!row.name.isEmpty() && row.tea == teacher)
                rows << TeaRowOf(ban, km);
        }
    return rows;
}

bool IsBanKmListed(const QList<TeaRow> &rows, int ban, int km)
{
    const QList<Class> &classes = Sys().BanList;
    if (ban < 0 || ban >= classes.size() || km < 0 || km >= classes[ban].km.size())
        return false;
    const QString full = BanFullName(ban);
    const QString &name = classes[ban].km[km].name;
    for (const TeaRow &row : rows)
        if (row.ban == full && row.km == name)
            return true;
    return false;
}

TeaLoad ShowTeaLoad(const QList<TeaRow> &rows)
{
    const TimetableSystem &s = Sys();
    TeaLoad load;
    // The smallest of MaxNjs() and the last index both lists have, so the loop stays inside
    // DefaultPreset and NjsKeXZ.
    const int lastSlot = qMin<int>(MaxNjs(), qMin(s.DefaultPreset.size(), s.NjsKeXZ.size()) - 1);
    for (int k = 0; k < s.KeXZNames.size(); ++k) {
        int offered = 0;
        // A slot is offered for kind k when its default preset is non-empty and its kind is k.
        for (int njs = 0; njs <= lastSlot; ++njs)
            if (!s.DefaultPreset[njs].isEmpty() && s.NjsKeXZ[njs] == k)
                ++offered;
        int hours = 0;
        for (const TeaRow &row : rows)
            hours += row.hours.value(k);
        const QString &name = s.KeXZNames[k];
        load.firstLine += name + QLatin1Char('[') + QString::number(offered) + QStringLiteral("]:")
                          + QString::number(hours) + QLatin1Char(' ');
        // For example, 10 offered slots and 12 hours of 早自习 add "早自习太多了！ ".
        if (hours > offered)
            load.warnings += name + QStringLiteral("太多了！ ");
    }
    return load;
}

QString AssignChoiceText(const QList<TeaRow> &rows)
{
    const TimetableSystem &s = Sys();
    QStringList entries;
    // Entries come in GpList order, then by class, then by row; entries with blank names are
    // skipped.
    for (const SubjectGroup &g : s.GpList) {
        if (g.name.isEmpty())
            continue;
        for (int ban = 0; ban < s.BanList.size(); ++ban)
            for (int km = 0; km < s.BanList[ban].km.size(); ++km) {
                const ClassSubject &row = s.BanList[ban].km[km];
                if (row.name != g.name)
                    continue;
                // Fields in order: a leading -1, the class index, the row index, the class's
                // grade, the tick as "true" or "false", and the teacher.
                entries << QStringLiteral("-1|%1|%2|%3|%4|%5")
                               .arg(ban)
                               .arg(km)
                               .arg(choiceField(s.BanList[ban].lj),
                                    IsBanKmListed(rows, ban, km) ? QStringLiteral("true") : QStringLiteral("false"),
                                    choiceField(row.tea));
            }
    }
    return entries.join(QLatin1Char(','));
}

QList<TeaRow> RowsFromChoice(const QString &choiceText)
{
    const QList<Class> &classes = Sys().BanList;
    QList<TeaRow> rows;
    for (const AssignChoice &c : StrtoSZ(choiceText))
        if (c.ticked && c.ban >= 0 && c.ban < classes.size() && c.km >= 0 && c.km < classes[c.ban].km.size())
            rows << TeaRowOf(c.ban, c.km);
    return rows;
}

QString DropOwnName(const QString &ts, const QString &teacher)
{
    // An empty teacher or text is returned unchanged.
    if (teacher.isEmpty() || ts.isEmpty())
        return ts;
    QStringList entries = ts.split(kSeparator);
    for (QString &entry : entries)
        if (entry == teacher)
            entry.clear();
    return entries.join(kSeparator);
}

int SaveTea(int tea, const QString &loadedName, const TeaEdits &edits)
{
    TimetableSystem &s = Sys();
    int a = -1;
    // The index is used only while it still holds the loaded name. A blank loaded name with a
    // mismatched index gives -1.
    if (tea >= 0 && tea < s.TeaList.size() && s.TeaList[tea].name == loadedName)
        a = tea;
    else if (!loadedName.isEmpty())
        a = FindTea(loadedName);
    if (a < 0)
        return -1;

    Teacher &t = s.TeaList[a];
    t.gps = edits.gps;
    t.py = edits.py.trimmed();
    // -1 leaves the stored sex unchanged.
    if (edits.sex >= 0)
        t.sex = static_cast<qint16>(edits.sex);
    // A blank record is no teacher: it must not take the class subjects that have none, nor clear
    // their lessons.
    if (loadedName.isEmpty())
        return a;
    const QString &name = loadedName;

    // First pass: the class subjects the teacher has under the loaded name but the rows no longer
    // hold are given up.
    for (int ban = 0; ban < s.BanList.size(); ++ban)
        for (int km = 0; km < s.BanList[ban].km.size(); ++km) {
            const ClassSubject &row = s.BanList[ban].km[km];
            if (row.tea == name && !IsBanKmListed(edits.rows, ban, km))
                DelBanKmTea(ban, name, row.name);
        }

    for (const TeaRow &row : edits.rows) {
        // A subject the teacher already teaches is left as it is.
        if (teaches(row.ban, row.km, name))
            continue;
        const int ban = FindBan(row.ban);
        if (ban < 0)
            continue;
        const int km = FindBanKm(ban, row.km);
        if (km < 0)
            continue;
        // The other teacher's name is copied before the row is changed.
        const QString other = s.BanList[ban].km[km].tea;
        if (!other.isEmpty() && other != name)
            DelBanKmTea(ban, other, row.km);
        SetBanKmTea(ban, name, row.km);
    }

    // A teacher cannot exclude himself.
    SetTeaTs(name, DropOwnName(edits.ts, name));

    const QString newName = edits.name.trimmed();
    // The rename comes last, so every call above used the loaded name. An empty or unchanged name
    // renames nothing.
    if (!newName.isEmpty() && newName != name)
        RenameTea(name, newName);
    return a;
}

} // namespace velmora
