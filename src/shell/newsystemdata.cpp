/*
 * The wizard's pages work on one NewSystemData here, without a window. Box texts are read as whole
 * numbers or comma lists, and CheckBasicStep builds the grades, subjects, teachers, rooms and a
 * default daily plan from them. The later helpers work on what CheckBasicStep filled in: the
 * period and weekday buttons edit the plan, PrepareHoursStep totals the periods of each kind, and
 * the assignment helpers keep each class subject with one teacher at most.
 */
#include "shell/newsystemdata.h"

#include "model/systemlimits.h"
#include "pickers/newnames.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace velmora {

namespace {

// The largest day a timetable file holds: a grid of more periods would be written but never read.
constexpr int kMaxPeriodsPerDay = 30;
// The longest cycle a timetable holds, in weeks.
constexpr int kMaxWeeks = 4;
constexpr int kWeekdays = 7;

const QString kGradeSuffix = QStringLiteral("级");
const QString kHeadingMark = QStringLiteral("★★");

bool fits16(qint64 v)
{
    return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}

// The number a box holds, or nothing when it holds none.
std::optional<qint64> parseWholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The C locale reads a point as the decimal mark whatever the user's locale is, so "2.5" reads
    // the same on every machine.
    double v = QLocale::c().toDouble(t, &ok);
    // NaN, infinities and anything beyond 1e15 give nothing, which keeps the cast to qint64 below
    // in range; "1e20" therefore reads as 0 through ReadWholeNumber.
    if (!ok || !std::isfinite(v) || std::fabs(v) > 1e15)
        return std::nullopt;
    // nearbyint rounds in the current mode, which is to the nearest with halves to the even one.
    return static_cast<qint64>(std::nearbyint(v));
}

// What a system of these sizes will hold, in the words of the file limits.
QString tooLarge(const NewSystemData &d, qint64 classes, int weeks)
{
    // Only the counts a new system can reach are filled in. The slot count is periods times
    // weekdays times weeks (8 × 7 × 2 = 112), and the subject rows assume every class has a row
    // for every subject.
    SystemCounts c;
    c.classes = classes;
    c.teachers = d.teachers.size();
    c.grades = d.grades.size();
    c.rooms = d.roomNames.size();
    c.groups = d.subjectNames.size();
    c.periods = d.periodsPerDay;
    c.mergedLessons = 1;
    c.mergedNames = 2;
    c.halfDayNames = 2;
    c.subjectKindNames = 3;
    c.lessonKinds = kPeriodKinds;
    c.slotCount = qint64(d.periodsPerDay) * kWeekdays * weeks;
    c.mostSubjectRows = d.subjectNames.size();
    c.subjectRows = classes * d.subjectNames.size();
    return SystemTooLarge(c);
}

} // namespace

QString PeriodKindName(PeriodKind kind)
{
    switch (kind) {
    case PeriodKind::Early: return QStringLiteral("早自习");
    case PeriodKind::Evening: return QStringLiteral("晚自习");
    case PeriodKind::Regular: break;
    }
    return QStringLiteral("正课");
}

qint16 &WizardRow::hours(PeriodKind kind)
{
    switch (kind) {
    case PeriodKind::Early: return earlyHours;
    case PeriodKind::Evening: return eveningHours;
    case PeriodKind::Regular: break;
    }
    return regularHours;
}

// The const overload goes through the non-const one so that the kind-to-field switch exists once;
// it only reads through the returned reference.
qint16 WizardRow::hours(PeriodKind kind) const { return const_cast<WizardRow *>(this)->hours(kind); }

BasicBoxes DefaultBasicBoxes()
{
    BasicBoxes b;
    b.name = QStringLiteral("2006-2007学年度第一学期");
    b.subjects = QStringLiteral("语文，数学，英语\n");
    b.teachers = QStringLiteral("老师一，老师二，老师三，老师四，老师五，老师六\n");
    b.rooms = QStringLiteral("操场,微机室");
    b.gradeNames = {QStringLiteral("06级"), QStringLiteral("07级"), QStringLiteral("08级")};
    b.classCounts = {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1")};
    b.periods = QStringLiteral("8");
    b.morning = QStringLiteral("5");
    b.weeks = QStringLiteral("1");
    return b;
}

// "abc" and "" read as 0, "2.5" as 2 and "3.5" as 4.
qint64 ReadWholeNumber(const QString &text) { return parseWholeNumber(text).value_or(0); }

qint16 ReadInt16(const QString &text)
{
    const qint64 v = ReadWholeNumber(text);
    // "40000" lies outside 16 bits, so it reads as 0 rather than wrapping.
    return fits16(v) ? static_cast<qint16>(v) : 0;
}

QString NormaliseNameList(const QString &text)
{
    QString t = TrimBlanks(text);
    t.replace(QStringLiteral("，"), QStringLiteral(","));
    // A line break typed here is LF; one pasted from elsewhere may be CR LF or CR.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(","));
    // The CR LF pair was replaced first, so one pasted line break gives one comma, not two; only
    // lone CRs are left for here.
    t.replace(QLatin1Char('\r'), QLatin1Char(','));
    t.replace(QLatin1Char('\n'), QLatin1Char(','));
    return t;
}

QStringList SplitNameList(const QString &text, bool distinct)
{
    QStringList names;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        const QString name = piece.trimmed();
        // Empty pieces are dropped, so "a,,b," gives two names; the duplicate check is a linear
        // search over the names kept so far.
        if (name.isEmpty() || (distinct && names.contains(name)))
            continue;
        names << name;
    }
    return names;
}

QList<PeriodKind> DefaultPeriodKinds(int periods)
{
    QList<PeriodKind> kinds;
    for (int i = 0; i < periods; ++i)
        kinds << (i == 0 ? PeriodKind::Early : i == periods - 1 ? PeriodKind::Evening : PeriodKind::Regular);
    return kinds;
}

QList<bool> DefaultSchoolCells(int periods)
{
    QList<bool> cells;
    for (int i = 0; i < periods * kWeekdays; ++i) {
        // Cell i is weekday i % 7 of period i / 7; weekdays 1 to 5 get school, 0 and 6 do not.
        const int weekday = i % kWeekdays;
        cells << (weekday >= 1 && weekday <= 5);
    }
    return cells;
}

QString CheckBasicStep(BasicBoxes &boxes, NewSystemData &data)
{
    // Everything is built in a local copy, so data changes only at the end, once every check has
    // passed.
    NewSystemData d;
    const qint64 weeks = ReadWholeNumber(boxes.weeks);
    // The weeks give the default hours; a number of weeks outside the cycle a system can have is
    // refused below, once the checks before it have passed.
    const qint16 defaultHours = fits16(weeks) ? static_cast<qint16>(weeks) : 0;
    d.timetableName = boxes.name.trimmed();
    boxes.subjects = NormaliseNameList(boxes.subjects);
    boxes.teachers = NormaliseNameList(boxes.teachers);
    boxes.rooms = NormaliseNameList(boxes.rooms);
    d.roomNames = SplitNameList(boxes.rooms, false);

    qint64 classes = 0;
    QList<qint64> counts;
    for (int row = 0; row < kWizardGradeRows; ++row) {
        QString name = boxes.gradeNames[row].trimmed();
        if (name.isEmpty())
            continue;
        const qint64 count = ReadWholeNumber(boxes.classCounts[row]);
        // A named grade row with no class count is refused before any other check, so this message
        // can hide all the others.
        if (count < 1)
            return QStringLiteral("一个年级至少要有一个班！");
        if (!name.endsWith(kGradeSuffix))
            name += kGradeSuffix;
        WizardGrade g;
        g.name = name;
        // The stored class count is capped at 32767, while classes keeps the typed count so that
        // tooLarge sees the real size.
        g.classCount = static_cast<qint16>(std::min<qint64>(count, std::numeric_limits<qint16>::max()));
        d.grades << g;
        counts << count;
        classes += count;
    }
    d.subjectNames = SplitNameList(boxes.subjects, true);
    for (const QString &name : SplitNameList(boxes.teachers, true))
        d.teachers << WizardTeacher{name, {}};
    for (WizardGrade &g : d.grades)
        for (const QString &subject : std::as_const(d.subjectNames))
            g.rows << WizardRow{subject, QString(), defaultHours, 0, 0};

    const qint64 periods = ReadWholeNumber(boxes.periods);
    const qint64 morning = ReadWholeNumber(boxes.morning);
    if (d.grades.isEmpty())
        return QStringLiteral("至少要有一个年级");
    if (d.timetableName.isEmpty())
        return QStringLiteral("课表名字不能为空！");
    if (d.teachers.size() < 5)
        return QStringLiteral("到少要有5名教师");
    if (d.subjectNames.size() < 3)
        return QStringLiteral("至少要有3个科目");
    if (periods < 2)
        return QStringLiteral("每天至少要有两节课");
    if (morning > periods)
        return QStringLiteral("上午节数不能多于日节课时数");
    // The suffix has already been added, so "06" and "06级" count as the same grade.
    for (int g = 1; g < d.grades.size(); ++g)
        for (int h = 0; h < g; ++h)
            if (d.grades[g].name == d.grades[h].name)
                return QStringLiteral("年级%1重复了！").arg(d.grades[g].name);
    if (periods > kMaxPeriodsPerDay)
        return QStringLiteral("一天最多只能有%1节课！").arg(kMaxPeriodsPerDay);
    // The weeks give every subject its default hours: a cycle the system cannot have (it would be
    // built as one week) would give each subject hours that no week can hold.
    if (weeks < 1 || weeks > kMaxWeeks)
        return QStringLiteral("几周一个循环Qorvin只能是1到%1！").arg(kMaxWeeks);
    d.periodsPerDay = static_cast<qint16>(periods);
    // A negative count of morning periods makes every period an afternoon one, as 0 does.
    d.morningPeriods = static_cast<qint16>(std::max<qint64>(morning, -1));
    // weeks is already known to be 1 to 4 here, so the int cast is exact.
    if (const QString large = tooLarge(d, classes, static_cast<int>(weeks));
        !large.isEmpty())
        return large + QStringLiteral("，不能建立这样的课表！");

    for (const WizardGrade &g : std::as_const(d.grades))
        for (int n = 1; n <= g.classCount; ++n)
            d.classNames << g.name + QString::number(n) + QStringLiteral("班");
    d.periodKinds = DefaultPeriodKinds(d.periodsPerDay);
    d.schoolCells = DefaultSchoolCells(d.periodsPerDay);
    data = d;
    return QString();
}

PeriodKind NextPeriodKind(PeriodKind kind)
{
    switch (kind) {
    case PeriodKind::Regular: return PeriodKind::Early;
    case PeriodKind::Early: return PeriodKind::Evening;
    case PeriodKind::Evening: break;
    }
    return PeriodKind::Regular;
}

void ToggleWeekday(NewSystemData &data, int weekday)
{
    // An index past the plan's cells, for example with an empty plan, does nothing.
    if (weekday < 0 || weekday >= kWeekdays || data.schoolCells.size() <= weekday)
        return;
    // Period 0 of the weekday decides for the whole column. A Saturday with no school in period 0
    // gets school in every period.
    const bool school = !data.schoolCells[weekday];
    for (int i = weekday; i < data.schoolCells.size(); i += kWeekdays)
        data.schoolCells[i] = school;
}

void PrepareHoursStep(NewSystemData &data, const QString &weeksText)
{
    const qint64 weeks = ReadWholeNumber(weeksText);
    // The clamp keeps the totals in int: at most 30 periods × 7 days × 1000000 weeks.
    data.weeks = static_cast<int>(std::clamp<qint64>(weeks, -1000000, 1000000));
    data.hasEarly = data.periodKinds.contains(PeriodKind::Early);
    data.hasEvening = data.periodKinds.contains(PeriodKind::Evening);
    data.kindTotals = {};
    for (int i = 0; i < data.periodKinds.size(); ++i)
        for (int weekday = 0; weekday < kWeekdays; ++weekday)
            if (data.schoolCells.value(weekday + kWeekdays * i))
                data.kindTotals[static_cast<int>(data.periodKinds[i])] += data.weeks;
    data.currentGrade = 0;
}

bool StoreHours(WizardRow &row, PeriodKind kind, const QString &text)
{
    const std::optional<qint64> v = parseWholeNumber(text);
    // Unlike ReadWholeNumber, an empty box or a non-number stores nothing, and the row keeps its
    // previous hours.
    if (!v || !fits16(*v))
        return false;
    row.hours(kind) = static_cast<qint16>(*v);
    return true;
}

QStringList AssignClassList(const NewSystemData &data)
{
    QStringList list;
    for (const WizardGrade &g : data.grades) {
        list << kHeadingMark + g.name + kHeadingMark;
        for (const QString &c : data.classNames)
            if (c.startsWith(g.name))
                list << c;
    }
    return list;
}

// Only the trailing mark is checked, so a class name ending in "★★" would also count as a heading.
bool IsGradeHeading(const QString &entry) { return entry.endsWith(kHeadingMark); }

bool AddAssignment(QList<WizardAssignment> &list, const WizardAssignment &assignment)
{
    // Equality compares subject and class separately, so two assignments with the same text but a
    // different split are both kept.
    if (list.contains(assignment))
        return false;
    const QString text = assignment.text();
    // The new entry goes before the first entry with a greater text, so entries with equal text
    // stay in insertion order.
    auto at = std::find_if(list.begin(), list.end(), [&](const WizardAssignment &a) { return text < a.text(); });
    list.insert(at, assignment);
    return true;
}

void SaveTeaAssign(NewSystemData &data, int teacher, const QList<WizardAssignment> &list)
{
    if (teacher < 0 || teacher >= data.teachers.size())
        return;
    data.teachers[teacher].assignments = list;
    for (int t = 0; t < data.teachers.size(); ++t) {
        if (t == teacher)
            continue;
        // Other teachers lose only entries equal to one in the new list; an entry the teacher
        // dropped goes back to no one.
        data.teachers[t].assignments.removeIf([&](const WizardAssignment &a) { return list.contains(a); });
    }
}

QString ProposedLocation(const QString &folder, const QString &nameBoxText)
{
    QString base = folder;
    // A folder "D:/kb" and the name "abc" give "D:/kb/abc.xml"; a folder that already ends in "/"
    // gets no second one.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + nameBoxText + QStringLiteral(".xml");
}

QString CompletedVtxPath(const QString &path)
{
    // right(4) of a shorter path is the whole path, so "a.Vtx" is kept as it is while "a.xml"
    // becomes "a.xml.vtx".
    if (path.right(4).toUpper() == QLatin1String(".VTX"))
        return path;
    return path + QStringLiteral(".vtx");
}

} // namespace velmora
