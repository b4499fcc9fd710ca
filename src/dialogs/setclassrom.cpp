/*
 * Shows and edits one special classroom of Sys().ClassRomList, the one at Crom, inside the shared
 * PropertyForm frame, which supplies the arrows, 新建, 删除, 改名 and 确定 and calls load, save and the
 * clicked handlers. load clears every box and the loaded index and name first, then fills them
 * from the room at Crom, with the subject and teacher rows that RoomUsers reports for the room's
 * name. save writes only the special requirement and the capacity, passing the shown index and the
 * name as loaded. New, delete and rename change the room list at once, then set Crom to the room
 * they return and reload.
 */
#include "dialogs/setclassrom.h"

#include "dialogs/formlayout.h"
#include "dialogs/saveclassrom.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selecttssj.h"
#include "pickers/typednumber.h"
#include "platform/services.h"

#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace velmora {

namespace {

// Dialog width in twips; the list, the requirement box and the button row are sized from it.
constexpr int kWidth = 6360;

} // namespace

SetClassRom::SetClassRom(QWidget *parent) : PropertyForm(QStringLiteral("设置教室"), parent)
{
    list_ = ReportList(this, {QStringLiteral("科目"), QStringLiteral("教师")}, {3000, 1800});
    PlaceTwips(list_, 120, 120, kWidth - 240, 2400);

    const int top = 2700;
    TwipsLabel(QStringLiteral("教室名："), this, 120, top + 30, 960);
    name_ = NameBox(this);
    // The name changes only through 改名.
    name_->setReadOnly(true);
    PlaceTwips(name_, 1080, top, 2160, 390);
    PlaceTwips(upButton(), 3360, top, 390, 390);
    PlaceTwips(downButton(), 3780, top, 390, 390);

    TwipsLabel(QStringLiteral("能同时上课的班数(0表示不限制)："), this, 120, top + 570, 3240);
    capacity_ = new QLineEdit(this);
    PlaceTwips(capacity_, 3360, top + 540, 810, 330);
    TwipsLabel(QStringLiteral("特殊情况："), this, 120, top + 1050, 1080);
    special_ = new QLineEdit(this);
    PlaceTwips(special_, 1200, top + 1020, kWidth - 1320, 330);
    special_->installEventFilter(this);

    // The height is whatever placeButtons returns in twips after laying out the shared buttons
    // below the last row.
    setFixedSize(TwipsToPx(kWidth), TwipsToPx(placeButtons(top + 1560, kWidth)));
}

int SetClassRom::count() const { return Sys().ClassRomList.size(); }

QString SetClassRom::nameAt(int i) const { return Sys().ClassRomList[i].name; }

int SetClassRom::find(const QString &name) const { return FindClassRom(name); }

void SetClassRom::load()
{
    list_->setRowCount(0);
    name_->clear();
    special_->clear();
    capacity_->setText(QStringLiteral("0"));
    // Clearing the loaded state first means an index out of range, or a room with an empty name,
    // leaves the dialog blank with no room loaded.
    setLoaded(-1, QString());

    const QList<Room> &rooms = Sys().ClassRomList;
    if (Crom < 0 || Crom >= rooms.size() || rooms[Crom].name.isEmpty())
        return;
    const Room &room = rooms[Crom];
    setLoaded(Crom, room.name);
    name_->setText(room.name);
    special_->setText(room.ts);
    capacity_->setText(QString::number(room.banCount));
    QList<QStringList> lines;
    for (const RoomUse &use : RoomUsers(room.name))
        lines << QStringList{use.subject, use.tea};
    SetReportRows(list_, lines, RowIcon());
}

bool SetClassRom::save()
{
    // When ReadBanCount gives no value, the text stays in the capacity box, selected and focused,
    // and save returns false without writing anything.
    const std::optional<qint16> banCount = ReadBanCount(capacity_->text());
    if (!banCount) {
        prompter().showMessage(TypedCountMessage(kBanCountField));
        capacity_->setFocus();
        capacity_->selectAll();
        return false;
    }
    // The room is passed both as the shown index and as the name it had when loaded.
    SaveClassRom(shownIndex(), loadedName_, special_->text(), *banCount);
    return true;
}

void SetClassRom::newClicked()
{
    // The answer is trimmed, so a blank answer adds nothing.
    const QString answer = prompter().inputBox(QStringLiteral("请输入新教室的名称："), QString()).trimmed();
    if (answer.isEmpty())
        return;
    const int added = AddClassRom(answer, QString());
    // A negative index means no room was added, and the current room stays shown.
    if (added < 0)
        return;
    Crom = added;
    load();
}

void SetClassRom::deleteClicked()
{
    if (shownIndex() < 0)
        return;
    const int removed = DelClassRom(loadedName_);
    if (removed < 0)
        return;
    // If DelClassRom returns 2 and only two rooms remain, 2 >= 2, so Crom falls back to the first
    // room, 0.
    Crom = removed >= Sys().ClassRomList.size() ? 0 : removed;
    load();
}

void SetClassRom::renameClicked()
{
    if (shownIndex() < 0)
        return;
    // Unlike the new-room name, this answer is not trimmed; only an empty answer cancels.
    QString answer = prompter().inputBox(QStringLiteral("请输入教室的新名字："), loadedName_);
    if (answer.isEmpty())
        return;
    const int renamed = RenameClassRom(loadedName_, answer);
    if (renamed < 0)
        return;
    Crom = renamed;
    load();
}

void SetClassRom::Text2_Click()
{
    // The slot grid starts from the box's text, and the box takes whatever TsString holds once
    // exec returns.
    selectTsSJ grid;
    grid.TsString = special_->text();
    grid.exec();
    special_->setText(grid.TsString);
}

bool SetClassRom::eventFilter(QObject *watched, QEvent *event)
{
    // A left-button release on the requirement box opens the slot grid instead of placing the
    // cursor. Returning true keeps the box from handling the release; every other event goes on to
    // PropertyForm.
    if (watched == special_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Text2_Click();
        return true;
    }
    return PropertyForm::eventFilter(watched, event);
}

} // namespace velmora
