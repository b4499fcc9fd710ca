#include "engine/swaps.h"

#include "model/cellwrites.h"
#include "engine/chainswap.h"
#include "engine/checkke.h"
#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

namespace velmora {

namespace {

const QString kAskSwap = QStringLiteral("这两节课交换会改变其它的课，是否继续？");
const QString kCannotSwap = QStringLiteral("不能换课，原因是 ");

int weekCount() { return Sys().ZouCount > 0 ? int(Sys().ZouCount) : 1; }

bool validCell(int ban, int njs)
{
    const TimetableSystem &s = Sys();
    return ban >= 0 && ban < s.BanList.size() && njs >= 0 && njs < s.BanList[ban].kb.size();
}

bool merged(int ban, int njs) { return std::as_const(Sys()).BanList[ban].kb[njs].hb == 1; }

// Why the two cells cannot exchange their lessons, in the words of their placement checks (both
// directions, every given week): the first refusal other than a busy teacher, which the chain swap
// works around, else the first busy teacher; "" when no check refuses.
QString refusalWords(int ban, int njsA, int njsB, int weeks)
{
    QString busy;
    for (int w = 0; w < weeks; ++w) {
        const int a = njsA + w, b = njsB + w;
        if (!validCell(ban, a) || !validCell(ban, b))
            break;
        for (const auto &[to, from] : {std::pair{a, b}, std::pair{b, a}}) {
            const int code = CheckKe(ban, to, GetBanKmIndex(ban, std::as_const(Sys()).BanList[ban].kb[from].km),
                                     from, -1, -1);
            if (code == 30 && busy.isEmpty())
                busy = Sys().CheckMsg;
            else if (code != 0 && code != 30)
                return Sys().CheckMsg;
        }
    }
    return busy;
}

void moveOneWeek(int ban, int njsA, int njsB)
{
    if (CheckSwap(ban, njsA, njsB, -1, -1) != 0 && prompter().askYesNo(kAskSwap) != Answer::Yes)
        return;
    // Merged lessons stay where they are, even when the user agrees to a refused swap.
    for (int x : {njsA, njsB}) {
        if (merged(ban, x)) {
            CheckKe(ban, x, -1, kNoOtherNjs, -1, -1);
            prompter().showMessage(kCannotSwap + Sys().CheckMsg);
            return;
        }
    }
    RecLog().setDqPoint(0);
    SwapKb(ban, njsA, njsB);
}

void moveAllWeeks(int ban, int njsA, int njsB)
{
    if (CheckSwapAllZou(ban, njsA, njsB, -1, -1) > 0 && prompter().askYesNo(kAskSwap) != Answer::Yes)
        return;

    QvRecClass &log = RecLog();
    log.setDqPoint(0);
    // A failed chain swap is taken back completely: the lessons it moved in other classes return
    // to their cells, and its entries leave the move log.
    TimetableSystem &s = Sys();
    const QList<Class> bans = s.BanList;
    const QList<Teacher> teas = s.TeaList;
    const qint32 point = log.POINT();
    const qint32 count = log.Count();

    ResetSwapChain(ban, njsA, njsB);
    int chained;
    {
        // The chain swap's checks give their words only when it is done.
        const CheckCodesOnly codesOnly;
        chained = ChainSwapKb(ban, njsA, njsB, true);
    }
    if (chained == 0) {
        prompter().showMessage(log.ReadRecTxt(0));
        return;
    }

    const QString chainWords = s.CheckMsg;
    s.BanList = bans;
    s.TeaList = teas;
    if (log.POINT() != point || log.Count() != count) {
        log.setPOINT(point);
        log.DropRedo();
    }
    // The swap's own refusal explains best; otherwise the chain swap's last refusal, deeper down.
    const QString words = refusalWords(ban, njsA, njsB, weekCount());
    prompter().showMessage(kCannotSwap + (words.isEmpty() ? chainWords : words));
}

} // namespace

int SwapKb(int ban, int njsA, int njsB)
{
    if (!validCell(ban, njsA) || !validCell(ban, njsB) || merged(ban, njsA) || merged(ban, njsB))
        return 1;
    TimetableSystem &s = Sys();
    const int rowA = GetBanKmIndex(ban, s.BanList[ban].kb[njsA].km);
    const int rowB = GetBanKmIndex(ban, s.BanList[ban].kb[njsB].km);
    SetKb(ban, njsA, rowB, false, false);
    SetKb(ban, njsB, rowA, false, false);
    s.BanList[ban].kb[njsA].locked = false;
    s.BanList[ban].kb[njsB].locked = false;
    return 0;
}

int SwapKbAllZou(int ban, int njsA, int njsB)
{
    const int W = weekCount();
    for (int w = 0; w < W; ++w) {
        const int a = njsA + w, b = njsB + w;
        if (!validCell(ban, a) || !validCell(ban, b) || merged(ban, a) || merged(ban, b))
            return 1;
    }
    for (int w = 0; w < W; ++w)
        SwapKb(ban, njsA + w, njsB + w);
    return 0;
}

void MoveKbByUser(int DispZou, int ban, int njsA, int njsB)
{
    if (!validCell(ban, njsA) || !validCell(ban, njsB))
        return;
    if (DispZou != 0)
        moveOneWeek(ban, njsA, njsB);
    else
        moveAllWeeks(ban, njsA, njsB);
}

} // namespace velmora
