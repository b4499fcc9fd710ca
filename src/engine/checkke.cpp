#include "engine/checkke.h"

#include "model/lessoncounts.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QStringView>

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

// "<grade><class>上<course>" for the class teacher t teaches at njs, or "上<course>合班" for the
// merged lesson the slot holds; the caller appends "课".
// A merged slot holds an index into HbList, never a class index.
QString busyWords(const TimetableSystem &s, const Teacher &t, int njs, bool withCourse)
{
    const int c = teacherSlot(t, njs);
    if (teacherMerged(t, njs)) {
        const QString km = c >= 0 && c < s.HbList.size() ? s.HbList[c].km : QString();
        return withCourse ? QStringLiteral("上") + km + QStringLiteral("合班") : QStringLiteral("上合班");
    }
    if (c < 0 || c >= s.BanList.size())
        return QStringLiteral("上");
    const Class &other = s.BanList[c];
    QString words = other.lj + other.name + QStringLiteral("上");
    if (withCourse && njs < other.kb.size())
        words += other.kb[njs].km;
    return words;
}

int verdict(TimetableSystem &ms, int code, const QString &words)
{
    ms.CheckMsg = words;
    return code;
}

// CheckKe with the number of lessons a placement from outside adds to the subject's count: 1 for
// one cell, W when the same slot of every week receives the lesson.
int checkKe(int ban, int njs, int km, int OtherNjs, int Flag18, int Level, int newLessons)
{
    TimetableSystem &ms = Sys();
    ms.CheckMsg = QString();
    // Every read goes through the const view, so that no list is ever detached by the check.
    const TimetableSystem &s = ms;

    // A class or cell that does not exist is not a teaching slot.
    if (ban < 0 || ban >= s.BanList.size())
        return verdict(ms, 52, kMsgNoPreset);
    const Class &cls = s.BanList[ban];
    const QList<Cell> &kb = cls.kb;
    if (njs < 0 || njs >= kb.size())
        return verdict(ms, 52, kMsgNoPreset);

    const SlotInfo slot{s, s.ZouCount > 0 ? int(s.ZouCount) : 1};
    const int W = slot.W;
    const int step = 7 * W;
    const int maxNjs = qMin(MaxNjs(), int(kb.size()) - 1);
    const Cell &cell = kb[njs];

    if (cell.locked)
        return verdict(ms, 61, kMsgLocked);
    if (cell.hb == 1)
        return verdict(ms, 60, kMsgMerged);
    // What arrives in the other cell is this cell's course; a fixed preset there must get it.
    if (OtherNjs >= 0) {
        const QString otherPreset = GetPreset(ban, OtherNjs);
        if (otherPreset != kAuto && otherPreset != cell.km)
            return verdict(ms, 51, kMsgFixed);
    }
    if (GetPreset(ban, njs).isEmpty())
        return verdict(ms, 52, kMsgNoPreset);
    const int kind = slot.kind(njs);
    if (OtherNjs >= 0 && kind != slot.kind(OtherNjs))
        return verdict(ms, 53, kMsgKind);
    if (km < 0)
        return verdict(ms, 0, kOkEmpty);
    if (km >= cls.km.size() || cls.km[0].name.isEmpty())
        return verdict(ms, 54, kMsgNoSubject);

    const ClassSubject &row = cls.km[km];
    const QString &name = row.name;
    if (cell.km == name)
        return verdict(ms, 47, kMsgSame);

    {
        // A slot kind outside the subject's list of kinds (a damaged file) has no hours.
        const int H = kind >= 0 && kind < row.kinds.size() ? row.kinds[kind].hours : 0;
        const int counted = GetKmCount(ban, km, kind);
        const int C = counted + (OtherNjs < 0 ? newLessons : 0);
        if (H < C)
            return verdict(ms, 46, QStringLiteral("预设") + QString::number(H) + QStringLiteral("节，已经排了")
                                     + QString::number(counted) + QStringLiteral("节，不能再排这种课了。"));
    }

    const int K = njs / W;
    if (!row.room.isEmpty()) {
        const int r = FindClassRom(row.room);
        if (r >= 0) {
            const Room &room = s.ClassRomList[r];
            if (room.banCount > 0) {
                int n = 0;
                for (const Class &c : s.BanList)
                    if (njs < c.kb.size() && c.kb[njs].room == row.room)
                        ++n;
                if (Level < 45 && n > room.banCount)
                    return verdict(ms, 45, row.room + QStringLiteral("已经有") + QString::number(n)
                                             + QStringLiteral("个班在上课了，不能再增加班了。"));
                if (n >= room.banCount)
                    return verdict(ms, 31, QStringLiteral("教室") + row.room + QStringLiteral("的班数已满。"));
            }
            if (tsForbids(room.ts, K))
                return verdict(ms, 55, row.room + QStringLiteral(" 的特殊要求中不允许排这节课。"));
        }
    }

    if (tsForbids(row.ts, K))
        return verdict(ms, 56, kMsgSubjectTs);

    {
        const auto kmTsForbids = [&](QStringView gpName) {
            const int g = findGp(s, gpName);
            return g >= 0 && tsForbids(s.GpList[g].kmTs, K);
        };
        if (kmTsForbids(name) || (!row.gps.isEmpty() && anyListName(row.gps, kmTsForbids)))
            return verdict(ms, 59, kMsgGroupKmTs);
    }

    if (s.QvOpt[5] != 1) {
        const int U = GetKmDayMax(ban, km, kind);
        const bool allKinds = s.QvOpt[4] == 1;
        const int half = slot.halfDay(njs);
        int AM = 0, PM = 0, D = 0, S = 0;
        for (int j = njs % step; j <= maxNjs; j += step) {
            if (j == OtherNjs || kb[j].km != name)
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
        if (Level < 19 && !relaxed && U <= D)
            return verdict(ms, 19, QStringLiteral("这门课程一天最多能排") + QString::number(U)
                                     + QStringLiteral("节，今天已经排了") + QString::number(D) + QStringLiteral("节"));
        if (kind == 0 && U > 1 && U < 5) {
            if (Level < 16 && S == 2)
                return verdict(ms, 16, kMsgDouble);
            if (Level < 17 && S == 1) {
                const bool myTag = slot.tag(njs);
                const auto pairs = [&](int n) {
                    return n != OtherNjs && slot.tag(n) == myTag && kb[n].km == name;
                };
                const bool above = njs >= step && pairs(njs - step);
                const bool below = !above && njs + step <= maxNjs && pairs(njs + step);
                if (!above && !below)
                    return verdict(ms, 17, kMsgNoPair);
            }
            if (Level < 18 && Flag18 != 18 && s.QvOpt[1] == 1 && S == 0 && AM + PM > 0)
                return verdict(ms, 18, kMsgAmPm);
        }
    }

    const int t = row.tea.isEmpty() ? -1 : FindTea(row.tea);
    if (t >= 0) {
        const Teacher &teacher = s.TeaList[t];

        {
            int group = -1;
            const auto teaTsForbids = [&](QStringView gpName) {
                const int g = findGp(s, gpName);
                if (g < 0 || s.GpList[g].teaTs.isEmpty() || !tsForbids(s.GpList[g].teaTs, K))
                    return false;
                group = g;
                return true;
            };
            // The teacher's groups and then the subject; a leading "|" of the joined list is dropped.
            QStringView gps = teacher.gps;
            if (gps.startsWith(QLatin1Char('|')))
                gps = gps.mid(1);
            if ((!teacher.gps.isEmpty() && anyListName(gps, teaTsForbids)) || teaTsForbids(name))
                return verdict(ms, 58, s.GpList[group].name + QStringLiteral("组 教师不能排这节课。"));
        }

        if (teacherSlot(teacher, njs) >= 0)
            return verdict(ms, 30, teacher.name + QStringLiteral("正在") + busyWords(s, teacher, njs, true)
                                     + QStringLiteral("课."));

        if (!teacher.ts.isEmpty()) {
            const QStringView e = tsEntry(teacher.ts, K);
            if (forbids(e))
                return verdict(ms, 57, QStringLiteral("你特殊要求中不允许") + teacher.name + QStringLiteral("上这节课"));
            if (Level < 15 && !e.isEmpty()) {
                const int o = findTea(s, e);
                if (o >= 0 && teacherSlot(s.TeaList[o], njs) >= 0)
                    return verdict(ms, 14, QStringLiteral("互斥教师") + s.TeaList[o].name + QStringLiteral("正在")
                                             + busyWords(s, s.TeaList[o], njs, false) + QStringLiteral("课。"));
            }
        }

        const TeaDayLimitsRec &lim = s.TeaDayLimits;
        if (lim.TeaMaxAll > 0 || lim.TeaMaxZk > 0 || lim.TeaMaxZkAm > 0 || lim.TeaMaxZkPm > 0) {
            int T = 0, Z = 0, TAM = 0, TPM = 0;
            for (int j = njs % step; j <= maxNjs; j += step) {
                if (j == OtherNjs || teacherSlot(teacher, j) < 0)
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
                return verdict(ms, 13, teacher.name + QStringLiteral("今天的课时总数已满。"));
            if (kind == 0) {
                if (Level < 12 && lim.TeaMaxZk > 0 && Z >= lim.TeaMaxZk)
                    return verdict(ms, 12, teacher.name + QStringLiteral("今天的正课课时总数已满。"));
                const int half = slot.halfDay(njs);
                if (half == 0 && Level < 11 && lim.TeaMaxZkAm > 0 && TAM >= lim.TeaMaxZkAm)
                    return verdict(ms, 11, teacher.name + QStringLiteral("今天上午的正课课时总数已满。"));
                if (half == 1 && Level < 10 && lim.TeaMaxZkPm > 0 && TPM >= lim.TeaMaxZkPm)
                    return verdict(ms, 10, teacher.name + QStringLiteral("今天的下午的正课课时总数已满。"));
            }
        }
    }

    return verdict(ms, 0, kOkLesson);
}

} // namespace

int CheckKe(int ban, int njs, int km, int OtherNjs, int Flag18, int Level)
{
    return checkKe(ban, njs, km, OtherNjs, Flag18, Level, 1);
}

int CheckKeAllZou(int ban, int njs, int km, int OtherNjs, int Flag18, int Level)
{
    const int W = Sys().ZouCount > 0 ? int(Sys().ZouCount) : 1;
    int first = 0;
    bool same = true;
    for (int w = 0; w < W; ++w) {
        // A lesson from outside stays from outside in every week, whatever negative value marks it.
        const int other = OtherNjs < 0 ? OtherNjs : OtherNjs + w;
        const int code = checkKe(ban, njs + w, km, other, Flag18, Level, W);
        if (w == 0)
            first = code;
        else if (code != first)
            same = false;
    }
    return same ? first : 200;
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
        const QString preset = GetPreset(ban, x);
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
