/*
 * Drives the whole-school scheduling run. A Run object walks fixed steps over every class's
 * timetable through the global Sys() state, yields to the window's event loop after small units of
 * work, and drops the remaining steps once the user closes the window. A file-level flag, held for
 * the life of doQorvin by a guard object, tells other commands that a run is in progress and
 * blocks a second run. A slot group is W consecutive cells, one per week of the cycle, addressed
 * by its week-0 slot W * (day + 7 * period).
 */
#include "engine/qorvin.h"

#include "model/cellwrites.h"
#include "engine/chainswap.h"
#include "engine/checkke.h"
#include "engine/fillkebyswap.h"
#include "model/lessoncounts.h"
#include "engine/qorvintea.h"
#include "model/reclog.h"
#include "engine/slotgroups.h"
#include "engine/sortkbbykm.h"
#include "engine/swaps.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/runwindow.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// Read by IsQorvinRunning and set only through RunningFlag, so every return from doQorvin clears
// it.
bool running = false;

// Sets the flag for its own lifetime; it cannot be copied, so one guard owns each run's flag.
class RunningFlag {
public:
    RunningFlag() { running = true; }
    ~RunningFlag() { running = false; }
    RunningFlag(const RunningFlag &) = delete;
    RunningFlag &operator=(const RunningFlag &) = delete;
};

// Highest weekly load whose parallel classes get a common day pattern.
constexpr int kTopLevel = 24;
// Passes of the chain-swap repair.
constexpr int kChainPasses = 6;

// One run. Every step returns false when the user stopped the run during one of its yields.
class Run {
public:
    // W_ (weeks of the cycle) and last_ (the grid's last slot) are read once, when the run is
    // built.
    explicit Run(RunWindow &win) : win_(win), W_(Sys().ZouCount), last_(MaxNjs()) {}

    // The steps run in this order, each building on the lessons placed before it. A step that
    // returns false skips every later step and the report, leaving placed lessons where they are.
    // The first stopped() call lets a close that is already pending end the run before anything
    // changes.
    void go()
    {
        win_.setCancelFlag(false);
        if (stopped())
            return;
        // Only when option 0 is 1 are lessons from earlier runs removed; otherwise the later steps
        // fill around them.
        if (Sys().QvOpt[0] == 1)
            clearEarlierLessons();
        if (!placeFixedPresets() || !placeRemainders() || !placeParallelClasses() || !firstFit())
            return;
        SortAllBanKb();
        if (!repairBySwapSearch() || !repairByChainSwaps())
            return;
        win_.showStep(QStringLiteral("正在对课表进行最后的处理...."));
        SortAllBanKb();
        int empty = 0;
        if (!countEmpty(empty))
            return;
        win_.announce(QStringLiteral("Qorvin结束。"));
        QString caption = QStringLiteral("Qorvin完毕！");
        // Example: 3 empty slot groups append 还有3节空课 to the caption.
        if (empty > 0)
            caption += QStringLiteral("还有%1节空课").arg(empty);
        win_.announce(caption);
        writeResult();
    }

private:
    // Lets the event loop run; true when the user closed the window meanwhile.
    bool stopped()
    {
        {
            // The windows may check lessons meanwhile, and read the words.
            const CheckWordsMeanwhile words;
            win_.yield();
        }
        return win_.cancelFlag();
    }

    int classCount() const { return Sys().BanList.size(); }
    int rowCount(int ban) const { return Sys().BanList[ban].km.size(); }
    int kindCount() const { return Sys().KeXZNames.size(); }
    const Cell &cell(int ban, int njs) const { return Sys().BanList[ban].kb[njs]; }
    QString className(int ban) const
    {
        const Class &c = Sys().BanList[ban];
        return c.lj + c.name;
    }
    // The last slot of the class, for a timetable shorter than the grid.
    int lastSlot(int ban) const { return std::min<int>(last_, Sys().BanList[ban].kb.size() - 1); }

    void clearEarlierLessons()
    {
        win_.announce(QStringLiteral("正在清空以前由电脑排的课...."));
        for (int ban = 0; ban < classCount(); ++ban)
            ClearBanKb(ban, false);
    }

    bool placeFixedPresets()
    {
        win_.announce(QStringLiteral("正在安排预设课程..."));
        for (int ban = 0; ban < classCount(); ++ban) {
            for (int njs = 0; njs <= lastSlot(ban); ++njs) {
                // PlaceFixedPreset also returns true when the preset names no subject of the
                // class; that cell is emptied and locked too.
                if (PlaceFixedPreset(ban, njs))
                    Sys().BanList[ban].kb[njs].locked = true;
                if (stopped())
                    return false;
            }
        }
        return true;
    }

    // Any preset, automatic or fixed, counts here; a cell without a preset is never free.
    bool isFree(int ban, int njs) const
    {
        return !PresetOf(ban, njs).isEmpty() && cell(ban, njs).km.isEmpty();
    }

    // Lessons that do not fill every week of the cycle: a slot group takes the remainders of the
    // class's subjects only when every one of its weeks can be filled.
    bool placeRemainders()
    {
        for (int ban = 0; ban < classCount(); ++ban) {
            for (int k = 0; k < kindCount(); ++k) {
                struct Remainder {
                    int row;
                    int left;
                };
                std::vector<Remainder> rems;
                for (int row = 0; row < rowCount(ban); ++row) {
                    const ClassSubject &subject = Sys().BanList[ban].km[row];
                    // Rows without kind k count as zero hours. Example: with W_ = 2 and 5 hours, 4
                    // hours fill whole slot groups later and the remaining 1 is handled here.
                    const int hours = k < subject.kinds.size() ? subject.kinds[k].hours : 0;
                    if (hours % W_ != 0)
                        rems.push_back({row, hours % W_});
                    if (stopped())
                        return false;
                }
                if (rems.empty())
                    continue;
                // Only whole slot groups of kind k inside the class's timetable are tried. The
                // left counts carry over from group to group, so each remainder lesson is placed
                // at most once.
                for (int s = 0; s + W_ - 1 <= lastSlot(ban); s += W_) {
                    if (SlotKind(s) != k)
                        continue;
                    bool allFree = true;
                    for (int w = 0; w < W_ && allFree; ++w)
                        allFree = isFree(ban, s + w);
                    if (allFree && !fillRemainderGroup(ban, s, rems))
                        return false;
                    if (stopped())
                        return false;
                }
            }
        }
        return true;
    }

    // This is a template because Remainder is local to placeRemainders and has no name here. rems
    // is changed in place, so its left counts carry over to the next slot group.
    template <typename Remainders>
    bool fillRemainderGroup(int ban, int s, Remainders &rems)
    {
        std::vector<int> placed(W_, -1); // per week: index into rems of the lesson placed
        // Each week takes the first remainder that has a lesson left and fits its cell, at most
        // one lesson per week. Example: W_ = 2, A and B with one lesson left each: week 0 takes A,
        // and week 1 skips A (none left) and tries B.
        for (int w = 0; w < W_; ++w) {
            for (size_t i = 0; i < rems.size(); ++i) {
                if (rems[i].left > 0 && FitsCell(ban, s + w, rems[i].row)) {
                    SetKb(ban, s + w, rems[i].row, false, false);
                    --rems[i].left;
                    placed[w] = static_cast<int>(i);
                    break;
                }
                if (stopped())
                    return false;
            }
        }
        bool full = true;
        for (int w = 0; w < W_; ++w)
            full = full && !cell(ban, s + w).km.isEmpty();
        // A week left empty undoes the whole group: the placed lessons are cleared and their
        // counts restored. In the example above, a B that does not fit puts A back to one lesson
        // left.
        if (!full) {
            for (int w = 0; w < W_; ++w) {
                if (placed[w] < 0)
                    continue;
                ClearKb(ban, s + w, true);
                ++rems[placed[w]].left;
            }
        }
        return true;
    }

    bool placeParallelClasses()
    {
        // Nothing changes the teachers or the class subjects while the run is in progress.
        const std::vector<TeacherRows> rows = RowsByTeacher();
        // Higher weekly loads get their day patterns first, while most slots are still open. Loads
        // above kTopLevel get no pattern in this step.
        for (int level = kTopLevel; level >= 1; --level) {
            for (int t = 0; t < Sys().TeaList.size(); ++t) {
                win_.announce(QStringLiteral("正在排%1的课....").arg(Sys().TeaList[t].name));
                QorvinTea(rows[t], level);
                if (stopped())
                    return false;
            }
        }
        return true;
    }

    bool firstFit()
    {
        const int P = Sys().KeJsCount;
        const int firstDay = std::max<int>(Sys().FirstXq, 0);
        const int lastDay = LastSchoolDay();
        for (int ban = 0; ban < classCount(); ++ban) {
            win_.announce(QStringLiteral("正在排%1的课表...").arg(className(ban)));
            if (stopped())
                return false;
            for (int row = 0; row < rowCount(ban); ++row) {
                for (int k = 0; k < kindCount(); ++k) {
                    if (GetKmLeft(ban, row, k, -1) <= 0)
                        continue;
                    for (int day = firstDay; day <= lastDay; ++day) {
                        for (int js = 0; js < P; ++js) {
                            // Example: W_ = 2, day 1, period 3 gives s = 2 * (1 + 21) = 44. s
                            // grows with the period, so the first slot group past the class's last
                            // slot ends the day.
                            const int s = W_ * (day + 7 * js);
                            if (s + W_ - 1 > lastSlot(ban))
                                break;
                            if (SlotKind(s) == k && SlotGroupEmpty(ban, s) && FitsSlotGroup(ban, s, row))
                                SetKbAllZou(ban, s, row, false, false);
                        }
                        if (stopped())
                            return false;
                    }
                }
            }
        }
        return true;
    }

    bool repairBySwapSearch()
    {
        for (int ban = 0; ban < classCount(); ++ban) {
            win_.announce(QStringLiteral("正在检查%1的课表....").arg(className(ban)));
            for (int s = 0; s + W_ - 1 <= lastSlot(ban); s += W_) {
                for (int row = 0; row < rowCount(ban); ++row) {
                    // Only open, still empty groups are tried, and only for a subject with lessons
                    // left of the group's kind. The emptiness test is repeated for each row, so
                    // once one row is placed the later rows skip this group.
                    if (!PresetOf(ban, s).isEmpty() && SlotGroupEmpty(ban, s)
                        && GetKmLeft(ban, row, SlotKind(s), -1) > 0)
                        FillKeBySwap(ban, s, row);
                    if (stopped())
                        return false;
                }
            }
        }
        return true;
    }

    bool repairByChainSwaps()
    {
        // The pass count bounds the repair; each pass retries every subject that still has lessons
        // left.
        for (int pass = 0; pass < kChainPasses; ++pass) {
            for (int ban = 0; ban < classCount(); ++ban) {
                for (int row = 0; row < rowCount(ban); ++row) {
                    for (int k = 0; k < kindCount(); ++k) {
                        int left = GetKmLeft(ban, row, k, -1);
                        if (left <= 0)
                            continue;
                        for (int s = 0; s + W_ - 1 <= lastSlot(ban) && left >= 1; s += W_) {
                            if (SlotKind(s) == k && FitsSlotGroup(ban, s, row)) {
                                const int f = FindFreeNjs(ban);
                                ResetSwapChain(ban, s, f);
                                // The chain swap may leave other lessons in this slot group's
                                // later weeks; the subject goes in only where every week is empty.
                                if (ChainSwapKb(ban, s, f, false) == 0 && SlotGroupEmpty(ban, s)
                                    && FitsSlotGroup(ban, s, row)) {
                                    SetKbAllZou(ban, s, row, false, false);
                                    // left counts week cells, so a whole slot group takes W_ from
                                    // it. Example: left = 4 and W_ = 2 stop the search after two
                                    // placements.
                                    left -= W_;
                                }
                            }
                            if (stopped())
                                return false;
                        }
                    }
                }
            }
        }
        return true;
    }

    bool countEmpty(int &empty)
    {
        empty = 0;
        for (int ban = 0; ban < classCount(); ++ban) {
            // Each slot group is judged by its week-0 cell alone, so a group whose later weeks are
            // empty still counts as filled.
            for (int s = 0; s <= lastSlot(ban); s += W_) {
                if (!PresetOf(ban, s).isEmpty() && cell(ban, s).km.isEmpty())
                    ++empty;
                if (stopped())
                    return false;
            }
        }
        return true;
    }

    bool writeResult()
    {
        QString lines;
        for (int ban = 0; ban < classCount(); ++ban) {
            const Class &c = Sys().BanList[ban];
            for (int row = 0; row < rowCount(ban); ++row) {
                for (int k = 0; k < kindCount(); ++k) {
                    // A blank row is a free record, not a subject: it has nothing to report.
                    const int left = c.km[row].name.isEmpty() ? 0 : GetKmLeft(ban, row, k, -1);
                    // Any nonzero count is reported, a negative one too. It is shown in lessons,
                    // so with W_ = 2 a left of 3 prints as 1.5.
                    if (left != 0)
                        lines += className(ban) + c.km[row].name + QStringLiteral("还有")
                            + QString::number(static_cast<double>(left) / W_, 'g', 15) + QStringLiteral("节")
                            + Sys().KeXZNames[k] + QStringLiteral("没有排完\r\n");
                    if (stopped())
                        return false;
                }
            }
        }
        win_.setResultText(lines.isEmpty() ? QStringLiteral("Qorvin完毕！") : lines);
        return true;
    }

    // W_ is at least 1, because doQorvin starts no run otherwise; the modulo in placeRemainders
    // and the per-week loops rely on it.
    RunWindow &win_;
    const int W_;
    const int last_;
};

} // namespace

bool IsQorvinRunning() { return running; }

void doQorvin(RunWindow &win)
{
    // With zero weeks there would be no slot groups, and hours % W_ would divide by zero, so no
    // run starts.
    if (running || Sys().ZouCount < 1)
        return;
    // Declared before the run, so the flag is cleared on every way out, a stopped run included.
    RunningFlag flag;
    const SchedulingScope scope;
    Run(win).go();
}

bool RunQorvin(RunWindow &win)
{
    // Checked here as well, so a call made during a run leaves the move log untouched.
    if (running)
        return false;
    RecLog().CloseRec();
    doQorvin(win);
    RecLog().OpenRec();
    return true;
}

// Unlike isFree in the run, only cells whose preset is exactly kAuto qualify. The group must also
// lie inside both the grid and the class's timetable.
int FindFreeNjs(int ban)
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    const QList<Cell> &kb = s.BanList[ban].kb;
    for (int g = 0; g + W - 1 <= MaxNjs() && g + W - 1 < kb.size(); g += W) {
        bool free = true;
        for (int w = 0; w < W && free; ++w)
            free = kb[g + w].km.isEmpty() && PresetOf(ban, g + w) == kAuto;
        if (free)
            return g;
    }
    return 0;
}

void SortAllBanKb()
{
    for (int ban = 0; ban < Sys().BanList.size(); ++ban)
        SortKbByKm(ban);
}

} // namespace velmora
