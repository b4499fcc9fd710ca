#pragma once

#include "model/shape.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the system settings dialog edits, as plain values: the dialog fills its controls from
// LoadSettings, keeps the user's edits here, and commits them with SaveSettings. Both run without a
// window.

namespace velmora {

inline constexpr int kMaxPeriodsPerDay = 30;               // the dialog's preset copy holds 30 periods
inline constexpr int kPresetSlotsPerWeek = 7 * kMaxPeriodsPerDay;
inline constexpr int kQvOptRows = 6;
inline constexpr int kPrintOptLength = 13;

inline const QString kMorning = QStringLiteral("上午课");
inline const QString kAfternoon = QStringLiteral("下午课");
inline const QString kTrueText = QStringLiteral("True");
inline const QString kFalseText = QStringLiteral("False");

// One row of the period list, as its columns show it.
struct PeriodRow {
    QString name;  // 名称
    QString half;  // 时间: "上午课" or "下午课"
    QString lt;    // 连堂标志: "True" or "False"
    QString start; // 上课时间, never loaded nor saved
    QString end;   // 下课时间, never loaded nor saved

    bool operator==(const PeriodRow &) const = default;
};

struct SystemSettings {
    QString kbName;              // 课表名字
    int weeks = 1;               // 几周一个循环Qorvin, 1 to 4
    QString kinds;               // 课的类型, joined by ","
    QList<PeriodRow> periods;    // 课时安排
    // The school preset being edited, laid out as the slots of a cycle of presetWeeks weeks with 30
    // periods a day: week + presetWeeks * (weekday + 7 * period). Adding or removing periods moves
    // no entry.
    QStringList presetCopy;
    int presetWeeks = 1;
    std::array<QString, 4> teaMax;  // 上课节数, 正课节数, 上午的正课节数, 下午的正课节数
    std::array<QString, 4> teaMin;  // their minimums (not shown)
    std::array<bool, kQvOptRows> options{};
    std::array<bool, kPrintOptLength> print{}; // print option positions 1 to 13
    // The timetable system these settings were taken from (TimetableSystem::generation).
    quint32 generation = 0;
};

// How a save ended. Only Saved and PeriodsRefused changed the timetable system.
enum class SaveOutcome {
    Saved,
    KindsRefused,   // 课的类型 does not begin with 正课: nothing saved
    LimitsRefused,  // a teacher limit is not a number: nothing saved
    PeriodsRefused, // fewer than two periods: the period plan kept, everything else saved
    SystemReplaced, // another timetable system was opened meanwhile: nothing saved
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    int limitBox = -1; // LimitsRefused: 0 to 3 the shown boxes, 4 to 7 the hidden ones
};

// The captions of the scheduling options, by row.
const QStringList &QvOptCaptions();

SystemSettings LoadSettings();

// Commits the settings to the timetable system, showing its messages and asking its question
// through the prompter. The kinds text gets its full-width commas replaced and its blanks trimmed,
// as the dialog's box then shows it; after a change of the week count the preset copy is laid
// out for the new cycle, so that a later save from the same values stays right.
SaveResult SaveSettings(SystemSettings &settings);

// The stored text of the scheduling options: "1" or "0" per row, joined by "|".
QString QvOptText(const std::array<bool, kQvOptRows> &options);
// The print flags of a stored text (empty: "100100100100"; short: padded with "0"), and back.
std::array<bool, kPrintOptLength> ReadPrintOpts(const QString &text);
QString PrintOptText(const std::array<bool, kPrintOptLength> &print);

// A preset copy laid out for another number of weeks: every week of a slot takes the slot's
// week-0 entry, as a change of the week count does to the school preset.
QStringList RelayoutPresetCopy(const QStringList &copy, int oldWeeks, int newWeeks);

// The period list's commands. AddPeriodRow appends a row as 增加 does and refuses (false) a 31st.
bool AddPeriodRow(QList<PeriodRow> &rows);
// The text handed to the one-period dialog for row idx (1-based), and the dialog's result written
// back into that row, with the half-days of the other rows kept in order: morning rows first.
QString PeriodRowJsStr(const QList<PeriodRow> &rows, int idx);
void ApplyPeriodJsStr(QList<PeriodRow> &rows, int idx, const QString &JsStr);

} // namespace velmora
