#include "engine/chainswap.h"

#include "engine/checkke.h"
#include "engine/swaps.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QHash>

namespace velmora {

namespace {

constexpr int kMaxVisits = 8;

QList<SwapChainRow> chain;
// Row of each (class, slot) in chain; the table grows with every cell the recursion meets.
QHash<quint32, int> chainRows;

quint32 cellKey(int ban, int njs) { return (quint32(quint16(ban)) << 16) | quint16(njs); }

// Counts one more visit of the cell; false when it has had its 8 already.
bool visit(int ban, int njs)
{
    const quint32 key = cellKey(ban, njs);
    auto it = chainRows.constFind(key);
    int row;
    if (it == chainRows.constEnd()) {
        row = chain.size();
        chain.append(SwapChainRow{qint16(ban), qint16(njs), 0});
        chainRows.insert(key, row);
    } else {
        row = it.value();
    }
    if (chain[row].visits >= kMaxVisits)
        return false;
    ++chain[row].visits;
    return true;
}

int weekCount() { return Sys().ZouCount > 0 ? int(Sys().ZouCount) : 1; }

int slotKind(int njs)
{
    const QList<qint16> &kinds = Sys().NjsKeXZ;
    return njs >= 0 && njs < kinds.size() ? kinds[njs] : 0;
}

bool validCell(int ban, int njs)
{
    const TimetableSystem &s = Sys();
    return ban >= 0 && ban < s.BanList.size() && njs >= 0 && njs < s.BanList[ban].kb.size();
}

// Frees slot x for teacher t by moving the lesson t gives in another class at x to another cell of
// that class in the same week: a plain swap the check allows, else a chain swap. True when the
// teacher was free or has been freed.
bool freeTeacherAt(int t, int x, bool AllZou)
{
    const TimetableSystem &s = Sys();
    if (t < 0 || t >= s.TeaList.size())
        return true;
    const Teacher &teacher = s.TeaList[t];
    if (x < 0 || x >= teacher.kb.size() || teacher.kb[x] < 0)
        return true;
    // A merged lesson holds no class that could be moved.
    if (x < teacher.hb.size() && teacher.hb[x] == 1)
        return false;
    const int other = teacher.kb[x];
    if (other >= s.BanList.size() || x >= s.BanList[other].kb.size())
        return false;
    const int W = weekCount();
    const int last = qMin(MaxNjs(), int(s.BanList[other].kb.size()) - 1);
    for (int J = x % W; J <= last; J += W)
        if (CheckSwap(other, J, x, -1, -1) == 0) {
            SwapKb(other, J, x);
            return true;
        }
    for (int J = x % W; J <= last; J += W)
        if (ChainSwapKb(other, J, x, AllZou) == 0)
            return true;
    return false;
}

} // namespace

const QList<SwapChainRow> &SwapChain() { return chain; }

void ResetSwapChain(int ban, int njsA, int njsB)
{
    chain = {SwapChainRow{qint16(ban), qint16(njsA), 0}, SwapChainRow{qint16(ban), qint16(njsB), 0}};
    chainRows.clear();
    chainRows.insert(cellKey(ban, njsA), 0);
    if (!chainRows.contains(cellKey(ban, njsB)))
        chainRows.insert(cellKey(ban, njsB), 1);
}

int ChainSwapKb(int ban, int njsA, int njsB, bool AllZou)
{
    if (!validCell(ban, njsA) || !validCell(ban, njsB))
        return 1;
    if (!visit(ban, njsA) || !visit(ban, njsB))
        return 1;

    const int W = weekCount();
    const int K = AllZou ? W - 1 : 0;
    if (slotKind(njsA) != slotKind(njsB) || NjsToZou(njsA) != NjsToZou(njsB) || PresetOf(ban, njsA) != kAuto
        || PresetOf(ban, njsB) != kAuto)
        return 1;

    // Steps over all weeks cover the W weeks of the two slots and so start at their week-0 cells:
    // a later week's cell handed on by the recursion never runs on into the following slots.
    const int zou = NjsToZou(njsA);
    const int baseA = njsA - zou, baseB = njsB - zou;
    if (CheckSwapAllZou(ban, baseA, baseB, -1, -1) == 0) {
        SwapKbAllZou(ban, baseA, baseB);
        return 0;
    }

    const int firstA = AllZou ? baseA : njsA;
    const int firstB = AllZou ? baseB : njsB;
    bool failed = false;
    for (int k = 0; k <= K; ++k) {
        const int a = firstA + k, b = firstB + k;
        if (PresetOf(ban, b).isEmpty() || PresetOf(ban, a).isEmpty())
            return 1;
        const QList<Cell> &kb = std::as_const(Sys()).BanList[ban].kb;
        const int tA = FindTea(kb[a].tea);
        const int tB = FindTea(kb[b].tea);
        if (tA == tB)
            continue;
        if (!freeTeacherAt(tB, a, false))
            failed = true;
        if (!freeTeacherAt(tA, b, true))
            failed = true;
    }
    if (failed)
        return 1;

    bool refused = false;
    for (int k = 0; k <= K; ++k) {
        const int a = firstA + k, b = firstB + k;
        if (CheckSwap(ban, a, b, -1, -1) == 0)
            SwapKb(ban, a, b);
        else
            refused = true;
    }
    return refused ? 1 : 0;
}

} // namespace velmora
