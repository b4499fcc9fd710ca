#include "files/configworkbook.h"

#include "files/textcosts.h"
#include "files/valueconvert.h"
#include "model/entities.h"
#include "model/reclog.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/systemlimits.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/sheet/workbookreader.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace velmora {

namespace {

using namespace kbset;

const QString kNoFile = QStringLiteral("没有找到文件!");
const QString kNotConfig = QStringLiteral("这不是一个课表配置文件！");

// The progress label names the teacher of the row being read. Rows are read far faster than
// anyone can follow them, and every new text costs a repaint, so a new label is shown only when
// this much time has passed since the last one.
constexpr qint64 kProgressIntervalMs = 50;

// One row of the task sheet.
struct Task {
    QString teacher;
    QString grade;
    QString className;
    QString subject;
    QString room;
    QList<qint16> hours; // per lesson kind; read only for rows that name a class and a subject
};

// Everything the import takes from the workbook, read and checked before the system is touched.
struct Content {
    QString schoolName;
    QString kbName;
    int weeks = 1;
    int morning = 0;
    int afternoon = 0;
    QStringList kinds;
    QStringList periodNames;  // per period
    QList<qint16> periodKinds; // per period: the kind of its Monday slot
    QStringList presets;      // per weekday and period, index xq + 7 * js
    QList<qint16> slotKinds;  // the same
    QList<Task> tasks;

    int periods() const { return morning + afternoon; }
};

QString quoted(const QString &text) { return QStringLiteral("“%1”").arg(text); }

QString cellOf(const Worksheet &sheet, int row, int column)
{
    return quoted(sheet.name()) + CellName(row, column);
}

// Reads the three sheets into a Content, stopping at the first value that the program cannot take;
// why() then says which cell holds it and what was expected.
class ContentReader {
public:
    explicit ContentReader(const Workbook &book) : book_(book) {}

    std::optional<Content> read()
    {
        const Worksheet *settings = book_.sheet(kSettingsSheet);
        const Worksheet *periods = book_.sheet(kPeriodSheet);
        const Worksheet *tasks = book_.sheet(kTaskSheet);
        for (const auto &[sheet, name] : {std::pair{periods, kPeriodSheet}, std::pair{tasks, kTaskSheet}}) {
            if (!sheet) {
                fail(QStringLiteral("缺少工作表%1").arg(quoted(name)));
                return std::nullopt;
            }
        }
        Content c;
        if (!readSettings(*settings, c) || !readPeriodPlan(*periods, c) || !readTasks(*tasks, c))
            return std::nullopt;
        if (const QString tooLarge = SystemTooLarge(countsOf(c)); !tooLarge.isEmpty()) {
            fail(tooLarge);
            return std::nullopt;
        }
        return c;
    }

    const QString &why() const { return why_; }

private:
    bool fail(const QString &why)
    {
        why_ = why;
        return false;
    }

    // A whole number from low to high; nothing (and why() set) for anything else.
    std::optional<int> number(const Worksheet &sheet, int row, int column, int low, int high, const QString &what)
    {
        const std::optional<qint16> v = CellToInt16(sheet.value(row, column));
        if (v && *v >= low && *v <= high)
            return *v;
        fail(QStringLiteral("%1（%2）应为 %3 到 %4 的整数").arg(cellOf(sheet, row, column), what).arg(low).arg(high));
        return std::nullopt;
    }

    // The stored lists join names with "," or "|" and end them at a line break, so no name may
    // hold one.
    bool nameAllowed(const Worksheet &sheet, int row, int column)
    {
        return !HasListSeparator(sheet.text(row, column))
            || fail(QStringLiteral("%1 的名字中不能有“,”“|”或换行").arg(cellOf(sheet, row, column)));
    }

    bool readSettings(const Worksheet &sheet, Content &c)
    {
        c.schoolName = sheet.text(2, 2);
        c.kbName = sheet.text(3, 2);
        const std::optional<int> weeks = number(sheet, 4, 2, 1, kMaxWeeks, QStringLiteral("几周一个循环"));
        if (!weeks)
            return false;
        const std::optional<int> morning = number(sheet, 5, 2, 0, kMaxPeriods, QStringLiteral("上午节数"));
        if (!morning)
            return false;
        const std::optional<int> afternoon = number(sheet, 6, 2, 0, kMaxPeriods, QStringLiteral("下午节数"));
        if (!afternoon)
            return false;
        c.weeks = *weeks;
        c.morning = *morning;
        c.afternoon = *afternoon;
        if (c.periods() < 1 || c.periods() > kMaxPeriods)
            return fail(QStringLiteral("%1（上午节数）与 %2（下午节数）之和应为 1 到 %3")
                                 .arg(cellOf(sheet, 5, 2), CellName(6, 2))
                                 .arg(kMaxPeriods));

        const QString kinds = sheet.text(7, 2);
        c.kinds = FieldsOf(kinds, u'|', kMaxLessonKinds + 1);
        const QString where = cellOf(sheet, 7, 2) + QStringLiteral("（课的类型）");
        if (c.kinds.size() > kMaxLessonKinds)
            return fail(where + QStringLiteral("多于 %1 种").arg(kMaxLessonKinds));
        if (c.kinds.value(0) != kZhengKe)
            return fail(where + QStringLiteral("的第一种必须为正课"));
        for (const QString &kind : std::as_const(c.kinds))
            if (kind.isEmpty() || HasListSeparator(kind))
                return fail(where + QStringLiteral("以“|”分隔，每种都要有名字，名字中不能有“,”或换行"));
        return true;
    }

    bool readPeriodPlan(const Worksheet &sheet, Content &c)
    {
        const int P = c.periods();
        for (int js = 0; js < P; ++js)
            c.periodNames.append(sheet.text(kRowPeriodNames, kFirstPeriodColumn + js));
        c.presets = QStringList(7 * P);
        c.slotKinds = QList<qint16>(7 * P, 0);
        for (int xq = 0; xq < 7; ++xq) {
            for (int js = 0; js < P; ++js) {
                const int column = kFirstPeriodColumn + js;
                if (!nameAllowed(sheet, kRowPresets + xq, column))
                    return false;
                c.presets[xq + 7 * js] = sheet.text(kRowPresets + xq, column);
                // An empty cell is an ordinary lesson; any other name must be one of the kinds.
                const QString kind = sheet.text(kRowKinds + xq, column);
                const qsizetype k = kind.isEmpty() ? 0 : c.kinds.indexOf(kind);
                if (k < 0)
                    return fail(QStringLiteral("%1 的课的类型%2不在%3所列的类型中")
                                         .arg(cellOf(sheet, kRowKinds + xq, column), quoted(kind),
                                              quoted(kSettingsSheet) + CellName(7, 2)));
                c.slotKinds[xq + 7 * js] = qint16(k);
            }
        }
        for (int js = 0; js < P; ++js)
            c.periodKinds.append(c.slotKinds[1 + 7 * js]);
        return true;
    }

    // From the first task row to the first row whose teacher and grade are both empty.
    bool readTasks(const Worksheet &sheet, Content &c)
    {
        QElapsedTimer shown;
        for (int row = kFirstTaskRow;; ++row) {
            Task t;
            t.teacher = sheet.text(row, 1);
            t.grade = sheet.text(row, 2);
            if (t.teacher.isEmpty() && t.grade.isEmpty())
                return true;
            if (!shown.isValid() || shown.elapsed() >= kProgressIntervalMs) {
                printProgress().setText(QStringLiteral("正在导入") + t.teacher + QStringLiteral("..."));
                shown.start();
            }
            t.className = sheet.text(row, 3);
            t.subject = sheet.text(row, 4);
            t.room = sheet.text(row, 5);
            if (!nameAllowed(sheet, row, 1) || !nameAllowed(sheet, row, 5))
                return false;
            // What a row names after an empty grade, or after an empty subject, is not read.
            if (!t.grade.isEmpty()) {
                if (!nameAllowed(sheet, row, 2) || !nameAllowed(sheet, row, 3) || !nameAllowed(sheet, row, 4))
                    return false;
                if (t.subject == kAuto)
                    return fail(QStringLiteral("%1 的科目不能叫“%2”").arg(cellOf(sheet, row, 4), kAuto));
                if (!t.subject.isEmpty() && !t.grade.trimmed().isEmpty() && !t.className.trimmed().isEmpty()) {
                    for (int k = 0; k < c.kinds.size(); ++k) {
                        const std::optional<int> hours = number(sheet, row, kFirstHoursColumn + k, 0, 32767,
                                                                QStringLiteral("%1课时").arg(c.kinds[k]));
                        if (!hours)
                            return false;
                        t.hours.append(qint16(*hours));
                    }
                }
            }
            c.tasks.append(t);
        }
    }

    // What the system will hold: the reset leaves one blank record in every list, which the first
    // name added fills; every other distinct name adds a record. Only a teacher may be named "",
    // which takes the blank record, or adds one when names have filled it.
    static SystemCounts countsOf(const Content &c)
    {
        qint64 teachers = 1;
        bool blankTeacher = true;
        QSet<QString> teacherNames, rooms, grades, subjects;
        QHash<QString, QSet<QString>> classes; // the subjects of each class, by its full name
        for (const Task &t : c.tasks) {
            if (t.teacher.isEmpty()) {
                if (!blankTeacher)
                    ++teachers;
                blankTeacher = true;
            } else if (!teacherNames.contains(t.teacher)) {
                teacherNames.insert(t.teacher);
                if (blankTeacher)
                    blankTeacher = false;
                else
                    ++teachers;
            }
            if (!t.room.isEmpty())
                rooms.insert(t.room);
            if (t.grade.isEmpty())
                continue;
            const QString grade = LjNameOf(t.grade), ban = BanNameOf(t.className);
            if (!grade.isEmpty())
                grades.insert(grade);
            QSet<QString> *classSubjects = grade.isEmpty() || ban.isEmpty() ? nullptr : &classes[grade + ban];
            if (t.subject.isEmpty())
                continue;
            subjects.insert(t.subject);
            if (classSubjects)
                classSubjects->insert(t.subject);
        }
        auto records = [](qsizetype names) { return std::max<qint64>(names, 1); };
        SystemCounts n;
        n.teachers = teachers;
        n.rooms = records(rooms.size());
        n.grades = records(grades.size());
        n.groups = records(subjects.size());
        n.classes = records(classes.size());
        for (const QSet<QString> &rows : std::as_const(classes)) {
            n.mostSubjectRows = std::max(n.mostSubjectRows, records(rows.size()));
            n.subjectRows += records(rows.size());
        }
        if (classes.isEmpty()) {
            n.mostSubjectRows = 1;
            n.subjectRows = 1;
        }
        n.periods = c.periods();
        n.lessonKinds = c.kinds.size();
        n.slotCount = qint64(c.periods()) * 7 * c.weeks;
        n.halfDayNames = 2;
        n.subjectKindNames = 3;
        n.mergedLessons = 1;
        n.mergedNames = 2;
        return n;
    }

    const Workbook &book_;
    QString why_;
};

// The parts of the system that an import replaces, moved aside while the new system is built. A
// build that stops half-way puts them back, so that the system is either the old one or the new
// one, never a mixture. The move log object stays the one the windows listen to.
class SystemAside {
public:
    SystemAside() : generation_(Sys().generation), banClip_(Sys().BanClip) { swapReplaced(); }

    ~SystemAside()
    {
        if (kept_)
            return;
        TimetableSystem &s = Sys();
        swapReplaced();
        s.generation = generation_;
        s.BanClip = banClip_;
    }

    SystemAside(const SystemAside &) = delete;
    SystemAside &operator=(const SystemAside &) = delete;

    // The new system stays.
    void keep()
    {
        kept_ = true;
        log_.keep();
    }

private:
    void swapReplaced()
    {
        TimetableSystem &s = Sys();
        std::swap(s.BanList, aside_.BanList);
        std::swap(s.TeaList, aside_.TeaList);
        std::swap(s.ClassRomList, aside_.ClassRomList);
        std::swap(s.GpList, aside_.GpList);
        std::swap(s.HbList, aside_.HbList);
        std::swap(s.KeJsList, aside_.KeJsList);
        std::swap(s.LjList, aside_.LjList);
        std::swap(s.XqNames, aside_.XqNames);
        std::swap(s.SXNames, aside_.SXNames);
        std::swap(s.KmKindNames, aside_.KmKindNames);
        std::swap(s.KeXZNames, aside_.KeXZNames);
        std::swap(s.DefaultPreset, aside_.DefaultPreset);
        std::swap(s.NjsKeXZ, aside_.NjsKeXZ);
        std::swap(s.KbSimple, aside_.KbSimple);
        std::swap(s.KeJsCount, aside_.KeJsCount);
        std::swap(s.ZouCount, aside_.ZouCount);
        std::swap(s.XqCount, aside_.XqCount);
        std::swap(s.FirstXq, aside_.FirstXq);
        std::swap(s.SchoolName, aside_.SchoolName);
        std::swap(s.KbName, aside_.KbName);
        std::swap(s.CurFile, aside_.CurFile);
    }

    // The new system's reset makes a log of its own meanwhile.
    MoveLogAside log_;
    TimetableSystem aside_;
    quint32 generation_;
    qint16 banClip_;
    bool kept_ = false;
};

// The index of every teacher by name, the first of equal names, kept up to date as the build adds
// teachers. "" names the blank record that the next new name fills: once filled, the next blank
// record after it takes its place.
class TeacherIndex {
public:
    explicit TeacherIndex(const QList<Teacher> &list) : list_(list)
    {
        for (int i = int(list.size()) - 1; i >= 0; --i)
            first_.insert(list[i].name, i);
    }

    // AddTea without the search of the whole list.
    int add(const QString &name)
    {
        if (const auto found = first_.constFind(name); found != first_.constEnd())
            return *found;
        const int index = AddNewTea(name, QString());
        if (index < 0)
            return index;
        if (first_.value(QString(), -1) == index) {
            first_.remove(QString());
            for (int i = index + 1; i < list_.size(); ++i)
                if (list_[i].name.isEmpty()) {
                    first_.insert(QString(), i);
                    break;
                }
        }
        first_.insert(name, index);
        return index;
    }

private:
    const QList<Teacher> &list_;
    QHash<QString, int> first_;
};

// The settings, the period plan and the task rows, on top of an emptied system.
void build(const Content &c)
{
    ReSetSystem();
    TimetableSystem &s = Sys();
    s.SchoolName = c.schoolName;
    s.KbName = c.kbName;
    s.ZouCount = qint16(c.weeks);
    const int P = c.periods();
    s.KeJsCount = qint16(P);
    s.KeJsList = QList<Period>(P);
    s.KeXZNames = c.kinds;
    for (int js = 0; js < P; ++js) {
        Period &p = s.KeJsList[js];
        p.name = c.periodNames[js];
        p.sx = js < c.morning ? 0 : 1;
        p.keXZ = c.periodKinds[js];
        // A double period never spans a change of half-day or of default kind.
        if (js == 0)
            p.lt = true;
        else {
            const Period &before = s.KeJsList[js - 1];
            p.lt = before.sx == p.sx && before.keXZ == p.keXZ ? before.lt : !before.lt;
        }
    }

    // Week 0's plan goes to every week of the cycle.
    const int W = c.weeks;
    const int slotCount = MaxNjs() + 1;
    s.DefaultPreset = QStringList(slotCount);
    s.NjsKeXZ = QList<qint16>(slotCount, 0);
    for (int ts = 0; ts < 7 * P; ++ts) {
        for (int w = 0; w < W; ++w) {
            s.DefaultPreset[w + W * ts] = c.presets[ts];
            s.NjsKeXZ[w + W * ts] = c.slotKinds[ts];
        }
    }
    // Without any school day the reset's Monday to Friday stand.
    int firstXq = 0, xqCount = 0;
    if (SchoolDays(s.DefaultPreset, W, firstXq, xqCount)) {
        s.FirstXq = qint16(firstXq);
        s.XqCount = qint16(xqCount);
    }

    // Each row finds or adds what it names, as AddTea, AddClassRom, AddLj, AddBan, AddGp, AddBanKm and
    // SetBanKmTea do. Those search their whole list for the name, which over many thousand rows takes
    // minutes; the build keeps an index of what it added instead and adds only what it has not.
    TeacherIndex teachers(s.TeaList);
    QSet<QString> rooms, subjects;
    QHash<QString, int> grades, classes;             // by the name they received
    QHash<std::pair<int, QString>, int> subjectRows; // by class and subject
    auto indexOf = [](auto &index, const auto &key, auto add) {
        const auto found = index.constFind(key);
        return found != index.constEnd() ? *found : *index.insert(key, add());
    };
    for (const Task &t : c.tasks) {
        teachers.add(t.teacher);
        if (!t.room.isEmpty() && !rooms.contains(t.room)) {
            AddNewClassRom(t.room, QString());
            rooms.insert(t.room);
        }
        if (t.grade.isEmpty())
            continue;
        // The class goes under the name the grade received ("级" appended when missing).
        const QString gradeName = LjNameOf(t.grade);
        const int grade =
            gradeName.isEmpty() ? -1 : indexOf(grades, gradeName, [&] { return AddNewLj(gradeName); });
        const QString banName = BanNameOf(t.className);
        const int ban = grade < 0 || banName.isEmpty()
            ? -1
            : indexOf(classes, s.LjList[grade].name + banName, [&] { return AddNewBan(grade, banName); });
        if (t.subject.isEmpty())
            continue;
        if (!subjects.contains(t.subject)) {
            AddNewGp(t.subject, QString(), 0, true);
            subjects.insert(t.subject);
        }
        if (ban < 0)
            continue;
        const int row =
            indexOf(subjectRows, std::pair(ban, t.subject), [&] { return AddNewBanKm(ban, t.subject, t.room); });
        if (row < 0)
            continue;
        ClassSubject &subjectRow = s.BanList[ban].km[row];
        // SetBanKmTea: the first teacher named for a row stays. A new system holds no lessons yet
        // to hand over to the teacher.
        if (subjectRow.tea.isEmpty())
            subjectRow.tea = t.teacher;
        QList<KindHours> &kinds = subjectRow.kinds;
        for (int k = 0; k < kinds.size() && k < t.hours.size(); ++k)
            kinds[k].hours = t.hours[k];
    }
    EnsureGridShape();
    // The system no longer is the one of the file that was open: a save must ask for a name.
    s.CurFile.clear();
}

class ProgressWindow {
public:
    explicit ProgressWindow(const QString &text) { printProgress().begin(text); }
    ~ProgressWindow() { printProgress().end(); }
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;
};

} // namespace

OpenResult InPutSet(const QString &FileName, QString *why)
{
    auto failed = [&](const QString &reason) {
        if (why)
            *why = reason;
        return OpenResult::Failed;
    };
    if (!QFileInfo::exists(FileName)) {
        prompter().showMessage(kNoFile);
        return OpenResult::Refused;
    }
    Workbook book;
    QString reason;
    if (!ReadWorkbook(FileName, &book, &reason))
        return failed(reason);
    const Worksheet *settings = book.sheet(kSettingsSheet);
    if (!settings || settings->text(1, 1) != kMarker || settings->text(1, 2) != kVersion) {
        prompter().showMessage(kNotConfig);
        return OpenResult::Refused;
    }

    ProgressWindow progress(QStringLiteral("请稍候，正在从课表配置文件中导入..."));
    ContentReader reader(book);
    const std::optional<Content> content = reader.read();
    if (!content)
        return failed(reader.why());
    {
        SystemAside aside;
        TreeOnHold tree;
        build(*content);
        // A system that could not be written in both formats is not kept.
        if (const TextsRefusal texts = SystemTextsRefusal(); !texts.isEmpty())
            return failed(texts.reason);
        aside.keep();
    }
    WriteTreeview1();
    return OpenResult::Opened;
}

} // namespace velmora
