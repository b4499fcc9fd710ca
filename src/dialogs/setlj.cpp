/*
 * Builds and drives the grade properties dialog on top of PropertyForm: a table of the grade's
 * classes with their head teachers, name and short-name boxes, the up and down arrows and the
 * shared button row. load clears every widget, then fills them from LjList at index lj; save hands
 * the shown index, the name that was loaded and the edited texts to SaveLj. New, delete and rename
 * go to AddLj, DelLj and RenameLj and then reload the form or update the loaded name. count,
 * nameAt and find give the base form its view of LjList.
 */
#include "dialogs/setlj.h"

#include "dialogs/formlayout.h"
#include "dialogs/savelj.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace velmora {

namespace {

// Form width in twips; the class table spans it less a 120-twip margin on each side.
constexpr int kWidth = 5400;

} // namespace

SetLj::SetLj(QWidget *parent) : PropertyForm(QStringLiteral("设置年级"), parent)
{
    list_ = ReportList(this, {QStringLiteral("班"), QStringLiteral("班主任")}, {1800, 1800});
    PlaceTwips(list_, 120, 120, kWidth - 240, 2400);

    const int top = 2700;
    TwipsLabel(QStringLiteral("年级名称："), this, 120, top + 30, 1080);
    name_ = NameBox(this);
    PlaceTwips(name_, 1200, top, 2160, 390);
    PlaceTwips(upButton(), 3480, top, 390, 390);
    PlaceTwips(downButton(), 3900, top, 390, 390);
    TwipsLabel(QStringLiteral("简称："), this, 120, top + 570, 1080);
    short_ = new QLineEdit(this);
    PlaceTwips(short_, 1200, top + 540, 2160, 330);

    // The height comes from placeButtons, which lays the button row out below the short-name row
    // and returns the bottom in twips.
    setFixedSize(TwipsToPx(kWidth), TwipsToPx(placeButtons(top + 1080, kWidth)));
}

int SetLj::count() const { return Sys().LjList.size(); }

QString SetLj::nameAt(int i) const { return Sys().LjList[i].name; }

int SetLj::find(const QString &name) const { return FindLj(name); }

void SetLj::load()
{
    name_->clear();
    short_->clear();
    list_->setRowCount(0);
    // Reset before the range check, so an lj outside LjList leaves no loaded grade and an empty
    // loaded name, and delete and rename then do nothing.
    setLoaded(-1, QString());

    const QList<Grade> &grades = Sys().LjList;
    if (lj < 0 || lj >= grades.size())
        return;
    const Grade &g = grades[lj];
    setLoaded(lj, g.name);
    QList<QStringList> lines;
    for (const GradeClass &c : GradeClasses(g.name))
        lines << QStringList{c.name, c.master};
    SetReportRows(list_, lines, RowIcon());
    name_->setText(g.name);
    short_->setText(g.shortName);
}

bool SetLj::save()
{
    // SaveLj gets both the shown index and the name as loaded, so it can find the record even when
    // the name box was edited; a negative result leaves the loaded state as it was.
    const int saved = SaveLj(shownIndex(), loadedName_, name_->text(), short_->text());
    if (saved >= 0)
        setLoaded(saved, Sys().LjList[saved].name);
    // The dialog is told the save went through even when SaveLj returned a negative index.
    return true;
}

void SetLj::newClicked()
{
    const QString answer = prompter().inputBox(QStringLiteral("请输入新年级的名称："), QString()).trimmed();
    if (answer.isEmpty())
        return;
    const int added = AddLj(answer);
    // The grade still shown is saved before lj moves to the new one, so its edits are not lost by
    // the reload.
    save();
    if (added >= 0)
        lj = added;
    load();
}

void SetLj::deleteClicked()
{
    const int shown = shownIndex();
    // A blank grade is none to delete.
    if (shown < 0 || loadedName_.isEmpty())
        return;
    lj = shown;
    DelLj(loadedName_);
    // Deleting the last grade falls back to the first. For example, deleting index 2 of three
    // leaves two grades, so lj becomes 0. With no grades left, lj is 0 and load shows a blank
    // form.
    if (lj >= Sys().LjList.size())
        lj = 0;
    load();
}

void SetLj::renameClicked()
{
    if (shownIndex() < 0 || loadedName_.isEmpty())
        return;
    const QString answer = prompter().inputBox(QStringLiteral("请输入新年级的名字："), loadedName_).trimmed();
    if (answer.isEmpty())
        return;
    const int renamed = RenameLj(loadedName_, answer, QString());
    if (renamed < 0)
        return;
    // The loaded name is read back from LjList rather than taken from the typed answer.
    setLoaded(renamed, Sys().LjList[renamed].name);
    name_->setText(loadedName_);
}

} // namespace velmora
