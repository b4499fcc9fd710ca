// The status bar's swap hint of the main window.

#include "shell/kbmain.h"

#include "engine/checkke.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

#include <QLabel>

namespace velmora {

void KbMain::KBmove(int ban, int njs)
{
    status_->setText(ban < 0 ? QString() : GetSwapInfo(ban, njs));
    swapHintShown_ = true;
}

// Both directions are checked: the picked lesson in the hovered cell and the hovered lesson in the
// picked cell. A picked cell of an all-weeks grid (negative) and the hovered cell then stand for
// week 0 of their slots. Whatever cannot be checked gives no hint.
QString KbMain::GetSwapInfo(int ban, int njs) const
{
    const TimetableSystem &s = Sys();
    const int W = s.ZouCount;
    if (ban < 0 || ban >= s.BanList.size() || njs < 0 || W <= 0)
        return QString();
    int picked = s.CurNjs;
    int hovered = njs;
    if (s.CurNjs < 0) {
        picked = -s.CurNjs * W;
        hovered = (njs / W) * W;
    }
    const QList<Cell> &kb = s.BanList[ban].kb;
    if (picked >= kb.size() || hovered >= kb.size())
        return QString();

    const int code1 = CheckKe(ban, hovered, GetCellKmIndex(ban, picked), picked, -1, -1);
    const QString text1 = s.CheckMsg;
    const int code2 = CheckKe(ban, picked, GetCellKmIndex(ban, hovered), hovered, -1, -1);
    const QString text2 = s.CheckMsg;
    const QString empty = QStringLiteral("空课");
    const QString a = kb[picked].km.isEmpty() ? empty : kb[picked].km;
    const QString b = kb[hovered].km.isEmpty() ? empty : kb[hovered].km;
    if (code1 + code2 == 0)
        return QStringLiteral("可以换课。");
    return QStringLiteral("不能换课，原因是 ") + a + QStringLiteral("→") + b + QLatin1Char(':') + text1
           + QStringLiteral("  ") + b + QStringLiteral("→") + a + QLatin1Char(':') + text2;
}

} // namespace velmora
