/*
 * Runs the lesson picker for one cell of a teacher's timetable, on top of CellPicker. fill
 * collects each class row whose tea equals the teacher's name into the parallel lists itemBan_ and
 * itemKm_, and it uses the index n in those lists as the item key. hover, choose, editing and
 * deleting all turn n back into a class and row through the two lists. ban and km carry the cell's
 * lesson in and the chosen lesson out.
 */
#include "pickers/selectkm3.h"

#include "engine/checkke.h"
#include "model/entities.h"
#include "model/kmsetstr.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/setkm.h"

#include <QLabel>
#include <QListWidget>

namespace velmora {

namespace {

QString lessonText(int cls, int row)
{
    const Class &c = Sys().BanList[cls];
    return c.lj + c.name + QLatin1Char(' ') + c.km[row].name;
}

bool validRow(int cls, int row)
{
    const TimetableSystem &s = Sys();
    return cls >= 0 && cls < s.BanList.size() && row >= 0 && row < s.BanList[cls].km.size();
}

} // namespace

SelectKM3::SelectKM3(QWidget *parent) : CellPicker(4785, 3825, 0, 360, parent) {}

void SelectKM3::fill()
{
    const TimetableSystem &s = Sys();
    startList();
    itemBan_.clear();
    itemKm_.clear();
    // A teacher out of range, or one with an empty name, yields no lessons, so rows with a blank
    // tea never match.
    const QString teacher = tea >= 0 && tea < s.TeaList.size() ? s.TeaList[tea].name : QString();
    if (!teacher.isEmpty()) {
        for (int c = 0; c < s.BanList.size(); ++c) {
            const QList<ClassSubject> &rows = s.BanList[c].km;
            for (int r = 0; r < rows.size(); ++r) {
                // Rows without a subject name are left out even when they name the teacher.
                if (rows[r].tea == teacher && !rows[r].name.isEmpty()) {
                    itemBan_ << c;
                    itemKm_ << r;
                }
            }
        }
    }
    // The lists are complete before any item is added, so key n and list index n always agree.
    for (int n = 0; n < itemBan_.size(); ++n) {
        const int code = CheckKe(itemBan_[n], js, itemKm_[n], kNoOtherNjs, -1, -1);
        QListWidgetItem *item = addItem(lessonText(itemBan_[n], itemKm_[n]),
                                        code == 0 ? KmPicture::Allowed : KmPicture::Refused, n);
        // The cell's lesson is current only when both its class and its row match.
        if (itemBan_[n] == ban && itemKm_[n] == km)
            ListView1()->setCurrentItem(item);
    }

    Label1()->setText(km >= 0 && validRow(ban, km) ? lessonText(ban, km) : QString());
    const int kind = js >= 0 && js < s.NjsKeXZ.size() ? s.NjsKeXZ[js] : 0;
    // Only the slot's kind goes into panel 1, because the list mixes classes.
    setPanel(1, s.KeXZNames.value(kind));
}

void SelectKM3::hover(int n, const QString &text)
{
    // "清空" and "自动" belong to no class, so no check speaks for them.
    QString words;
    bool refused = false;
    if (n >= 0) {
        // n is an index into the parallel lists here; negative keys never index them.
        refused = CheckKe(itemBan_[n], js, itemKm_[n], kNoOtherNjs, -1, -1) > 0;
        words = Sys().CheckMsg;
    }
    setVerdict(text + QStringLiteral(" -> ") + words, refused);
    if (n == kKmAuto) {
        setPanel(2, kAuto);
        setPanel(3, QString());
    } else if (n < 0) {
        setPanel(2, QString());
        setPanel(3, QString());
    } else {
        showLessonStatus(itemBan_[n], itemKm_[n], js);
    }
}

void SelectKM3::choose(int n)
{
    if (n == kKmEmpty) {
        km = -1; // no lesson; the class stays as the caller gave it
    } else if (n >= 0) {
        // Choosing a lesson can move the output to another class than the one given.
        ban = itemBan_[n];
        km = itemKm_[n];
    }
}

bool SelectKM3::canAdd() const { return ban >= 0 && ban < Sys().BanList.size(); }

// A new subject joins the caller's class ban, on the row the dialog's subject decides (-1).
void SelectKM3::addSubject() { runSetKm(ban, QString(), -1); }

void SelectKM3::editSubject(int n) { runSetKm(itemBan_[n], KmsetToStr(itemBan_[n], itemKm_[n]), itemKm_[n]); }

void SelectKM3::runSetKm(int cls, const QString &theSet, int row)
{
    SetKm dialog;
    dialog.TheSet = theSet;
    dialog.exec();
    const int written = StrtoKmset(cls, row, dialog.TheSet);
    fill();
    // The written row is looked up as a class-and-row pair in the refilled lists; when the row no
    // longer names the teacher, nothing is selected.
    for (int n = 0; n < itemBan_.size(); ++n)
        if (itemBan_[n] == cls && itemKm_[n] == written)
            ListView1()->setCurrentItem(itemFor(n));
}

void SelectKM3::deleteSubject(int n)
{
    const int cls = itemBan_[n];
    // The subject is removed from its class by name; the returned row is used below.
    const int removed = DelBanKm(cls, Sys().BanList[cls].km[itemKm_[n]].name);
    // The class's rows behind the removed one move up.
    if (removed >= 0 && cls == ban) {
        if (km == removed)
            km = -1;
        else if (km > removed)
            --km;
    }
    fill();
    ListView1()->setCurrentItem(itemFor(kKmEmpty));
}

} // namespace velmora
