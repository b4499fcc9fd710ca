/*
 * Keeps one lazily created instance of each property dialog and sends every request through one
 * template. The template saves an open showing, reparents the dialog, sets its index and then
 * shows it modal or modeless. The QPointer globals turn null once a dialog is destroyed, so the
 * next request builds a new one.
 */
#include "dialogs/propertydialogs.h"

#include "dialogs/setclassrom.h"
#include "dialogs/setgroup.h"
#include "dialogs/setlj.h"
#include "dialogs/settea.h"
#include "platform/services.h"

#include <QPointer>

namespace velmora {

namespace {

template <typename Dialog>
Dialog *show(QPointer<Dialog> &instance, QWidget *owner, int shown, bool modal)
{
    if (instance && instance->isVisible()) {
        // Edits loaded from a timetable that another one has replaced since are dropped, with a
        // word; a box that must be mended first keeps the dialog as it is.
        if (instance->systemReplaced()) {
            prompter().showMessage(kSystemReplaced);
        } else if (!instance->save()) {
            instance->raise();
            instance->activateWindow();
            return instance;
        } else {
            treeHost().followModel();
        }
        // A modal request, or one from another owner, hides the modeless showing so the dialog can
        // be reparented or run through exec.
        if (modal || (owner && instance->parentWidget() != owner))
            instance->hide();
    }
    if (!instance)
        instance = new Dialog(owner);
    Dialog *d = instance;
    // Passing the window flags keeps the dialog a window, since setParent alone resets them. A
    // visible dialog is never reparented.
    if (owner && d->parentWidget() != owner && !d->isVisible())
        d->setParent(owner, d->windowFlags());
    if (shown >= 0)
        d->index() = shown;

    if (modal) {
        // PropertyForm::exec loads the entity itself before entering the event loop, so no load
        // call is needed on this path.
        d->exec();
        return d;
    }
    d->load();
    // Only a dialog that is not yet visible is centred on its owner; one already open keeps its
    // place.
    if (!d->isVisible() && owner)
        d->move(owner->frameGeometry().center() - d->rect().center());
    d->show();
    d->raise();
    d->activateWindow();
    return d;
}

QPointer<SetTea> teaDialog;
QPointer<SetGroup> groupDialog;
QPointer<SetClassRom> roomDialog;
QPointer<SetLj> gradeDialog;

} // namespace

SetTea *ShowSetTea(QWidget *owner, int tea, bool modal) { return show(teaDialog, owner, tea, modal); }

SetGroup *ShowSetGroup(QWidget *owner, int gp, bool modal) { return show(groupDialog, owner, gp, modal); }

SetClassRom *ShowSetClassRom(QWidget *owner, int crom, bool modal) { return show(roomDialog, owner, crom, modal); }

SetLj *ShowSetLj(QWidget *owner, int lj, bool modal) { return show(gradeDialog, owner, lj, modal); }

} // namespace velmora
