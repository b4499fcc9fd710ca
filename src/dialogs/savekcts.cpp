/*
 * Keeps the list HbList of merged-lesson records in Sys() and what the editor shows of it. It
 * picks the record to show, turns a record's slot marks into the time box's "|"-separated text and
 * back, stores edits, and creates and deletes records. A record written here always has at least
 * one teacher name and one class name, empty when there are none, and P x 7 slot marks, where P is
 * KeJsCount. Storing and deleting end with ReWriteTsKe, so the timetables follow the list;
 * creating does not call it.
 */
#include "dialogs/savekcts.h"

#include "model/records.h"
#include "model/shape.h"
#include "model/timetablesystem.h"

namespace velmora {

namespace {

const QChar kSeparator = QLatin1Char('|');
constexpr int kDays = 7;

// A negative period count gives no slots rather than a negative list size.
int slotCount(int periods) { return qMax(periods, 0) * kDays; }

// A record with no course, every list one empty name and no slot marked.
void makeFree(MergedLesson &m, int periods)
{
    m.km.clear();
    // One empty name rather than an empty list, as SaveKCts also stores.
    m.teas = QStringList{QString()};
    m.bans = QStringList{QString()};
    m.kb = QList<qint16>(slotCount(periods), 0);
}

} // namespace

int ShownMergedLesson(int T)
{
    const int count = Sys().HbList.size();
    // With an empty list the bound is 0, so the result is 0. For example, T = 5 with 3 records
    // gives 2, and T = -1 gives 0.
    return qBound(0, T, qMax(count - 1, 0));
}

QString MergedLessonStatus(int T)
{
    // T counts from 0, so it is shown plus 1: T = 1 with 3 records gives "当前:2/3".
    return QStringLiteral("当前:") + QString::number(T + 1) + QLatin1Char('/') + QString::number(Sys().HbList.size());
}

QString MergedLessonSlotText(const QList<qint16> &kb, int periods)
{
    QString text;
    bool any = false;
    // Every slot gives one piece. For example, with 1 period, marks at slots 0 and 2 give
    // "1||1|||||".
    for (int j = 0; j < slotCount(periods); ++j) {
        // Only the value 1 counts as marked. Slots missing from kb give an empty piece.
        if (j < kb.size() && kb[j] == 1) {
            text += QLatin1Char('1');
            any = true;
        }
        text += kSeparator;
    }
    return any ? text : QString();
}

QList<qint16> MergedLessonMarks(const QString &slotText, int periods)
{
    // split keeps empty pieces, so piece j is still slot j.
    const QStringList pieces = slotText.split(kSeparator);
    QList<qint16> marks(slotCount(periods), 0);
    for (int j = 0; j < marks.size() && j < pieces.size(); ++j)
        if (pieces[j] == QLatin1String("1"))
            marks[j] = 1;
    return marks;
}

int SaveKCts(int T, const MergedLessonEdits &edits)
{
    TimetableSystem &s = Sys();
    if (T < 0 || T >= s.HbList.size())
        return -1;
    MergedLesson &m = s.HbList[T];
    m.km = edits.km;
    m.teas = edits.teas.isEmpty() ? QStringList{QString()} : edits.teas;
    m.bans = edits.bans.isEmpty() ? QStringList{QString()} : edits.bans;
    // The times are read with the current period count, so the record always gets P x 7 marks.
    m.kb = MergedLessonMarks(edits.times, s.KeJsCount);
    m.zou = static_cast<qint16>(edits.zou);
    ReWriteTsKe();
    return T;
}

// With no "|" in the answer, section gives the whole answer.
QString MergedLessonCourse(const QString &pickerAnswer) { return pickerAnswer.section(kSeparator, 0, 0).trimmed(); }

int NewKCts(const QString &course)
{
    TimetableSystem &s = Sys();
    int T;
    // A record is free when its course is empty. Only the first and the last record are tried, so
    // a free record in the middle is not reused.
    if (!s.HbList.isEmpty() && s.HbList.first().km.isEmpty())
        T = 0;
    else if (!s.HbList.isEmpty() && s.HbList.last().km.isEmpty())
        T = s.HbList.size() - 1;
    else {
        s.HbList.append(MergedLesson());
        T = s.HbList.size() - 1;
    }
    MergedLesson &m = s.HbList[T];
    makeFree(m, s.KeJsCount);
    m.km = course;
    m.zou = -1;
    return T;
}

int DelKCts(int T)
{
    TimetableSystem &s = Sys();
    // An empty list first gets a blank record, so the single-record branch below always has one to
    // free.
    if (s.HbList.isEmpty())
        s.HbList.append(MergedLesson());
    // An out-of-range T deletes nothing and returns the clamped index.
    if (T < 0 || T >= s.HbList.size())
        return ShownMergedLesson(T);
    if (s.HbList.size() > 1) {
        s.HbList.removeAt(T);
        // T now names the record that followed the deleted one, or the new last record when the
        // last one was deleted.
        T = qMin<int>(T, s.HbList.size() - 1);
    } else {
        makeFree(s.HbList[0], s.KeJsCount);
        // The freed only record gets week 0, whereas NewKCts sets -1.
        s.HbList[0].zou = 0;
    }
    // Teacher slots name merged lessons by their index: the lessons behind the deleted one moved.
    ReWriteTsKe();
    return T;
}

QString MergedTeachersToPicker(const QStringList &lines)
{
    QString text;
    // Every line, the last one too, is followed by "|". An empty list gives "".
    for (const QString &line : lines)
        text += line + kSeparator;
    return text;
}

QStringList MergedTeachersFromPicker(const QString &teaString)
{
    QStringList names;
    // Empty pieces are dropped, including the one after a trailing "|".
    for (const QString &piece : teaString.split(kSeparator))
        if (!piece.isEmpty())
            names << piece;
    return names;
}

QString SetKCtsHelpText()
{
    const QStringList lines = {
        QStringLiteral("合班课，也叫大课，是将多个班合在一起上课。本系统支持多个老师上共一个班的共一节课、"
                       "同一个老师同时上多个班的课、多个老师同时上多个班的课，具体的操作方法是："),
        QStringLiteral("    一、单击\"新建\"，选择一门要合上的课程。"),
        QStringLiteral("    二、单击\"教师列表\"下面的空白，在弹出的窗口中选择上课的老师，可以同时选择多个。"),
        QStringLiteral("    三、在班级列表中选择上这节大课的班，可以选择多个。"),
        QStringLiteral("    四、单击课表后面的空白处，安排上这节大课的时间。"),
        QStringLiteral("    五、如果你是分了单双周Qorvin的话，你还可以选择要上节课具体是哪一周"),
        QString(),
        QStringLiteral("注意：合课课全部是人为操作，电脑不对合班课进行任何错误判断，也不对合班课进行任何调整，"
                       "所以除非确实有必要，请避免使用合班课。"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace velmora
