#pragma once

class QWidget;

// The one teacher, subject / group, room and grade dialog of the program. Each is shown modeless
// from the main window's menus, toolbar and tree, and modal from a grid or a picker; it keeps the
// entity it showed last for an opening that names none (index below 0).
//
// A request while the dialog is open first saves the shown values into the entity they were
// loaded from, as stepping to another entity does, and then shows the requested one; a modal
// request closes the modeless showing first. A modal showing returns when the dialog has closed.
// Shown values that another timetable has replaced since are not saved: the request says so and
// shows the requested entity of the timetable open now. Shown values that must be mended first
// keep the dialog as it is, brought to the front.

namespace velmora {

class SetClassRom;
class SetGroup;
class SetLj;
class SetTea;

inline constexpr int kShowLast = -1;

SetTea *ShowSetTea(QWidget *owner, int tea, bool modal);
SetGroup *ShowSetGroup(QWidget *owner, int gp, bool modal);
SetClassRom *ShowSetClassRom(QWidget *owner, int crom, bool modal);
SetLj *ShowSetLj(QWidget *owner, int lj, bool modal);

} // namespace velmora
