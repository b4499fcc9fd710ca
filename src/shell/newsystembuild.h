#pragma once

#include "shell/newsystemdata.h"

#include <QString>

#include <functional>

// 完成 of the new-timetable wizard: the whole timetable system replaced by one built from the
// wizard's working data, saved to the chosen location and shown in the main window's tree.

namespace velmora {

// The week count of the weeks box: a whole number from 1 to 4, 1 for anything else.
qint16 WizardZouCount(const QString &weeksText);

// Replaces the timetable system by the new one (the move log emptied, CurFile the location). Every
// class's timetable is empty and free for scheduling where the plan has school.
void BuildNewSystem(const NewSystemData &data, const QString &weeksText, const QString &location);

// What became of 完成.
enum class NewSystemOutcome {
    Stayed,   // nothing changed: the wizard stays on its last page
    Saved,    // the new system replaced the old one and is saved at the location
    NotSaved, // the new system replaced the old one, but its file could not be written
};

// The message for a location left empty (or blanks only) on the last page.
inline const QString kNoLocation = QStringLiteral("请输入课表文件的保存位置！");

// 完成: refuses an empty location, asks before replacing an existing file at the location (No:
// nothing changed, the wizard stays); builds the new system, refuses it when its texts could not be
// written in both formats (SystemTextsRefusal: the old system stays, the wizard too), saves it
// through the save dispatch (a failure is reported, the new system stays in memory) and rebuilds the
// main window's tree.
// beforeSave runs once the system is built, before the save (the wizard closes there).
NewSystemOutcome FinishNewSystem(const NewSystemData &data, const QString &weeksText, const QString &location,
                                 const std::function<void()> &beforeSave = {});

} // namespace velmora
