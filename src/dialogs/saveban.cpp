/*
 * Writes the class dialog's rows into the model in a fixed order. Teachers are changed first,
 * while every old subject still stands; then unlisted subjects are removed, new ones added, and
 * the class's subject list is rebuilt in the rows' order. The name, short name, KbSimple and
 * preset switch follow, and the preset lessons are placed again. SaveBan keeps the stored hours
 * for any text TypedCount refuses, so FindBadHours is the way to find such a text before saving.
 */
#include "dialogs/saveban.h"

#include "model/entities.h"
#include "model/entitylists.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/typednumber.h"

#include <QSet>

namespace velmora {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The rows the class can take: one per subject (the first), none for a name that cannot be a class
// subject. The dialog's list never holds others; a caller's slip must not break the rows' order.
QList<BanRow> saveableRows(const QList<BanRow> &rows)
{
    QList<BanRow> kept;
    QSet<QString> seen;
    for (const BanRow &row : rows) {
        // Rows {语文, 自动, 语文} keep only the first 语文. Empty names and names holding a list separator
        // are dropped as well.
        if (row.km.isEmpty() || row.km == kAuto || HasListSeparator(row.km) || seen.contains(row.km))
            continue;
        seen.insert(row.km);
        kept << row;
    }
    return kept;
}

bool listed(const QList<BanRow> &rows, const QString &km) { return FindBanRow(rows, km) >= 0; }

void changeTeachers(int ban, const QList<BanRow> &rows)
{
    for (const BanRow &row : rows) {
        const int i = GetBanKmIndex(ban, row.km);
        if (i < 0)
            continue;
        // Only subjects the class already has change teacher here. The old teacher is passed on so
        // the placed lessons move to the new one; new subjects get their teacher in addSubjects.
        const ClassSubject &subject = Sys().BanList[ban].km[i];
        if (row.tea != subject.tea)
            ChangeBanKmTea(ban, subject.tea, subject.name, row.tea);
    }
}

void removeSubjects(int ban, const QList<BanRow> &rows)
{
    // Runs backwards so removing entry i leaves the indices below it valid. The record is copied
    // because DelBanKm changes the list it came from.
    for (int i = Sys().BanList[ban].km.size() - 1; i >= 0; --i) {
        const ClassSubject subject = Sys().BanList[ban].km[i];
        if (listed(rows, subject.name))
            continue;
        // The teacher's lessons are taken out before the subject itself goes.
        if (!subject.tea.isEmpty())
            DelBanKmTea(ban, subject.tea, subject.name);
        DelBanKm(ban, subject.name);
    }
}

void addSubjects(int ban, const QList<BanRow> &rows)
{
    for (const BanRow &row : rows) {
        if (GetBanKmIndex(ban, row.km) >= 0)
            continue;
        // The subject is added without a teacher, and the teacher is then assigned through
        // SetBanKmTea.
        AddBanKm(ban, row.km, QString());
        if (!row.tea.isEmpty())
            SetBanKmTea(ban, row.tea, row.km);
    }
}

// The rows take the list's order and contents. Each subject's record moves whole: its double-period,
// grouping and distribution settings, groups and day pattern stay with the subject, not with the place.
void orderSubjects(int ban, const QList<BanRow> &rows)
{
    QList<ClassSubject> &km = Sys().BanList[ban].km;
    QList<ClassSubject> ordered;
    for (const BanRow &row : rows) {
        const int i = GetBanKmIndex(ban, row.km);
        if (i < 0)
            continue;
        ClassSubject subject = km[i];
        // kinds is padded to the number of lesson kinds, so every kind can take an hours entry
        // from the row.
        if (subject.kinds.size() < Sys().KeXZNames.size())
            subject.kinds.resize(Sys().KeXZNames.size());
        subject.tea = row.tea;
        subject.room = row.room;
        subject.ts = row.ts;
        for (int k = 0; k < subject.kinds.size(); ++k)
            subject.kinds[k].hours = TypedCount(row.hours.value(k), Fractions::Refused).value_or(subject.kinds[k].hours);
        ordered << subject;
    }
    // The class never ends up without subject rows: an empty list leaves one blank record.
    if (ordered.isEmpty())
        ordered << BlankClassSubject();
    km = ordered;
}

void applyOwnPreset(int ban, bool ownPreset)
{
    TimetableSystem &s = Sys();
    Class &c = s.BanList[ban];
    if (ownPreset == c.ownPreset)
        return;
    // A change of the switch either way resets each period's preset to the school default, up to
    // MaxNjs or the end of kb, whichever comes first.
    for (int njs = 0; njs <= MaxNjs() && njs < c.kb.size(); ++njs)
        c.kb[njs].preset = s.DefaultPreset.value(njs);
    c.ownPreset = ownPreset;
}

} // namespace

std::optional<BadHours> FindBadHours(const QList<BanRow> &rows)
{
    const QStringList &kinds = Sys().KeXZNames;
    for (int r = 0; r < rows.size(); ++r)
        for (int k = 0; k < rows[r].hours.size(); ++k)
            if (!TypedCount(rows[r].hours[k], Fractions::Refused))
                return BadHours{r, k, TypedCountMessage(KindHoursField(rows[r].km, kinds.value(k)))};
    return std::nullopt;
}

QString SaveBan(int ban, const BanForm &form)
{
    TimetableSystem &s = Sys();
    if (ban < 0 || ban >= s.BanList.size())
        return QString();
    const QList<BanRow> rows = saveableRows(form.rows);
    changeTeachers(ban, rows);
    removeSubjects(ban, rows);
    addSubjects(ban, rows);
    orderSubjects(ban, rows);

    QString errors;
    // RenameBan and SetBanShortName report failure with a negative result. Each failure adds one
    // line, so when both fail the text has two lines.
    if (form.name != s.BanList[ban].name && RenameBan(ban, form.name) < 0)
        errors += QStringLiteral("班名字修改失败！--可能是新名字为空或者有重名") + kLineEnd;
    if (form.shortName != s.BanList[ban].shortName && SetBanShortName(ban, form.shortName) < 0)
        errors += QStringLiteral("班简称修改失败！") + kLineEnd;
    s.KbSimple = form.kbSimple;
    applyOwnPreset(ban, form.ownPreset);
    // The preset lessons are placed after the switch and the presets are settled, so they follow
    // the preset now in force.
    ApplyBanPreset(ban, 1);
    return errors;
}

QString SaveBanQuestion(const QString &errors) { return errors + kLineEnd + QStringLiteral("是否继续？"); }

} // namespace velmora
