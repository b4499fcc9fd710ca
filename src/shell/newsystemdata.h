#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The working data of the new-timetable wizard and what its pages do with it, without a window.
// Nothing here touches the timetable system: the wizard keeps its data to itself until 完成 builds
// the new system from it (newsystembuild.h).

namespace velmora {

inline constexpr int kWizardGradeRows = 7;
inline constexpr int kWizardSteps = 5;

// The kind of a period on the daily plan; the order is the order of the lesson kinds it gives.
enum class PeriodKind { Regular = 0, Early = 1, Evening = 2 };
inline constexpr int kPeriodKinds = 3;

// "正课", "早自习" or "晚自习".
QString PeriodKindName(PeriodKind kind);

// One subject of a grade on the hours page: its room ("" = the class's own room) and the lessons
// of each kind over the whole cycle of weeks.
struct WizardRow {
    QString subject;
    QString room;
    qint16 regularHours = 0;
    qint16 earlyHours = 0;
    qint16 eveningHours = 0;
    qint16 &hours(PeriodKind kind);
    qint16 hours(PeriodKind kind) const;
};

struct WizardGrade {
    QString name; // ends in "级"
    qint16 classCount = 1;
    QList<WizardRow> rows; // one per subject, in the order of the subjects
};

// A teacher's subject in one class. Shown as the subject, a blank and the class's full name; kept
// as a pair so that a name with a blank in it still finds its class subject.
struct WizardAssignment {
    QString subject;
    QString className;
    QString text() const { return subject + QLatin1Char(' ') + className; }
    bool operator==(const WizardAssignment &) const = default;
};

struct WizardTeacher {
    QString name;
    QList<WizardAssignment> assignments; // sorted by text; each belongs to this teacher alone
};

struct NewSystemData {
    QString timetableName;
    QStringList subjectNames;
    QList<WizardTeacher> teachers;
    QStringList roomNames; // in the order typed; a name typed twice is there twice
    QList<WizardGrade> grades;
    QStringList classNames; // full class names, grade by grade
    qint16 periodsPerDay = 0;
    qint16 morningPeriods = 0;
    QList<PeriodKind> periodKinds; // one per period
    QList<bool> schoolCells;       // one per weekday + 7 * period: a school period ("有课")
    bool hasEarly = false;
    bool hasEvening = false;
    std::array<int, kPeriodKinds> kindTotals{}; // periods over the cycle per kind
    int weeks = 0;                              // the weeks box as the hours page last read it
    int currentGrade = 0;
};

// The boxes of the first page, as typed.
struct BasicBoxes {
    QString name;
    QString subjects;
    QString teachers;
    QString rooms;
    std::array<QString, kWizardGradeRows> gradeNames;
    std::array<QString, kWizardGradeRows> classCounts;
    QString periods;
    QString morning;
    QString weeks;
};

// The first page as the wizard opens.
BasicBoxes DefaultBasicBoxes();

// A number typed into a box, as a whole number: blanks trimmed, a fraction taken to the nearest
// whole number (a half to the even one), an empty box or one that holds no number 0.
qint64 ReadWholeNumber(const QString &text);
// The same for a value of 16 bits; a number that does not fit reads as 0 too.
qint16 ReadInt16(const QString &text);

// A list box's text with blanks trimmed at both ends and "，" and line breaks turned into ",".
QString NormaliseNameList(const QString &text);
// The names of a normalised list: split at ",", trimmed, empty ones left out; with distinct, a
// name equal to an earlier one is left out too.
QStringList SplitNameList(const QString &text, bool distinct);

// Next on the first page: normalises the three list boxes (the page shows them so) and, when the
// page passes its checks, takes over its data into data, with the daily plan at its defaults and no
// hours or assignments beyond the defaults. Returns the message that refuses the page, "" when it
// passes (data is unchanged then).
QString CheckBasicStep(BasicBoxes &boxes, NewSystemData &data);

// The daily plan's defaults: the first period 早自习, the last 晚自习, the others 正课; school on
// 星期一 to 星期五.
QList<PeriodKind> DefaultPeriodKinds(int periods);
QList<bool> DefaultSchoolCells(int periods);

// A period button's caption: its number, a blank and its kind.
QString PeriodCaption(int period, PeriodKind kind);
// The kind a period button moves to: 正课 → 早自习 → 晚自习 → 正课.
PeriodKind NextPeriodKind(PeriodKind kind);
// A weekday button: empties that weekday in every period when its first period has school,
// otherwise gives it school in every period.
void ToggleWeekday(NewSystemData &data, int weekday);

// Next on the daily plan: which self-study kinds are in use and the periods of each kind over weeks
// weeks (the weeks box, read again). The current grade goes back to the first.
void PrepareHoursStep(NewSystemData &data, const QString &weeksText);
// " 2周总课时：正课60节 早自习10节 " and "已安排课时：正课17节 早自习5节 ": the kinds that have
// school periods, with their totals and with the hours entered for the current grade.
QString AvailableLine(const NewSystemData &data);
QString ArrangedLine(const NewSystemData &data);
// An hour box's text stored into the row when it is a number of 16 bits; true when stored.
bool StoreHours(WizardRow &row, PeriodKind kind, const QString &text);

// The class list of the assignments page: each grade's heading "★★" grade "★★" and its classes.
QStringList AssignClassList(const NewSystemData &data);
bool IsGradeHeading(const QString &entry);
// An assignment added to a list (kept sorted by text) unless the list holds it already; true when
// added.
bool AddAssignment(QList<WizardAssignment> &list, const WizardAssignment &assignment);
// Stores the list as the teacher's assignments and takes each of them away from every other
// teacher, so that an assignment belongs to one teacher at most.
void SaveTeaAssign(NewSystemData &data, int teacher, const QList<WizardAssignment> &list);

// The location proposed on the last page: the program's folder and the name box's text (as typed)
// with ".xml".
QString ProposedLocation(const QString &folder, const QString &nameBoxText);
// A file chosen with "...": ".vtx" appended unless the name ends in it (in any case).
QString CompletedVtxPath(const QString &path);
// The summary of the last page, lines joined by CR LF.
QString GetSummary(const NewSystemData &data, const QString &schoolName, const QString &location);

// The header of step n + 1 (n from 0 to 4) and its help text.
QString StepTitle(int n);
QString StepHelp(int n);

} // namespace velmora
