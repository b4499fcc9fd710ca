/*
 * Converts between the open timetable system and the plain SystemSettings values the dialog edits,
 * and supplies the helpers behind its period list. LoadSettings turns the system's fields into
 * texts and flags and stamps them with the system's generation. SaveSettings first checks the
 * generation, the kinds and all eight limits, so a refusal there writes nothing; it then writes
 * the kinds, periods, preset, days, limits and option texts in turn and changes the week count
 * last. The option and preset helpers translate between stored texts, flag arrays and preset
 * layouts.
 */
#include "dialogs/systemsettings.h"

#include "files/valueconvert.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

// An empty stored text stands for the print options of the first program versions.
const QString kEmptyPrintOpt = QStringLiteral("100100100100");
// Positions 1, 4, 7 and 10 (the courses of each kind of table) are always printed.
constexpr int kCourseFlags[] = {0, 3, 6, 9};

// Boxes 0 to 3 are the four maxima and 4 to 7 the matching minima; box must lie in 0 to 7.
qint16 *limitField(TeaDayLimitsRec &limits, int box)
{
    qint16 *fields[] = {&limits.TeaMaxAll,  &limits.TeaMaxZk,  &limits.TeaMaxZkAm,  &limits.TeaMaxZkPm,
                        &limits.TeaMinAll,  &limits.TeaMinZk,  &limits.TeaMinZkAm,  &limits.TeaMinZkPm};
    return fields[box];
}

// Uses the same box numbering as limitField, so a box index reported by SaveSettings names both
// the text and the field.
const QString &limitText(const SystemSettings &v, int box) { return box < 4 ? v.teaMax[box] : v.teaMin[box - 4]; }

} // namespace

const QStringList &QvOptCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Qorvin前清空预设为“自动”的课"),
        QStringLiteral("使用连堂来避免课程分散(不允许出现上午一节下午一节的情况)"),
        QStringLiteral("非正课(比如早晚自习)尽量连堂"),
        QStringLiteral("Qorvin时不按科目的顺序"),
        QStringLiteral("将所有课性质的课和正课一样对待"),
        QStringLiteral("跳过同一天的课时检查(包括连堂也不检查)"),
    };
    return captions;
}

// For example, on, off, off, off, off, on gives "1|0|0|0|0|1".
QString QvOptText(const std::array<bool, kQvOptRows> &options)
{
    QStringList flags;
    for (bool on : options)
        flags << (on ? QStringLiteral("1") : QStringLiteral("0"));
    return flags.join(QLatin1Char('|'));
}

std::array<bool, kPrintOptLength> ReadPrintOpts(const QString &text)
{
    // For example, "1" is padded to thirteen characters and then has positions 0, 3, 6 and 9
    // forced on. A longer text keeps its length, but only its first thirteen characters are read.
    const QString padded = (text.isEmpty() ? kEmptyPrintOpt : text).leftJustified(kPrintOptLength, QLatin1Char('0'));
    std::array<bool, kPrintOptLength> print{};
    for (int i = 0; i < kPrintOptLength; ++i)
        print[i] = padded[i] == QLatin1Char('1');
    for (int i : kCourseFlags)
        print[i] = true;
    return print;
}

QString PrintOptText(const std::array<bool, kPrintOptLength> &print)
{
    QString text;
    for (bool on : print)
        text += on ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QStringList RelayoutPresetCopy(const QStringList &copy, int oldWeeks, int newWeeks)
{
    // The entry for week w of slot t (weekday + 7 * period) sits at w + weeks * t. For example,
    // with 2 old weeks and 3 new ones, slot 5 takes copy[10] into relaid[15], [16] and [17].
    const int oldW = std::max(oldWeeks, 1);
    const int newW = std::max(newWeeks, 1);
    QStringList relaid(newW * kPresetSlotsPerWeek);
    for (int t = 0; t < kPresetSlotsPerWeek; ++t) {
        // value() yields an empty text past the end of a short copy.
        const QString text = copy.value(oldW * t);
        for (int w = 0; w < newW; ++w)
            relaid[w + newW * t] = text;
    }
    return relaid;
}

SystemSettings LoadSettings()
{
    const TimetableSystem &s = Sys();
    SystemSettings v;
    v.generation = s.generation;
    v.kbName = s.KbName;
    v.weeks = s.ZouCount;
    v.kinds = s.KeXZNames.join(QLatin1Char(','));

    // Rows are limited by the stored count, the list's real size and the 30 rows the copy can
    // hold.
    const int periods = std::min<int>({s.KeJsCount, int(s.KeJsList.size()), kMaxPeriodsPerDay});
    for (int i = 0; i < periods; ++i) {
        const Period &p = s.KeJsList[i];
        v.periods.append({p.name, s.SXNames.value(p.sx), p.lt ? kTrueText : kFalseText, QString(), QString()});
    }

    // Keeping at least one week gives the copy room even when the stored week count is 0.
    // DefaultPreset entries beyond the copy are dropped, and missing ones stay empty.
    v.presetWeeks = std::max<int>(s.ZouCount, 1);
    v.presetCopy = QStringList(v.presetWeeks * kPresetSlotsPerWeek);
    const int copied = std::min<int>(s.DefaultPreset.size(), v.presetCopy.size());
    for (int i = 0; i < copied; ++i)
        v.presetCopy[i] = s.DefaultPreset[i];

    // A copy is taken because limitField needs a non-const record.
    TeaDayLimitsRec limits = s.TeaDayLimits;
    for (int box = 0; box < 4; ++box) {
        v.teaMax[box] = QString::number(*limitField(limits, box));
        v.teaMin[box] = QString::number(*limitField(limits, box + 4));
    }
    for (int row = 0; row < kQvOptRows; ++row)
        v.options[row] = s.QvOpt[row] == 1;
    v.print = ReadPrintOpts(s.PrintOptStr);
    return v;
}

SaveResult SaveSettings(SystemSettings &v)
{
    TimetableSystem &s = Sys();
    // Settings of a system that is no longer open must not land in the one that is.
    if (v.generation != s.generation)
        return {SaveOutcome::SystemReplaced};

    // The full-width commas are replaced before the 正课 test and the comparison with the stored
    // list. Leading blanks are trimmed only afterwards, so they make the test fail.
    v.kinds.replace(QChar(0xFF0C), QLatin1Char(','));
    if (!v.kinds.startsWith(kZhengKe)) {
        prompter().showMessage(QStringLiteral("课类型的第一种必须为正课！"));
        return {SaveOutcome::KindsRefused};
    }
    // The limits are checked before anything is written, so that a refused save changes nothing.
    std::array<qint16, 8> limits{};
    for (int box = 0; box < 8; ++box) {
        const std::optional<qint16> value = ToInt16(limitText(v, box));
        if (!value) {
            prompter().showMessage(QStringLiteral("教师一天中的课时必须填写整数（0表示不限制）！"));
            return {SaveOutcome::LimitsRefused, box};
        }
        limits[box] = *value;
    }

    v.kinds = v.kinds.trimmed();
    // The kind list is rebuilt only when the text differs.
    if (v.kinds != s.KeXZNames.join(QLatin1Char(',')))
        SetKeXZList(v.kinds);

    bool periodsRefused = false;
    // Too few rows keep the old period plan, but the rest of the save goes on and only the final
    // outcome reports it.
    if (v.periods.size() < 2) {
        prompter().showMessage(QStringLiteral("课时保存失败，至少要有二节课！"));
        periodsRefused = true;
    } else {
        // Rows past 30 are dropped. Any half other than 上午课 becomes afternoon, and only "True"
        // sets lt.
        const int n = std::min<int>(v.periods.size(), kMaxPeriodsPerDay);
        SetKeJsCount(n);
        for (int r = 0; r < n; ++r) {
            Period &p = s.KeJsList[r];
            p.name = v.periods[r].name;
            p.sx = v.periods[r].half == kMorning ? 0 : 1;
            p.lt = v.periods[r].lt == kTrueText;
        }
    }

    // The slot count follows the new period count. New NjsKeXZ entries take kind 0.
    const int slotCount = MaxNjs() + 1;
    s.DefaultPreset.resize(slotCount);
    s.NjsKeXZ.resize(slotCount, 0);
    // The copy's index formula matches slot numbers only for the system's current week count, so
    // it is laid out for that count before its entries are copied by index.
    if (v.presetWeeks != s.ZouCount) {
        v.presetCopy = RelayoutPresetCopy(v.presetCopy, v.presetWeeks, s.ZouCount);
        v.presetWeeks = s.ZouCount;
    }
    for (int i = 0; i < slotCount; ++i)
        s.DefaultPreset[i] = v.presetCopy.value(i);

    // With no school day at all the days stay as they were: a count below 1 is no week the
    // views can draw nor one that a timetable file can hold.
    int firstXq = 0;
    int xqCount = 0;
    if (SchoolDays(s.DefaultPreset, s.ZouCount, firstXq, xqCount)) {
        s.FirstXq = static_cast<qint16>(firstXq);
        s.XqCount = static_cast<qint16>(xqCount);
    }

    for (int box = 0; box < 8; ++box)
        *limitField(s.TeaDayLimits, box) = limits[box];

    for (int row = 0; row < kQvOptRows; ++row)
        s.QvOpt[row] = v.options[row] ? 1 : 0;
    s.QvOptStr = QvOptText(v.options);
    s.PrintOptStr = PrintOptText(v.print);
    s.KbName = v.kbName.trimmed();

    // A week count outside 1 to 4 leaves the count as it is.
    if (v.weeks >= 1 && v.weeks <= 4 && v.weeks != s.ZouCount)
        SetZouCount(v.weeks);
    if (v.presetWeeks != s.ZouCount) {
        v.presetCopy = RelayoutPresetCopy(v.presetCopy, v.presetWeeks, s.ZouCount);
        v.presetWeeks = s.ZouCount;
    }

    // This also runs when the period plan was refused.
    ApplyAllPresets(1);
    return {periodsRefused ? SaveOutcome::PeriodsRefused : SaveOutcome::Saved};
}

bool AddPeriodRow(QList<PeriodRow> &rows)
{
    const int c = rows.size();
    if (c >= kMaxPeriodsPerDay)
        return false;
    // The new row is named after its position, for example 第4节 after three rows. It inherits the
    // previous row's half, tag and start so that the list continues; the end stays empty.
    PeriodRow row{QStringLiteral("第%1节").arg(c + 1), kMorning, kTrueText, QString(), QString()};
    if (c > 0) {
        row.half = rows[c - 1].half;
        row.lt = rows[c - 1].lt;
        row.start = rows[c - 1].start;
    }
    rows.append(row);
    return true;
}

QString PeriodRowJsStr(const QList<PeriodRow> &rows, int idx)
{
    const PeriodRow &row = rows[idx - 1];
    // For example, idx 2 gives "2|第2节|True|上午课||"; the index comes first, and the tag before the
    // half.
    return QStringList{QString::number(idx), row.name, row.lt, row.half, row.start, row.end}.join(QLatin1Char('|'));
}

void ApplyPeriodJsStr(QList<PeriodRow> &rows, int idx, const QString &JsStr)
{
    QStringList fields = JsStr.split(QLatin1Char('|'));
    // The text is padded to six fields so that a short one leaves the missing columns empty; field
    // 0, the index, is not read.
    while (fields.size() < 6)
        fields.append(QString());
    PeriodRow &row = rows[idx - 1];
    row.name = fields[1];
    row.lt = fields[2];
    row.half = fields[3];
    row.start = fields[4];
    row.end = fields[5];
    // Morning periods come first.
    if (fields[3] == kAfternoon) {
        // For example, with five rows, setting row 3 to 下午课 makes rows 4 and 5 afternoon as well,
        // and setting it to morning makes rows 1 and 2 morning.
        for (int r = idx; r < rows.size(); ++r)
            rows[r].half = kAfternoon;
    } else {
        for (int r = 0; r < idx - 1; ++r)
            rows[r].half = kMorning;
    }
}

} // namespace velmora
