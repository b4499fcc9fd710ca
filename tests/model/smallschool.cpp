/*
 * Builds the small school through the entity routines, so its records carry whatever those
 * routines set. It then wipes the recorded tree calls, so each test sees only the calls it makes
 * itself. Place writes a single cell through SetKb, on top of a school built this way.
 */
#include "smallschool.h"

#include "model/cellwrites.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

namespace velmora::test {

void BuildSmallSchool()
{
    ReSetSystem();
    TimetableSystem &s = Sys();
    // Two periods over two weeks give 2 * 7 * 2 = 28 slots, MaxNjs 27. These counts must be set
    // before MaxNjs sizes the preset and lesson-kind lists below.
    s.KeJsCount = 2;
    s.ZouCount = 2;
    s.KeXZNames = {kZhengKe, QStringLiteral("早自习")};
    s.KeJsList = {Period(), Period()};
    // Different tags: two lessons of a subject one above the other never form a double period.
    s.KeJsList[0].lt = false;
    s.KeJsList[1].lt = true;
    s.DefaultPreset = QStringList(MaxNjs() + 1);
    s.NjsKeXZ = QList<qint16>(MaxNjs() + 1, 0);
    // Weekday 0 is Sunday and 6 is Saturday, so days 1 to 5 get 自动 and the weekend slots stay
    // empty.
    for (int njs = 0; njs <= MaxNjs(); ++njs)
        if (NjsToXq(njs) >= 1 && NjsToXq(njs) <= 5)
            s.DefaultPreset[njs] = kAuto;

    for (const char *name : {"Odrin", "Wemba", "Fesko"})
        AddTea(QString::fromUtf8(name), QString());
    const QString grade = QStringLiteral("一年级");
    AddLj(grade);
    for (const char *name : {"一班", "二班", "三班"})
        AddBan(grade, QString::fromUtf8(name));
    AddGp(QStringLiteral("语文"), QString(), 0, true);
    AddGp(QStringLiteral("数学"), QString(), 0, true);
    for (int ban = 0; ban < 3; ++ban) {
        AddBanKm(ban, QStringLiteral("语文"), QString());
        AddBanKm(ban, QStringLiteral("数学"), QString());
        // Teachers are assigned by subject name, after both rows of the class exist.
        SetBanKmTea(ban, QStringLiteral("Odrin"), QStringLiteral("语文"));
        SetBanKmTea(ban, QStringLiteral("Wemba"), QStringLiteral("数学"));
    }
    // The routines above record tree calls (AddTea does so, for example); clearing them here
    // leaves each test comparing only its own.
    services().treeCalls.clear();
}

void Place(int ban, const QString &km, int njs) { SetKb(ban, njs, Row(ban, km), false, true); }

} // namespace velmora::test
