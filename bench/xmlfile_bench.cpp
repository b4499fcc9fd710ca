#include "files/xmlfile.h"

#include "model/timetablesystem.h"
#include "platform/random.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// A whole school built straight into the model: classes spread over grades of ten, every class
// with eight subjects taught by teachers drawn at random, and a lesson in every school-day slot.
void generateSchool(int classes, int teachers, int periods, int weeks, std::uint64_t seed)
{
    SeedRandom(seed);
    ResetProcessState();
    TimetableSystem &s = Sys();
    s.SchoolName = QStringLiteral("测试学校");
    s.KbName = QStringLiteral("2006-2007学年度第一学期");
    s.KeXZNames = {kZhengKe, QStringLiteral("早自习"), QStringLiteral("晚自习")};
    s.SXNames = {QStringLiteral("上午课"), QStringLiteral("下午课")};
    s.KmKindNames = {QStringLiteral("待定"), QStringLiteral("主科"), QStringLiteral("副科")};
    s.KeJsCount = qint16(periods);
    s.ZouCount = qint16(weeks);
    s.XqCount = 5;
    s.FirstXq = 1;
    s.QvOptStr = QStringLiteral("1|1|0|1|0|1");
    s.PrintOptStr = kDefaultPrintOptStr;
    const int slotCount = periods * 7 * weeks;

    for (int js = 0; js < periods; ++js)
        s.KeJsList << Period{QStringLiteral("第%1节").arg(js + 1), true, 0, qint16(js < periods / 2 ? 0 : 1), 0, 0};
    s.DefaultPreset = QStringList(slotCount);
    s.NjsKeXZ = QList<qint16>(slotCount, 0);
    auto schoolDay = [&](int njs) {
        const int xq = (njs / weeks) % 7;
        return xq >= s.FirstXq && xq < s.FirstXq + s.XqCount;
    };
    for (int njs = 0; njs < slotCount; ++njs)
        if (schoolDay(njs))
            s.DefaultPreset[njs] = kAuto;

    const QStringList subjects = {QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语"),
                                  QStringLiteral("物理"), QStringLiteral("化学"), QStringLiteral("生物"),
                                  QStringLiteral("历史"), QStringLiteral("体育")};
    for (const QString &km : subjects)
        s.GpList << SubjectGroup{km, QString(), QString(), 0, true, QString(), QString()};
    s.ClassRomList = {Room{QStringLiteral("微机室"), QStringLiteral("wjs"), QString(), 0}};
    s.HbList = {MergedLesson{{QString()}, {QString()}, QString(), 0, QList<qint16>(periods * 7, 0)}};

    for (int t = 0; t < teachers; ++t)
        s.TeaList << Teacher{QStringLiteral("教师%1").arg(t), QStringLiteral("js%1").arg(t), qint16(1 + t % 2),
                             QList<qint16>(slotCount, -1), QList<qint16>(slotCount, 0), QString(), QString(), false};

    for (int c = 0; c < classes; ++c) {
        const QString grade = QStringLiteral("%1年级").arg(c / 10 + 1);
        if (c % 10 == 0)
            s.LjList << Grade{grade, QStringLiteral("%1.").arg(c / 10 + 1)};
        Class cls;
        cls.name = QStringLiteral("%1班").arg(c % 10 + 1);
        cls.lj = grade;
        cls.shortName = QString::number(c % 10 + 1);
        cls.ljShort = QStringLiteral("%1.").arg(c / 10 + 1);
        QStringList teacherOf;
        for (const QString &km : subjects) {
            const QString tea = s.TeaList[RndInt(teachers)].name;
            teacherOf << tea;
            cls.km << ClassSubject{km, tea, QString(), QString(), {{qint16(4 * weeks), 0, 0, {}, {}}, {}, {}}, {}, {}};
        }
        cls.kb.resize(slotCount);
        for (int njs = 0; njs < slotCount; ++njs) {
            Cell &cell = cls.kb[njs];
            cell.preset = s.DefaultPreset[njs];
            cell.ban = qint16(c);
            if (!schoolDay(njs))
                continue;
            const int row = RndInt(int(subjects.size()));
            cell.km = subjects[row];
            cell.tea = teacherOf[row];
            s.TeaList[cell.tea.mid(2).toInt()].kb[njs] = qint16(c);
        }
        s.BanList << cls;
    }
}

void generateBenchSchool() { generateSchool(100, 200, 8, 2, 20061); }

void BM_SaveXml(benchmark::State &state)
{
    generateBenchSchool();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("school.xml"));
    for (auto _ : state)
        benchmark::DoNotOptimize(CloseXML(name));
    state.SetLabel("100 classes, 200 teachers, 8 periods, 2 weeks");
}
BENCHMARK(BM_SaveXml)->Unit(benchmark::kMillisecond);

void BM_OpenXml(benchmark::State &state)
{
    generateBenchSchool();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("school.xml"));
    CloseXML(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenXML(name));
    state.SetLabel("100 classes, 200 teachers, 8 periods, 2 weeks");
}
BENCHMARK(BM_OpenXml)->Unit(benchmark::kMillisecond);

} // namespace
