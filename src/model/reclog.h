#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace velmora {

// One recorded change of a timetable cell.
struct RecEntry {
    qint32 DqPoint = -1; // number within its operation: 0 for the first entry, -1 in the sentinel
    qint16 ban = 0;
    qint16 njs = -1;
    QString KmC;         // course written ("" when emptied)
    QString OldKmC;      // course held before
};

// The move log: every recorded cell write, grouped into operations, with undo and redo.
class QvRecClass {
public:
    using ValueChangeHandler = std::function<void(int Value)>;

    // Reading gives the number of the entry in effect (-1 when none); writing sets the number the
    // next entry receives (0 starts a new operation).
    qint32 DqPoint() const;
    void setDqPoint(qint32 vData);
    bool IsAuto() const { return false; }

    void OpenRec();
    void CloseRec();
    void Clear();
    qint32 Count() const;
    QString ReadRecTxt(int DPoint) const;
    qint32 MovePre(int DPoint);
    qint32 MoveNext(int DPoint);
    qint32 Add(int ban, int njs, const QString &KmC, const QString &OldKmC);
    // Discards the entries after POINT (the redo tail) and raises ValueChange; a change that was
    // taken back without undo leaves no entry to redo.
    void DropRedo();

    qint32 POINT() const { return point_; }
    void setPOINT(qint32 vData) { point_ = vData; }
    QString OldKmC() const;
    void setOldKmC(const QString &vData);
    QString KmC() const;
    void setKmC(const QString &vData);
    qint16 njs() const;
    void setNjs(qint16 vData);
    qint16 ban() const;
    void setBan(qint16 vData);
    bool REC() const { return rec_; }
    void setREC(bool vData) { rec_ = vData; }

    bool isOpen() const { return recOpen_ != 0; }
    const QList<RecEntry> &entries() const { return recList_; }

    // The ValueChange event; the handler runs synchronously inside the raising member.
    // Returns an id for removeValueChangeHandler.
    int addValueChangeHandler(ValueChangeHandler handler);
    void removeValueChangeHandler(int id);

private:
    void empty();
    void raiseValueChange();
    RecEntry *current();
    const RecEntry *current() const;

    qint32 point_ = 0;
    qint32 nextDqPoint_ = 0;
    bool rec_ = false;
    QList<RecEntry> recList_;
    qint16 recOpen_ = 0;
    QList<std::pair<int, ValueChangeHandler>> handlers_;
    int nextHandlerId_ = 1;
};

} // namespace velmora
