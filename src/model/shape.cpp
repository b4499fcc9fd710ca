#include "model/shape.h"

#include "model/reclog.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// A fresh timetable for class `ban`: `count` empty cells, each owned by the class.
QList<Cell> emptyTimetable(int ban, int count)
{
    Cell blank;
    blank.ban = static_cast<qint16>(ban);
    return QList<Cell>(count, blank);
}

// Hours scaled by the single-precision week ratio; the product is rounded to the nearest whole
// number, an exact half to the even neighbour.
qint16 scaleHours(qint16 hours, float ratio)
{
    const long double product = static_cast<long double>(hours) * static_cast<long double>(ratio);
    // The program never leaves the default rounding mode, to nearest with halves to even.
    const long double rounded = std::nearbyint(product);
    const long double lo = std::numeric_limits<qint16>::min();
    const long double hi = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(std::clamp(rounded, lo, hi));
}

} // namespace

int AddKeJs(const QString &name, bool lt, int sx, int keXZ)
{
    QList<Period> &periods = Sys().KeJsList;
    int i = 0;
    while (i < periods.size() && !periods[i].name.isEmpty())
        ++i;
    if (i == periods.size())
        periods.append(Period());
    Period &p = periods[i];
    p.name = name;
    p.lt = lt;
    p.sx = static_cast<qint16>(sx);
    p.keXZ = static_cast<qint16>(keXZ);
    return 0;
}

void SetKeXZList(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(kZhengKe))
        return;
    TimetableSystem &s = Sys();
    s.KeXZNames = trimmed.split(QLatin1Char(','));
    const int kinds = s.KeXZNames.size();
    for (Class &c : s.BanList)
        for (ClassSubject &row : c.km)
            row.kinds.resize(kinds);
    for (qint16 &kind : s.NjsKeXZ)
        if (kind > kinds - 1)
            kind = 0;
}

void SetKeJsCount(int n)
{
    if (n <= 1)
        return;
    TimetableSystem &s = Sys();
    const bool changed = n != s.KeJsCount;
    s.KeJsCount = static_cast<qint16>(n);
    s.KeJsList.resize(n);

    const int slotCount = MaxNjs() + 1;
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        QList<Cell> &kb = s.BanList[ban].kb;
        kb.resize(slotCount);
        for (Cell &cell : kb)
            cell.ban = static_cast<qint16>(ban);
    }
    for (Teacher &t : s.TeaList) {
        const int oldKb = t.kb.size();
        t.kb.resize(slotCount);
        for (int i = oldKb; i < slotCount; ++i)
            t.kb[i] = -1;
        t.hb.resize(slotCount);
    }
    // Merged lessons are read per tsIndex up to P x 7; their lists follow the day so that no
    // reader runs past the end.
    for (MergedLesson &m : s.HbList)
        m.kb.resize(n * 7);

    // Log entries name slotCount of the old day; none may be undone into the new one.
    if (changed)
        RecLog().Clear();
}

bool SetZouCount(int newW)
{
    TimetableSystem &s = Sys();
    if (newW == s.ZouCount)
        return false;
    if (newW < 1)
        return false;
    const QString question =
        QStringLiteral("注意，修改了循环Qorvin的周数，会清空你目前所有班的课表！是否继续修改？");
    if (prompter().askYesNo(question) != Answer::Yes)
        return false;

    const int oldW = s.ZouCount > 0 ? s.ZouCount : 1;
    s.ZouCount = static_cast<qint16>(newW);
    const float ratio = static_cast<float>(static_cast<double>(newW) / static_cast<double>(oldW));
    const int tsCount = s.KeJsCount * 7;
    const int slotCount = MaxNjs() + 1;

    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        Class &c = s.BanList[ban];
        for (ClassSubject &row : c.km)
            for (KindHours &k : row.kinds)
                k.hours = scaleHours(k.hours, ratio);
        // A class on its own presets keeps their week-0 pattern, as the school preset does;
        // otherwise every slot of the class would turn into one without lessons.
        QList<Cell> fresh = emptyTimetable(ban, slotCount);
        if (c.ownPreset)
            for (int t = 0; t < tsCount; ++t) {
                const QString preset = oldW * t < c.kb.size() ? c.kb[oldW * t].preset : QString();
                for (int w = 0; w < newW; ++w)
                    fresh[w + newW * t].preset = preset;
            }
        c.kb = fresh;
    }
    for (Teacher &t : s.TeaList) {
        t.kb = QList<qint16>(slotCount, -1);
        t.hb = QList<qint16>(slotCount, 0);
    }

    QStringList preset(slotCount);
    QList<qint16> kinds(slotCount, 0);
    for (int t = 0; t < tsCount; ++t) {
        const int old = oldW * t;
        const QString p = old < s.DefaultPreset.size() ? s.DefaultPreset[old] : QString();
        const qint16 k = old < s.NjsKeXZ.size() ? s.NjsKeXZ[old] : 0;
        for (int w = 0; w < newW; ++w) {
            preset[w + newW * t] = p;
            kinds[w + newW * t] = k;
        }
    }
    s.DefaultPreset = preset;
    s.NjsKeXZ = kinds;

    for (MergedLesson &m : s.HbList)
        if (m.zou >= 0 && m.zou >= newW)
            m.zou = -1;

    ReWriteTsKe();
    // Every slot was renumbered; entries of the old layout must not be undone into the new one.
    RecLog().Clear();
    return true;
}

bool SchoolDays(const QStringList &preset, int weeks, int &firstXq, int &xqCount)
{
    const int W = std::max(weeks, 1);
    int first = 7;
    int last = -1;
    for (int njs = 0; njs < preset.size(); ++njs) {
        if (preset[njs].isEmpty())
            continue;
        const int xq = (njs / W) % 7;
        first = std::min(first, xq);
        last = std::max(last, xq);
    }
    if (last < 0)
        return false;
    firstXq = first;
    xqCount = last - first + 1;
    return true;
}

} // namespace velmora
