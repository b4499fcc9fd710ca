#pragma once

#include "model/records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace velmora {

class QvRecClass;

// Texts that the data stores and compares everywhere.
inline const QString kAuto = QStringLiteral("自动");   // preset: free for scheduling
inline const QString kZhengKe = QStringLiteral("正课"); // lesson kind 0
inline constexpr int kLimitTableSize = 41;            // limit tables and option rows, index 0 to 40
// The print options given when none are stored: one flag for each of the 13 print options (a
// 12-character text would leave the last option undefined).
inline const QString kDefaultPrintOptStr = QStringLiteral("1001001001000");

using LimitTable = std::array<qint16, kLimitTableSize>;

// A teacher's daily limits; a value <= 0 means no limit. Only the maxima are checked.
struct TeaDayLimitsRec {
    qint16 TeaMaxAll = 0;
    qint16 TeaMinAll = 0;
    qint16 TeaMaxZk = 0;
    qint16 TeaMinZk = 0;
    qint16 TeaMaxZkAm = 0;
    qint16 TeaMinZkAm = 0;
    qint16 TeaMaxZkPm = 0;
    qint16 TeaMinZkPm = 0;
};

// Every list and setting of the timetable system. A copy shares its lists and texts with the
// original until one of them changes them.
struct SystemData {
    QList<Class> BanList;
    QList<Teacher> TeaList;
    QList<Room> ClassRomList;
    QList<SubjectGroup> GpList;
    QList<MergedLesson> HbList;
    QList<Period> KeJsList;
    QList<Grade> LjList;

    QStringList XqNames = QStringList(7); // weekday names, 0 = Sunday
    QStringList SXNames;
    QStringList KmKindNames;
    QStringList KeXZNames;
    QStringList DefaultPreset; // per njs
    QList<qint16> NjsKeXZ;     // per njs
    bool KbSimple = false;
    qint16 KeJsCount = 0;      // P
    qint16 ZouCount = 0;       // W
    qint16 XqCount = 0;
    qint16 FirstXq = 0;
    TeaDayLimitsRec TeaDayLimits;
    QString QvOptStr;
    LimitTable QvOpt{};
    QString PrintOptStr;
    LimitTable KsDay{};
    LimitTable KsAM{};
    LimitTable KsPM{};
    LimitTable KsLt{};
    LimitTable KsGap{};
    bool KsAllKinds = false;
    QString SchoolName;
    qint16 SchoolID = 0;
    QString KbName;
    QString CheckMsg;
    qint16 CurNjs = 0;
    // The class whose settings the class dialog copied last; -1 when none (also after any class was
    // deleted, since the index would then name another class).
    qint16 BanClip = -1;
    QString CurFile;
    // Counts the times the whole system was replaced (a reset, a file opened). A window that keeps
    // settings of its own compares it before writing them back, so that settings taken from one
    // system never land in another.
    quint32 generation = 0;
};

// The whole timetable system: every list and setting, and the move log. There is one, reached
// through Sys().
struct TimetableSystem : SystemData {
    TimetableSystem();
    ~TimetableSystem();
    TimetableSystem(TimetableSystem &&) noexcept;
    TimetableSystem &operator=(TimetableSystem &&) noexcept;

    // The move log; created by the first reset (or the first RecLog() call) and kept after.
    std::unique_ptr<QvRecClass> recLog;
};

// The one timetable system of the process.
TimetableSystem &Sys();
// The move log of the process, created on first use.
QvRecClass &RecLog();

// For a reader that fills the system in place, on top of what it holds: the lists and settings as
// they stood when this object was made are put back when it ends, unless keep() was called. A read
// that stops half-way (out of memory) thus leaves the system it found, never a mixture of two. The
// lists are shared, not copied, until the reader changes them. The move log is not touched.
class SystemRollback {
public:
    SystemRollback();
    ~SystemRollback();
    SystemRollback(const SystemRollback &) = delete;
    SystemRollback &operator=(const SystemRollback &) = delete;

    // The system read stays, as another system than the one before (generation).
    void keep();

private:
    SystemData before_;
    bool kept_ = false;
};

// For a routine that builds a new system in place of the current one through a reset, which gives
// the move log a fresh start (an import, the new-timetable wizard): the log is held aside meanwhile,
// the reset making one of its own, and comes back when this object ends, still the object that the
// windows listen to: emptied when the new system stays (keep()), as it was otherwise.
class MoveLogAside {
public:
    MoveLogAside();
    ~MoveLogAside();
    MoveLogAside(const MoveLogAside &) = delete;
    MoveLogAside &operator=(const MoveLogAside &) = delete;

    void keep() { kept_ = true; }

private:
    std::unique_ptr<QvRecClass> log_;
    bool kept_ = false;
};

// Puts the process back to its first state (all settings zero, lists empty, a new move log).
// For tests, which start every case from a known state.
void ResetProcessState();

// An empty system: one blank record in every list, no slots.
void ReSetSystem();
// The built-in sample system; runs directly after ReSetSystem.
void CreateDefaultSystem();
// Forgets every teacher's and class subject's group membership.
void ReSetTeaGp();

} // namespace velmora
