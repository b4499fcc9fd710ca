/*
 * Keeps a list of cell-change entries with a cursor point_: index 0 is a sentinel that empty()
 * puts back, entries 1 to point_ are in effect, and those after it form the redo tail. Add drops
 * that tail and appends an entry numbered from nextDqPoint_, so one operation is a run of entries
 * numbered 0, 1, 2 and so on. MovePre and MoveNext move the cursor back or forward, writing old or
 * new courses through SetKb and stopping at an operation boundary. Add, undo, redo, DropRedo and
 * emptying raise ValueChange with the new point_.
 */
#include "model/reclog.h"

#include "model/cellwrites.h"
#include "model/slots.h"
#include "model/timetablesystem.h"

namespace velmora {

qint32 QvRecClass::DqPoint() const
{
    const RecEntry *e = current();
    return e ? e->DqPoint : -1;
}

void QvRecClass::setDqPoint(qint32 vData) { nextDqPoint_ = vData; }

void QvRecClass::OpenRec() { recOpen_ = 1; }

void QvRecClass::CloseRec()
{
    recOpen_ = 0;
    empty();
}

void QvRecClass::Clear()
{
    empty();
    OpenRec();
}

void QvRecClass::empty()
{
    point_ = 0;
    nextDqPoint_ = -1;
    recList_ = {RecEntry()};
    raiseValueChange();
}

qint32 QvRecClass::Count() const { return recList_.isEmpty() ? 0 : recList_.size() - 1; }

QString QvRecClass::ReadRecTxt(int DPoint) const
{
    const TimetableSystem &s = Sys();
    QString text;
    // Walks from the newest entry rather than from point_, so redo entries are listed too. The
    // walk stops after the first entry numbered DPoint, so with DPoint 0 it lists just the newest
    // operation.
    for (int i = Count(); i >= 1; --i) {
        const RecEntry &e = recList_[i];
        QString who;
        if (e.ban >= 0 && e.ban < s.BanList.size())
            who = s.BanList[e.ban].lj + s.BanList[e.ban].name;
        QString period;
        int js = NjsToJs(e.njs);
        if (js >= 0 && js < s.KeJsList.size())
            period = s.KeJsList[js].name;
        text += who + QLatin1Char(' ') + QString::number(NjsToZou(e.njs)) + QStringLiteral("周")
              + s.XqNames.value(NjsToXq(e.njs)) + period + QLatin1Char(' ') + e.OldKmC
              + QStringLiteral("→") + e.KmC + QStringLiteral("\r\n");
        if (e.DqPoint == DPoint)
            break;
    }
    return text;
}

// Undo and redo write through SetKb only where the entry still names a cell of the current
// system; entries are emptied whenever the class list or the slot layout changes, so this guard
// only protects against a damaged log.
static void rewrite(const RecEntry &e, const QString &km)
{
    const TimetableSystem &s = Sys();
    if (e.ban < 0 || e.ban >= s.BanList.size() || e.njs < 0 || e.njs >= s.BanList[e.ban].kb.size())
        return;
    SetKb(e.ban, e.njs, GetBanKmIndex(e.ban, km), false, true);
}

qint32 QvRecClass::MovePre(int DPoint)
{
    // Undoes entries from point_ downward and stops after undoing one numbered DPoint. With
    // entries numbered 0, 1, 2 at points 1 to 3, point_ 3 and DPoint 0, all three are undone and
    // point_ ends at 0.
    while (point_ > 0) {
        RecEntry e = recList_[point_];
        rewrite(e, e.OldKmC);
        --point_;
        if (e.DqPoint == DPoint)
            break;
    }
    raiseValueChange();
    return 0;
}

qint32 QvRecClass::MoveNext(int DPoint)
{
    if (point_ < Count()) {
        for (;;) {
            ++point_;
            RecEntry e = recList_[point_];
            rewrite(e, e.KmC);
            // Stops before an entry numbered DPoint. With entries numbered 0, 1, 0, point_ 0 and
            // DPoint 0, points 1 and 2 are redone and the call stops, leaving the second operation
            // for the next call.
            if (point_ == Count() || recList_[point_ + 1].DqPoint == DPoint)
                break;
        }
    }
    raiseValueChange();
    return 0;
}

qint32 QvRecClass::Add(int ban, int njs, const QString &KmC, const QString &OldKmC)
{
    if (recOpen_ == 0 || !rec_)
        return 0;
    if (recList_.isEmpty())
        recList_ = {RecEntry()};
    ++point_;
    // Cuts the list to the entries before the new point, discarding the redo tail, so the appended
    // entry lands at index point_.
    recList_.resize(point_);
    recList_.append(RecEntry{nextDqPoint_, static_cast<qint16>(ban), static_cast<qint16>(njs), KmC, OldKmC});
    raiseValueChange();
    ++nextDqPoint_;
    return 0;
}

void QvRecClass::DropRedo()
{
    if (point_ < 0)
        point_ = 0;
    if (recList_.isEmpty())
        recList_ = {RecEntry()};
    if (point_ + 1 < recList_.size())
        recList_.resize(point_ + 1);
    point_ = qMin(point_, Count());
    raiseValueChange();
}

RecEntry *QvRecClass::current()
{
    // Index 0 is the sentinel, so a cursor at 0 gives no entry and the accessors return their
    // defaults.
    return point_ > 0 && point_ < recList_.size() ? &recList_[point_] : nullptr;
}

const RecEntry *QvRecClass::current() const
{
    return point_ > 0 && point_ < recList_.size() ? &recList_[point_] : nullptr;
}

QString QvRecClass::OldKmC() const { return current() ? current()->OldKmC : QString(); }
void QvRecClass::setOldKmC(const QString &vData)
{
    if (RecEntry *e = current())
        e->OldKmC = vData;
}
QString QvRecClass::KmC() const { return current() ? current()->KmC : QString(); }
void QvRecClass::setKmC(const QString &vData)
{
    if (RecEntry *e = current())
        e->KmC = vData;
}
qint16 QvRecClass::njs() const { return current() ? current()->njs : -1; }
void QvRecClass::setNjs(qint16 vData)
{
    if (RecEntry *e = current())
        e->njs = vData;
}
qint16 QvRecClass::ban() const { return current() ? current()->ban : 0; }
void QvRecClass::setBan(qint16 vData)
{
    if (RecEntry *e = current())
        e->ban = vData;
}

int QvRecClass::addValueChangeHandler(ValueChangeHandler handler)
{
    int id = nextHandlerId_++;
    handlers_.append({id, std::move(handler)});
    return id;
}

void QvRecClass::removeValueChangeHandler(int id)
{
    handlers_.removeIf([id](const auto &h) { return h.first == id; });
}

void QvRecClass::raiseValueChange()
{
    const auto handlers = handlers_; // a handler may remove itself
    for (const auto &h : handlers)
        h.second(point_);
}

} // namespace velmora
