#include "engine/checkke.h"

#include "model/lessoncounts.h"
#include "model/roomuse.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QStringView>

#include <algorithm>
#include <span>
#include <vector>

namespace velmora {

namespace {

// The verdicts whose words never change; assigning them to CheckMsg shares the text.
const QString kOkLesson = QStringLiteral("可以Qorvin(换课)。");
const QString kOkEmpty = QStringLiteral("可以Qorvin。");
const QString kMsgLocked = QStringLiteral("此课已经被锁定");
const QString kMsgMerged = QStringLiteral("这一节课是合班课，不能Qorvin或者换课.");
const QString kMsgFixed = QStringLiteral("原来的课是强制性固定课。");
const QString kMsgNoPreset = QStringLiteral("预设课程为空，你只能在有预设课的课表上Qorvin。");
const QString kMsgKind = QStringLiteral("课的性质不相符合，比如正课不能和晚自习交换课。");
const QString kMsgNoSubject = QStringLiteral("没有找到这门课程。");
const QString kMsgSame = QStringLiteral("目前已经是这门课了。");
const QString kMsgSubjectTs = QStringLiteral("在特殊要求中，你不允许在这节课排这门课程");
const QString kMsgGroupKmTs = QStringLiteral("在组的科目特殊要求中，你不允许在此排这门课");
const QString kMsgDouble = QStringLiteral("这儿有好象有连堂课了，不能再在这里Qorvin了");
const QString kMsgNoPair = QStringLiteral("这节课不能和上面或者下的课连堂，不能排");
const QString kMsgAmPm = QStringLiteral("不允许出现上午一节课下午一节课");

// Slot facts read many times per check; anything outside the lists reads as kind 0, morning,
// tag false.
struct SlotInfo {
    const TimetableSystem &s;
    int W;

    int kind(int njs) const { return njs >= 0 && njs < s.NjsKeXZ.size() ? s.NjsKeXZ[njs] : 0; }
    const Period *period(int njs) const
    {
        if (njs < 0)
            return nullptr;
        const int js = njs / W / 7;
        return js < s.KeJsList.size() ? &s.KeJsList[js] : nullptr;
    }
    int halfDay(int njs) const
    {
        const Period *p = period(njs);
        return p ? p->sx : 0;
    }
    bool tag(int njs) const
    {
        const Period *p = period(njs);
        return p && p->lt;
    }
};

// Entry K of a "|"-joined requirement text; "" when the text has fewer entries.
QStringView tsEntry(const QString &ts, int K)
{
    if (ts.isEmpty() || K < 0)
        return {};
    qsizetype start = 0;
    for (int i = 0; i < K; ++i) {
        const qsizetype bar = ts.indexOf(QLatin1Char('|'), start);
        if (bar < 0)
            return {};
        start = bar + 1;
    }
    const qsizetype end = ts.indexOf(QLatin1Char('|'), start);
    return QStringView(ts).mid(start, end < 0 ? ts.size() - start : end - start);
}

// An entry forbids its slot when it reads as the number 1.
bool forbids(QStringView e)
{
    if (e.isEmpty())
        return false;
    if (e.size() == 1)
        return e[0] == QLatin1Char('1');
    bool ok = false;
    const double v = e.trimmed().toDouble(&ok);
    return ok && v == 1.0;
}

bool tsForbids(const QString &ts, int K) { return forbids(tsEntry(ts, K)); }

// False when no subject or group has a requirement of this side: the group rules then refuse
// nothing, and the names need not be looked up.
bool anyGroupRequirementIn(const TimetableSystem &s, QString SubjectGroup::*ts)
{
    for (const SubjectGroup &g : s.GpList)
        if (!(g.*ts).isEmpty())
            return true;
    return false;
}

// While codes only are asked for, nothing changes the groups: what they require is looked at once.
struct GroupRequirements {
    bool known = false;
    bool kmTs = false;
    bool teaTs = false;
};
GroupRequirements groupRequirements;

bool anyGroupRequirement(const TimetableSystem &s, QString SubjectGroup::*ts)
{
    if (!groupRequirements.known)
        return anyGroupRequirementIn(s, ts);
    return ts == &SubjectGroup::kmTs ? groupRequirements.kmTs : groupRequirements.teaTs;
}

// FindGp and FindTea for one name of a name list, without building a text.
int findGp(const TimetableSystem &s, QStringView name)
{
    for (int i = s.GpList.size() - 1; i >= 0; --i)
        if (s.GpList[i].name == name)
            return i;
    return -1;
}

int findTea(const TimetableSystem &s, QStringView name)
{
    for (int i = 0; i < s.TeaList.size(); ++i)
        if (s.TeaList[i].name == name)
            return i;
    return -1;
}

// Calls f for every "|"-separated name of the list, in order; stops when f returns true.
template <typename F>
bool anyListName(QStringView list, F f)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype bar = list.indexOf(QLatin1Char('|'), start);
        const QStringView item = list.mid(start, bar < 0 ? list.size() - start : bar - start);
        if (f(item))
            return true;
        if (bar < 0)
            return false;
        start = bar + 1;
    }
}

int teacherSlot(const Teacher &t, int njs) { return njs >= 0 && njs < t.kb.size() ? t.kb[njs] : -1; }
bool teacherMerged(const Teacher &t, int njs) { return njs >= 0 && njs < t.hb.size() && t.hb[njs] == 1; }

// What the words of a verdict are made of. The words are put together only when they are read;
// the values that may change after the check (the course the busy teacher gives) are kept, the
// names are looked up by index, since no entity changes while words wait to be built.
struct Verdict {
    int code = 0;
    const QString *fixed = nullptr; // words that never change
    int n1 = 0, n2 = 0;             // the numbers of the words
    int ban = -1, km = -1;          // the class subject, for its room's name
    int tea = -1;                   // the teacher named first (rules 58 uses a group instead)
    int group = -1;
    // The lesson that keeps a teacher busy (rules 30 and 14): the class or merged lesson in the
    // teacher's slot, and the course given then.
    enum class Busy { None, InClass, InMerged, Unknown } busy = Busy::None;
    int holder = -1;
    QString course;
};

Verdict fixedVerdict(int code, const QString &words)
{
    Verdict v;
    v.code = code;
    v.fixed = &words;
    return v;
}

// The lesson teacher t gives at njs, for the words of rules 30 and 14.
void noteBusy(const TimetableSystem &s, const Teacher &t, int njs, bool withCourse, Verdict &v)
{
    const int c = teacherSlot(t, njs);
    v.holder = c;
    if (teacherMerged(t, njs)) {
        v.busy = Verdict::Busy::InMerged;
        if (withCourse && c >= 0 && c < s.HbList.size())
            v.course = s.HbList[c].km;
    } else if (c < 0 || c >= s.BanList.size()) {
        v.busy = Verdict::Busy::Unknown;
    } else {
        v.busy = Verdict::Busy::InClass;
        if (withCourse && njs < s.BanList[c].kb.size())
            v.course = s.BanList[c].kb[njs].km;
    }
}

// "<grade><class>上<course>" for the class the busy teacher teaches, or "上<course>合班" for the
// merged lesson the slot holds; the caller appends "课". A merged slot holds an index into HbList,
// never a class index.
QString busyWords(const TimetableSystem &s, const Verdict &v, bool withCourse)
{
    switch (v.busy) {
    case Verdict::Busy::InMerged:
        return withCourse ? QStringLiteral("上") + v.course + QStringLiteral("合班") : QStringLiteral("上合班");
    case Verdict::Busy::InClass: {
        const Class &other = s.BanList[v.holder];
        QString words = other.lj + other.name + QStringLiteral("上");
        if (withCourse)
            words += v.course;
        return words;
    }
    case Verdict::Busy::None:
    case Verdict::Busy::Unknown:
        break;
    }
    return QStringLiteral("上");
}

QString teacherName(const TimetableSystem &s, int t)
{
    return t >= 0 && t < s.TeaList.size() ? s.TeaList[t].name : QString();
}

QString roomName(const TimetableSystem &s, const Verdict &v)
{
    if (v.ban < 0 || v.ban >= s.BanList.size() || v.km < 0 || v.km >= s.BanList[v.ban].km.size())
        return QString();
    return s.BanList[v.ban].km[v.km].room;
}

QString words(const Verdict &v)
{
    if (v.fixed)
        return *v.fixed;
    const TimetableSystem &s = Sys();
    const QString name = teacherName(s, v.tea);
    switch (v.code) {
    case 46:
        return QStringLiteral("预设") + QString::number(v.n1) + QStringLiteral("节，已经排了") + QString::number(v.n2)
            + QStringLiteral("节，不能再排这种课了。");
    case 45:
        return roomName(s, v) + QStringLiteral("已经有") + QString::number(v.n1)
            + QStringLiteral("个班在上课了，不能再增加班了。");
    case 31:
        return QStringLiteral("教室") + roomName(s, v) + QStringLiteral("的班数已满。");
    case 55:
        return roomName(s, v) + QStringLiteral(" 的特殊要求中不允许排这节课。");
    case 19:
        return QStringLiteral("这门课程一天最多能排") + QString::number(v.n1) + QStringLiteral("节，今天已经排了")
            + QString::number(v.n2) + QStringLiteral("节");
    case 58:
        return (v.group >= 0 && v.group < s.GpList.size() ? s.GpList[v.group].name : QString())
            + QStringLiteral("组 教师不能排这节课。");
    case 30:
        return name + QStringLiteral("正在") + busyWords(s, v, true) + QStringLiteral("课.");
    case 57:
        return QStringLiteral("你特殊要求中不允许") + name + QStringLiteral("上这节课");
    case 14:
        return QStringLiteral("互斥教师") + name + QStringLiteral("正在") + busyWords(s, v, false) + QStringLiteral("课。");
    case 13:
        return name + QStringLiteral("今天的课时总数已满。");
    case 12:
        return name + QStringLiteral("今天的正课课时总数已满。");
    case 11:
        return name + QStringLiteral("今天上午的正课课时总数已满。");
    case 10:
        return name + QStringLiteral("今天的下午的正课课时总数已满。");
    default:
        return QString();
    }
}

// Rule 59: the subject side of the subject and its groups.
bool kmTsForbidsAny(const TimetableSystem &s, const ClassSubject &row, int K)
{
    if (!anyGroupRequirement(s, &SubjectGroup::kmTs))
        return false;
    const auto kmTsForbids = [&](QStringView gpName) {
        const int g = findGp(s, gpName);
        return g >= 0 && tsForbids(s.GpList[g].kmTs, K);
    };
    return kmTsForbids(row.name) || (!row.gps.isEmpty() && anyListName(row.gps, kmTsForbids));
}

// Rule 58: the teacher side of the teacher's groups and the subject; the group that forbids goes
// to *group.
bool teaTsForbidsAny(const TimetableSystem &s, const Teacher &teacher, const QString &subject, int K, int *group)
{
    if (!anyGroupRequirement(s, &SubjectGroup::teaTs))
        return false;
    const auto teaTsForbids = [&](QStringView gpName) {
        const int g = findGp(s, gpName);
        if (g < 0 || s.GpList[g].teaTs.isEmpty() || !tsForbids(s.GpList[g].teaTs, K))
            return false;
        if (group)
            *group = g;
        return true;
    };
    // The teacher's groups and then the subject; a leading "|" of the joined list is dropped.
    QStringView gps = teacher.gps;
    if (gps.startsWith(QLatin1Char('|')))
        gps = gps.mid(1);
    return (!teacher.gps.isEmpty() && anyListName(gps, teaTsForbids)) || teaTsForbids(subject);
}

// While codes only are asked for, the verdict of the last placement check waits here for its
// words.
struct DeferredWords {
    int users = 0;
    bool pending = false;
    Verdict last;
};
DeferredWords deferred;

int record(Verdict &&v)
{
    const int code = v.code;
    if (deferred.users > 0) {
        deferred.last = std::move(v);
        deferred.pending = true;
    } else {
        // A check made meanwhile, outside the codes-only caller, is the last one now.
        Sys().CheckMsg = words(v);
        deferred.pending = false;
    }
    return code;
}

// The placement check. newLessons is the number of lessons a placement from outside adds to the
// subject's count: 1 for one cell, W when the same slot of every week receives the lesson.
// alongside holds the cells of the same day that receive the subject together with njs and are
// not written yet (the earlier periods of a block): the teacher's day limits count them as the
// teacher's lessons.
Verdict judge(int ban, int njs, int km, int OtherNjs, int Flag18, int Level, int newLessons,
              std::span<const int> alongside = {})
{
    // Every read goes through the const view, so that no list is ever detached by the check.
    const TimetableSystem &s = Sys();

    // A class or cell that does not exist is not a teaching slot.
    if (ban < 0 || ban >= s.BanList.size())
        return fixedVerdict(52, kMsgNoPreset);
    const Class &cls = s.BanList[ban];
    const QList<Cell> &kb = cls.kb;
    if (njs < 0 || njs >= kb.size())
        return fixedVerdict(52, kMsgNoPreset);

    const SlotInfo slot{s, s.ZouCount > 0 ? int(s.ZouCount) : 1};
    const int W = slot.W;
    const int step = 7 * W;
    const int maxNjs = qMin(s.KeJsCount * 7 * s.ZouCount - 1, int(kb.size()) - 1); // MaxNjs()
    const Cell &cell = kb[njs];

    if (cell.locked)
        return fixedVerdict(61, kMsgLocked);
    if (cell.hb == 1)
        return fixedVerdict(60, kMsgMerged);
    // What arrives in the other cell is this cell's course; a fixed preset there must get it.
    if (OtherNjs >= 0) {
        const QString &otherPreset = PresetOf(ban, OtherNjs);
        if (otherPreset != kAuto && otherPreset != cell.km)
            return fixedVerdict(51, kMsgFixed);
    }
    if (PresetOf(ban, njs).isEmpty())
        return fixedVerdict(52, kMsgNoPreset);
    const int kind = slot.kind(njs);
    if (OtherNjs >= 0 && kind != slot.kind(OtherNjs))
        return fixedVerdict(53, kMsgKind);
    if (km < 0)
        return fixedVerdict(0, kOkEmpty);
    if (km >= cls.km.size() || cls.km[0].name.isEmpty())
        return fixedVerdict(54, kMsgNoSubject);

    const ClassSubject &row = cls.km[km];
    const QString &name = row.name;
    if (cell.km == name)
        return fixedVerdict(47, kMsgSame);

    {
        // A slot kind outside the subject's list of kinds (a damaged file) has no hours.
        const int H = kind >= 0 && kind < row.kinds.size() ? row.kinds[kind].hours : 0;
        const int counted = GetKmCount(ban, km, kind);
        const int C = counted + (OtherNjs < 0 ? newLessons : 0);
        if (H < C) {
            Verdict v;
            v.code = 46;
            v.n1 = H;
            v.n2 = counted;
            return v;
        }
    }

    const int K = njs / W;
    if (!row.room.isEmpty()) {
        const int r = FindClassRom(row.room);
        if (r >= 0) {
            const Room &room = s.ClassRomList[r];
            Verdict v;
            v.ban = ban;
            v.km = km;
            if (room.banCount > 0) {
                const int n = ClassesInRoom(row.room, njs);
                if (Level < 45 && n > room.banCount) {
                    v.code = 45;
                    v.n1 = n;
                    return v;
                }
                if (n >= room.banCount) {
                    v.code = 31;
                    return v;
                }
            }
            if (tsForbids(room.ts, K)) {
                v.code = 55;
                return v;
            }
        }
    }

    if (tsForbids(row.ts, K))
        return fixedVerdict(56, kMsgSubjectTs);

    if (kmTsForbidsAny(s, row, K))
        return fixedVerdict(59, kMsgGroupKmTs);

    if (s.QvOpt[5] != 1) {
        const int U = GetKmDayMax(ban, km, kind);
        const bool allKinds = s.QvOpt[4] == 1;
        const int half = slot.halfDay(njs);
        int AM = 0, PM = 0, D = 0, S = 0;
        for (int j = njs % step; j <= maxNjs; j += step) {
            if (j == OtherNjs || !SameText(kb[j].km, name))
                continue;
            const int kj = slot.kind(j);
            const int hj = slot.halfDay(j);
            if (kj == 0) {
                if (hj == 0)
                    ++AM;
                else
                    ++PM;
            }
            if (kj == kind || allKinds)
                ++D;
            if (kj == kind && hj == half)
                ++S;
        }
        const bool relaxed = kind != 0 && s.QvOpt[2] == 1 && D <= 1;
        if (Level < 19 && !relaxed && U <= D) {
            Verdict v;
            v.code = 19;
            v.n1 = U;
            v.n2 = D;
            return v;
        }
        if (kind == 0 && U > 1 && U < 5) {
            if (Level < 16 && S == 2)
                return fixedVerdict(16, kMsgDouble);
            if (Level < 17 && S == 1) {
                const bool myTag = slot.tag(njs);
                const auto pairs = [&](int n) {
                    return n != OtherNjs && slot.tag(n) == myTag && SameText(kb[n].km, name);
                };
                const bool above = njs >= step && pairs(njs - step);
                const bool below = !above && njs + step <= maxNjs && pairs(njs + step);
                if (!above && !below)
                    return fixedVerdict(17, kMsgNoPair);
            }
            if (Level < 18 && Flag18 != 18 && s.QvOpt[1] == 1 && S == 0 && AM + PM > 0)
                return fixedVerdict(18, kMsgAmPm);
        }
    }

    const int t = row.tea.isEmpty() ? -1 : FindTea(row.tea);
    if (t >= 0) {
        const Teacher &teacher = s.TeaList[t];
        Verdict v;
        v.tea = t;

        if (teaTsForbidsAny(s, teacher, name, K, &v.group)) {
            v.code = 58;
            return v;
        }

        if (teacherSlot(teacher, njs) >= 0) {
            v.code = 30;
            noteBusy(s, teacher, njs, true, v);
            return v;
        }

        if (!teacher.ts.isEmpty()) {
            const QStringView e = tsEntry(teacher.ts, K);
            if (forbids(e)) {
                v.code = 57;
                return v;
            }
            if (Level < 15 && !e.isEmpty()) {
                const int o = findTea(s, e);
                if (o >= 0 && teacherSlot(s.TeaList[o], njs) >= 0) {
                    v.code = 14;
                    v.tea = o;
                    noteBusy(s, s.TeaList[o], njs, false, v);
                    return v;
                }
            }
        }

        const TeaDayLimitsRec &lim = s.TeaDayLimits;
        if (lim.TeaMaxAll > 0 || lim.TeaMaxZk > 0 || lim.TeaMaxZkAm > 0 || lim.TeaMaxZkPm > 0) {
            int T = 0, Z = 0, TAM = 0, TPM = 0;
            const auto teaching = [&](int j) {
                return teacherSlot(teacher, j) >= 0
                    || std::find(alongside.begin(), alongside.end(), j) != alongside.end();
            };
            for (int j = njs % step; j <= maxNjs; j += step) {
                if (j == OtherNjs || !teaching(j))
                    continue;
                ++T;
                if (slot.kind(j) == 0) {
                    ++Z;
                    const int hj = slot.halfDay(j);
                    if (hj == 0)
                        ++TAM;
                    else if (hj == 1)
                        ++TPM;
                }
            }
            if (Level < 13 && lim.TeaMaxAll > 0 && T >= lim.TeaMaxAll)
                v.code = 13;
            else if (kind == 0 && Level < 12 && lim.TeaMaxZk > 0 && Z >= lim.TeaMaxZk)
                v.code = 12;
            else if (kind == 0 && slot.halfDay(njs) == 0 && Level < 11 && lim.TeaMaxZkAm > 0 && TAM >= lim.TeaMaxZkAm)
                v.code = 11;
            else if (kind == 0 && slot.halfDay(njs) == 1 && Level < 10 && lim.TeaMaxZkPm > 0 && TPM >= lim.TeaMaxZkPm)
                v.code = 10;
            if (v.code != 0)
                return v;
        }
    }

    return fixedVerdict(0, kOkLesson);
}

int checkKe(int ban, int njs, int km, int OtherNjs, int Flag18, int Level, int newLessons,
            std::span<const int> alongside = {})
{
    return record(judge(ban, njs, km, OtherNjs, Flag18, Level, newLessons, alongside));
}

// CheckKeAllZou; alongside holds week-0 cells, and each week's check is given that week's cells.
int checkKeAllZou(int ban, int njs, int km, int OtherNjs, int Flag18, int Level, std::span<const int> alongside)
{
    const int W = Sys().ZouCount > 0 ? int(Sys().ZouCount) : 1;
    std::vector<int> week(alongside.begin(), alongside.end());
    int first = 0;
    bool same = true;
    for (int w = 0; w < W; ++w) {
        // A lesson from outside stays from outside in every week, whatever negative value marks it.
        const int other = OtherNjs < 0 ? OtherNjs : OtherNjs + w;
        for (size_t i = 0; i < week.size(); ++i)
            week[i] = alongside[i] + w;
        const int code = checkKe(ban, njs + w, km, other, Flag18, Level, W, week);
        if (w == 0)
            first = code;
        else if (code != first)
            same = false;
    }
    return same ? first : 200;
}

} // namespace

bool RefusedInAnyArrangement(int ban, int njs, int km)
{
    const TimetableSystem &s = Sys();
    if (ban < 0 || ban >= s.BanList.size() || km < 0)
        return false;
    const Class &cls = s.BanList[ban];
    if (njs < 0 || njs >= cls.kb.size())
        return false;
    if (km >= cls.km.size() || cls.km[0].name.isEmpty())
        return true;
    const ClassSubject &row = cls.km[km];
    const int K = njs / (s.ZouCount > 0 ? int(s.ZouCount) : 1);

    if (!row.room.isEmpty()) {
        const int r = FindClassRom(row.room);
        if (r >= 0) {
            const Room &room = s.ClassRomList[r];
            // The other classes only: this class's cell is empty when the lesson is tried there.
            const int others = ClassesInRoom(row.room, njs) - (SameText(cls.kb[njs].room, row.room) ? 1 : 0);
            if ((room.banCount > 0 && others >= room.banCount) || tsForbids(room.ts, K))
                return true;
        }
    }
    if (tsForbids(row.ts, K) || kmTsForbidsAny(s, row, K))
        return true;

    const int t = row.tea.isEmpty() ? -1 : FindTea(row.tea);
    if (t < 0)
        return false;
    const Teacher &teacher = s.TeaList[t];
    if (teaTsForbidsAny(s, teacher, row.name, K, nullptr))
        return true;
    // Busy elsewhere; a lesson of this class would be moved away with the cell's lesson.
    if (teacherSlot(teacher, njs) >= 0 && (teacherMerged(teacher, njs) || teacher.kb[njs] != ban))
        return true;
    return forbids(tsEntry(teacher.ts, K));
}

CheckCodesOnly::CheckCodesOnly()
{
    if (deferred.users++ > 0)
        return;
    const TimetableSystem &s = Sys();
    groupRequirements.kmTs = anyGroupRequirementIn(s, &SubjectGroup::kmTs);
    groupRequirements.teaTs = anyGroupRequirementIn(s, &SubjectGroup::teaTs);
    groupRequirements.known = true;
}

CheckCodesOnly::~CheckCodesOnly()
{
    if (--deferred.users > 0)
        return;
    groupRequirements.known = false;
    if (!deferred.pending)
        return;
    Sys().CheckMsg = words(deferred.last);
    deferred.pending = false;
    deferred.last = Verdict();
}

CheckWordsMeanwhile::CheckWordsMeanwhile() : codesOnly_(deferred.users) { deferred.users = 0; }

CheckWordsMeanwhile::~CheckWordsMeanwhile() { deferred.users = codesOnly_; }

int CheckKe(int ban, int njs, int km, int OtherNjs, int Flag18, int Level)
{
    return checkKe(ban, njs, km, OtherNjs, Flag18, Level, 1);
}

int CheckKeAllZou(int ban, int njs, int km, int OtherNjs, int Flag18, int Level)
{
    return checkKeAllZou(ban, njs, km, OtherNjs, Flag18, Level, {});
}

int CheckKeAllZouAlongside(int ban, int njs, int km, std::span<const int> alongside)
{
    return checkKeAllZou(ban, njs, km, kNoOtherNjs, -1, -1, alongside);
}

int CheckSwap(int ban, int A, int B, int Flag18, int Level)
{
    const TimetableSystem &s = Sys();
    if (ban < 0 || ban >= s.BanList.size())
        return 1;
    const QList<Cell> &kb = s.BanList[ban].kb;
    if (A < 0 || B < 0 || A >= kb.size() || B >= kb.size())
        return 1;
    for (int x : {A, B}) {
        const QString &preset = PresetOf(ban, x);
        if (!preset.isEmpty() && preset != kAuto)
            return 1;
    }
    if (kb[A].km == kb[B].km)
        return 6;

    const int r1 = CheckKe(ban, A, GetBanKmIndex(ban, kb[B].km), B, Flag18, Level);
    const int r2 = CheckKe(ban, B, GetBanKmIndex(ban, kb[A].km), A, Flag18, Level);
    if (r1 != 0 && r2 != 0)
        return 199;
    if (r1 != 0 || r2 != 0)
        return r1 != 0 ? r1 : r2;
    if (kb[A].lt == 0 && kb[B].lt == 0)
        return 0;

    // After the exchange X0's lesson stands at Y: its partner X must be able to stand next to Y.
    const int step = 7 * (s.ZouCount > 0 ? int(s.ZouCount) : 1);
    const int maxNjs = qMin(MaxNjs(), int(kb.size()) - 1);
    bool broken = false;
    for (const auto &[X0, Y] : {std::pair{A, B}, std::pair{B, A}}) {
        const int mark = kb[X0].lt;
        if (mark != 1 && mark != 2)
            continue;
        const int X = mark == 1 ? X0 + step : X0 - step;
        if (X < 0 || X > maxNjs)
            continue;
        const auto good = [&](int n) {
            return kb[n].km == kb[X].km || CheckKe(ban, n, GetCellKmIndex(ban, X), X, Flag18, Level) == 0;
        };
        const bool upper = Y >= step && good(Y - step);
        if (!upper && !(Y <= maxNjs - step && good(Y + step)))
            broken = true;
    }
    return broken ? 199 : 0;
}

int CheckSwapAllZou(int ban, int A, int B, int Flag18, int Level)
{
    const int W = Sys().ZouCount > 0 ? int(Sys().ZouCount) : 1;
    int first = 0;
    bool same = true;
    for (int w = 0; w < W; ++w) {
        const int code = CheckSwap(ban, A + w, B + w, Flag18, Level);
        if (w == 0)
            first = code;
        else if (code != first)
            same = false;
    }
    return same ? first : 200;
}

} // namespace velmora
