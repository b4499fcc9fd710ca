/*
 * Holds the one process-wide TimetableSystem and its lazily made record log, plus two scope
 * guards: SystemRollback snapshots the system and puts its SystemData part back on destruction
 * unless keep() was called, and MoveLogAside takes the record log out of the system while it
 * lives. ReSetSystem builds an empty system of blank records with no periods. CreateDefaultSystem
 * then fills a sample school into it, resizing the merged-lesson record the reset left.
 */
#include "model/timetablesystem.h"

#include "model/reclog.h"
#include "model/entities.h"
#include "model/shape.h"
#include "model/slots.h"

namespace velmora {

// Defaulted here, where reclog.h is included, so the unique_ptr owning the record log is moved and
// destroyed with QvRecClass complete.
TimetableSystem::TimetableSystem() = default;
TimetableSystem::~TimetableSystem() = default;
TimetableSystem::TimetableSystem(TimetableSystem &&) noexcept = default;
TimetableSystem &TimetableSystem::operator=(TimetableSystem &&) noexcept = default;

namespace {

TimetableSystem &instance()
{
    // Built on the first call to Sys() or RecLog().
    static TimetableSystem system;
    return system;
}

} // namespace

TimetableSystem &Sys() { return instance(); }

QvRecClass &RecLog()
{
    TimetableSystem &s = instance();
    // Made on demand, since a freshly constructed system and MoveLogAside leave the pointer null.
    if (!s.recLog)
        s.recLog = std::make_unique<QvRecClass>();
    return *s.recLog;
}

void ResetProcessState() { instance() = TimetableSystem(); }

SystemRollback::SystemRollback() : before_(Sys()) {}

SystemRollback::~SystemRollback()
{
    // Only the SystemData base is assigned back; members TimetableSystem adds beyond it keep their
    // present values.
    if (!kept_)
        static_cast<SystemData &>(Sys()) = std::move(before_);
}

void SystemRollback::keep()
{
    kept_ = true;
    ++Sys().generation;
}

MoveLogAside::MoveLogAside() : log_(std::move(Sys().recLog)) {}

MoveLogAside::~MoveLogAside()
{
    TimetableSystem &s = Sys();
    // Kept with nothing taken: the system's current log stays. Otherwise the taken log replaces
    // whatever log is there now, and when kept it is emptied with recording switched on.
    if (kept_ && !log_)
        return;
    s.recLog = std::move(log_);
    if (kept_) {
        s.recLog->Clear();
        s.recLog->setREC(true);
    }
}

void ReSetSystem()
{
    TimetableSystem &s = Sys();
    // XqNames is indexed by weekday, with 0 for Sunday and 1 to 6 for Monday to Saturday.
    for (int i = 1; i <= 6; ++i)
        s.XqNames[i] = QStringList{QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
                                   QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六")}[i - 1];
    s.XqNames[0] = QStringLiteral("星期日");
    s.SXNames = {QStringLiteral("上午课"), QStringLiteral("下午课")};
    s.KmKindNames = {QStringLiteral("待定"), QStringLiteral("主科"), QStringLiteral("副科")};

    // Each list starts with one blank record, so index 0 exists in every list.
    Class blankClass;
    blankClass.km = {ClassSubject()};
    s.BanList = {blankClass};
    s.LjList = {Grade()};
    s.TeaList = {Teacher()};
    s.ClassRomList = {Room()};
    s.GpList = {SubjectGroup()};
    MergedLesson blankMerged;
    blankMerged.teas = QStringList{QString()};
    blankMerged.bans = QStringList{QString()};
    blankMerged.kb = {0};
    s.HbList = {blankMerged};
    s.KeJsList = {Period()};

    s.KbSimple = true;
    s.XqCount = 5;
    // KeJsCount 0 makes MaxNjs() -1, so the grid has no slots.
    s.KeJsCount = 0;
    s.ZouCount = 1;
    s.FirstXq = 1;
    ++s.generation;

    QvRecClass &log = RecLog();
    log.Clear();
    log.setREC(true);
    s.BanClip = -1;

    WriteTreeview1();
}

void CreateDefaultSystem()
{
    TimetableSystem &s = Sys();
    s.XqCount = 5;
    s.KbSimple = false;
    s.KeJsCount = 7;
    s.ZouCount = 2;
    s.FirstXq = 1;
    s.KeXZNames = {kZhengKe, QStringLiteral("早自习"), QStringLiteral("晚自习")};

    for (int i = 1; i <= s.KeJsCount; ++i)
        AddKeJs(QStringLiteral("第%1节").arg(i), true, 0, 0);
    struct PlanRow {
        const char *name;
        qint16 keXZ;
        qint16 sx;
        bool lt;
    };
    static const PlanRow plan[] = {
        {"早自习", 1, 0, false}, {"第一节", 0, 0, true}, {"第二节", 0, 0, true}, {"第三节", 0, 0, true},
        {"第一节", 0, 1, false}, {"第二节", 0, 1, false}, {"晚自习", 2, 1, true},
    };
    for (int js = 0; js < 7; ++js) {
        Period &p = s.KeJsList[js];
        p.name = QString::fromUtf8(plan[js].name);
        p.keXZ = plan[js].keXZ;
        p.sx = plan[js].sx;
        p.lt = plan[js].lt;
    }

    // Here 7 periods × 7 days × 2 weeks = 98 slots; only the 5 school days from Monday get kAuto,
    // 70 slots, e.g. js 0, xq 1, zou 1 is slot 1 + 2 × (1 + 0) = 3.
    const int slotCount = MaxNjs() + 1;
    s.DefaultPreset = QStringList(slotCount);
    s.NjsKeXZ = QList<qint16>(slotCount, 0);
    const int W = s.ZouCount;
    for (int js = 0; js < s.KeJsCount; ++js)
        for (int xq = s.FirstXq; xq <= s.FirstXq + s.XqCount - 1 && xq < 7; ++xq)
            for (int zou = 0; zou < W; ++zou)
                s.DefaultPreset[zou + W * (xq + 7 * js)] = kAuto;
    // Each slot takes the lesson kind of its period; the merged-lesson lists below are sized to
    // one week, 7 × 7 = 49 entries, not to the 98 slots.
    for (int njs = 0; njs < slotCount; ++njs)
        s.NjsKeXZ[njs] = s.KeJsList[NjsToJs(njs)].keXZ;
    // Every merged lesson's slot list follows the week grid, the reset's blank record included.
    for (MergedLesson &m : s.HbList)
        m.kb.resize(s.KeJsCount * 7, 0);

    AddClassRom(QStringLiteral("微机室"), QStringLiteral("wjs"));
    AddTea(QStringLiteral("Odrin"), QStringLiteral("odr"));
    AddTea(QStringLiteral("Wemba"), QStringLiteral("wmb"));
    AddTea(QStringLiteral("Fesko"), QStringLiteral("fsk"));
    AddTea(QStringLiteral("Yunda"), QStringLiteral("ynd"));
    const QString grade = QStringLiteral("一年级");
    AddLj(grade);
    AddBan(grade, QStringLiteral("一班"));
    AddBan(grade, QStringLiteral("二班"));
    const QString chinese = QStringLiteral("语文"), maths = QStringLiteral("数学"),
                  music = QStringLiteral("音乐"), computing = QStringLiteral("电脑");
    AddGp(chinese, QStringLiteral("yw"), 0, true);
    AddGp(maths, QStringLiteral("xx"), 0, true);
    AddGp(music, QStringLiteral("yy"), 0, true);
    AddGp(computing, QStringLiteral("ms"), 0, true);

    for (int ban = 0; ban <= 1; ++ban) {
        AddBanKm(ban, chinese, QString());
        AddBanKm(ban, maths, QString());
        AddBanKm(ban, music, QString());
        AddBanKm(ban, computing, QStringLiteral("微机室"));
        SetBanKmTea(ban, QStringLiteral("Odrin"), chinese);
        SetBanKmTea(ban, QStringLiteral("Wemba"), maths);
        SetBanKmTea(ban, QStringLiteral("Fesko"), music);
        SetBanKmTea(ban, QStringLiteral("Yunda"), computing);
        const qint16 hours[] = {6, 6, 5, 4};
        const QString names[] = {chinese, maths, music, computing};
        // Kind 0 is kZhengKe here, so each class gets 6, 6, 5 and 4 hours of it for the four
        // subjects.
        for (int i = 0; i < 4; ++i)
            s.BanList[ban].km[GetBanKmIndex(ban, names[i])].kinds[0].hours = hours[i];
    }
    // The grade was added to a tree that already held the three roots; the tree shows the sample in
    // the same order as after any rebuild.
    WriteTreeview1();
}

// Clears the group lists of every teacher and every class subject row; nothing else changes.
void ReSetTeaGp()
{
    TimetableSystem &s = Sys();
    for (Teacher &t : s.TeaList)
        t.gps.clear();
    for (Class &c : s.BanList)
        for (ClassSubject &row : c.km)
            row.gps.clear();
}

} // namespace velmora
