/*
 * Runs the lesson picker for one cell of a class's timetable, on top of CellPicker. fill lists the
 * class's named subject rows, each keyed by its row number and shown with a picture from the
 * CheckKe verdict for the cell, and marks the row held in km. hover shows the check's code and
 * message, and choose stores the key in km. Adding or editing runs the SetKm dialog, writes its
 * text back with StrtoKmset, refills the list and selects the row written. Deleting removes the
 * subject by name and moves km so that it still points at the same row.
 */
#include "pickers/selectkm2.h"

#include "engine/checkke.h"
#include "model/entities.h"
#include "model/kmsetstr.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/setkm.h"

#include <QLabel>
#include <QListWidget>

namespace velmora {

SelectKM2::SelectKM2(QWidget *parent) : CellPicker(4935, 4215, 120, 480, parent) {}

void SelectKM2::fill()
{
    const TimetableSystem &s = Sys();
    startList();
    // An out-of-range class leaves the list as startList made it.
    if (ban < 0 || ban >= s.BanList.size())
        return;
    const Class &c = s.BanList[ban];
    for (int r = 0; r < c.km.size(); ++r) {
        // Blank rows are skipped but the item keys stay row numbers, so the item for row r is
        // still keyed r.
        if (c.km[r].name.isEmpty())
            continue;
        // A code of 0 means the rule check allows this row in the cell; any other code gets the
        // refused picture.
        const int code = CheckKe(ban, js, r, kNoOtherNjs, -1, -1);
        QListWidgetItem *item = addItem(c.km[r].name, code == 0 ? KmPicture::Allowed : KmPicture::Refused, r);
        if (r == km)
            ListView1()->setCurrentItem(item);
    }

    if (km == kKmAuto)
        Label1()->setText(kAuto);
    else if (km >= 0 && km < c.km.size())
        Label1()->setText(c.km[km].name);
    else
        Label1()->clear();

    // A slot outside NjsKeXZ counts as kind 0; a kind missing from KeXZNames shows as empty text.
    const int kind = js >= 0 && js < s.NjsKeXZ.size() ? s.NjsKeXZ[js] : 0;
    setPanel(1, c.lj + c.name + QLatin1Char(' ') + s.KeXZNames.value(kind));
}

void SelectKM2::hover(int n, const QString &text)
{
    const int code = CheckKe(ban, js, n, kNoOtherNjs, -1, -1);
    // The verdict reads, for example, "数学 ->(3)" followed by the check's message, and is marked
    // refused because 3 > 0.
    setVerdict(text + QStringLiteral(" ->(") + QString::number(code) + QLatin1Char(')') + Sys().CheckMsg, code > 0);
    if (n == kKmAuto) {
        setPanel(2, kAuto);
        setPanel(3, QString());
    } else if (n < 0) {
        setPanel(2, QString());
        setPanel(3, QString());
    } else {
        showLessonStatus(ban, n, js);
    }
}

void SelectKM2::choose(int n) { km = n; }

void SelectKM2::addSubject() { runSetKm(QString(), -1); }

void SelectKM2::editSubject(int n)
{
    // On "自动" the dialog opens empty and a subject confirmed there joins the class.
    runSetKm(KmsetToStr(ban, n), n);
}

void SelectKM2::runSetKm(const QString &theSet, int row)
{
    SetKm dialog;
    dialog.TheSet = theSet;
    dialog.exec();
    // The row StrtoKmset reports is selected after the refill; when no item has that key, the
    // selection stays as fill left it.
    const int written = StrtoKmset(ban, row, dialog.TheSet);
    fill();
    selectRow(written);
}

void SelectKM2::selectRow(int row)
{
    if (QListWidgetItem *item = itemFor(row))
        ListView1()->setCurrentItem(item);
}

void SelectKM2::deleteSubject(int n)
{
    // canDelete admits only n >= 0, so n is a real row of the class here.
    const QString subject = Sys().BanList[ban].km[n].name;
    const int removed = DelBanKm(ban, subject);
    // The rows behind the removed one move up; the cell's lesson, when it was the removed subject,
    // is gone with it.
    if (removed >= 0) {
        // For example, km 5 with row 2 removed becomes 4, and km 2 becomes kKmEmpty.
        if (km == removed)
            km = kKmEmpty;
        else if (km > removed)
            --km;
    }
    fill();
    // After a deletion the "清空" entry is the current one.
    ListView1()->setCurrentItem(itemFor(kKmEmpty));
}

} // namespace velmora
