/*
 * Shows and edits one entry of Sys().GpList, a subject or a group, chosen by gp, inside the
 * PropertyForm frame, which calls load, save and the new, delete and rename handlers. The frame's
 * buttons are moved onto a fixed-size panel that resizeEvent keeps at the bottom right, while the
 * two member lists share the height above it. load fills the boxes from GpFieldsOf and the lists
 * from ListGpMembers. save hands the boxes, the shown index and the name and pinyin code as loaded
 * to SaveGp, then records what was saved as the new loaded values. Switching between 学科 and 组
 * saves and reloads at once, and a left click on either requirement box opens the slot grid.
 */
#include "dialogs/setgroup.h"

#include "dialogs/formlayout.h"
#include "dialogs/savegp.h"
#include "grid/helpform.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selecttssj.h"
#include "platform/services.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <cmath>

namespace velmora {

namespace {

int px(int twips) { return TwipsToPx(twips); }

// The window is never smaller than the design; the design's sizes count the caption and borders.
constexpr int kMinWidth = 6660 - 120;
constexpr int kMinHeight = 5475 - 480;
constexpr int kPanelWidth = 6300;
constexpr int kPanelHeight = 2300;
constexpr int kButtonWidth = 915;

// A member list only displays: its items wrap into columns flowing top to bottom, with no
// selection and no focus.
QListWidget *memberList(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

// A list of several columns, each widthTwips / columnTwips wide (to the nearest whole number).
void setColumns(QListWidget *list, int widthTwips, int columnTwips)
{
    // For a width of 6060 and columns of 2000 twips, 6060 / 2000 = 3.03, which rounds to 3
    // columns. Each cell is then (px(6060) - 8) / 3 pixels wide and one text line plus 4 pixels
    // high. qMax keeps at least one column and one pixel.
    const int columns = qMax(1, static_cast<int>(std::lround(static_cast<double>(widthTwips) / columnTwips)));
    list->setGridSize(QSize(qMax(1, (px(widthTwips) - 8) / columns), list->fontMetrics().height() + 4));
}

} // namespace

SetGroup::SetGroup(QWidget *parent) : PropertyForm(QStringLiteral("设置科目/组"), parent)
{
    // Resizable, unlike the other property dialogs; at either end of the list an arrow still saves.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    arrowsSaveAtEnds_ = true;

    list1_ = memberList(this);
    list2_ = memberList(this);

    panel_ = new QWidget(this);
    TwipsLabel(QStringLiteral("组名："), panel_, 0, 30, 900);
    name_ = NameBox(panel_);
    PlaceTwips(name_, 960, 0, 1800, 360);
    upButton()->setParent(panel_);
    PlaceTwips(upButton(), 2820, 0, 390, 360);
    downButton()->setParent(panel_);
    PlaceTwips(downButton(), 3240, 0, 390, 360);
    subject_ = new QRadioButton(QStringLiteral("学科"), panel_);
    PlaceTwips(subject_, 3840, 30, 900, 300);
    group_ = new QRadioButton(QStringLiteral("组"), panel_);
    PlaceTwips(group_, 4800, 30, 900, 300);
    // Exclusivity is left to the click handlers below, which set the pair themselves. Because load
    // clears both, an empty dialog shows neither button checked.
    subject_->setAutoExclusive(false);
    group_->setAutoExclusive(false);

    TwipsLabel(QStringLiteral("拼音码："), panel_, 0, 510, 900);
    py_ = new QLineEdit(panel_);
    PlaceTwips(py_, 960, 480, 1800, 330);
    TwipsLabel(QStringLiteral("科目特殊要求："), panel_, 0, 990, 1440);
    kmTs_ = new QLineEdit(panel_);
    PlaceTwips(kmTs_, 1440, 960, kPanelWidth - 1440, 330);
    TwipsLabel(QStringLiteral("教师特殊要求："), panel_, 0, 1470, 1440);
    teaTs_ = new QLineEdit(panel_);
    PlaceTwips(teaTs_, 1440, 1440, kPanelWidth - 1440, 330);
    kmTs_->installEventFilter(this);
    teaTs_->installEventFilter(this);

    help_ = new QPushButton(QStringLiteral("帮助"), panel_);
    // The first four buttons step from the left every 960 twips. 确定 starts at 6300 - 1830 - 60 =
    // 4410 and ends at 5325, and 取消 starts at 5385, so the two sit 60 twips apart against the
    // panel's right edge.
    const int lefts[] = {0, 960, 1920, 2880, kPanelWidth - 2 * kButtonWidth - 60, kPanelWidth - kButtonWidth};
    QPushButton *const buttons[] = {newButton(), deleteButton(), renameButton(), help_, okButton(), cancelButton()};
    for (int i = 0; i < 6; ++i) {
        buttons[i]->setParent(panel_);
        PlaceTwips(buttons[i], lefts[i], 1920, kButtonWidth, 375);
    }
    connect(help_, &QPushButton::clicked, this, &SetGroup::Command9_Click);
    connect(subject_, &QRadioButton::clicked, this, [this] {
        group_->setChecked(false);
        subject_->setChecked(true);
        kindClicked();
    });
    connect(group_, &QRadioButton::clicked, this, [this] {
        subject_->setChecked(false);
        group_->setChecked(true);
        kindClicked();
    });

    setMinimumSize(px(kMinWidth), px(kMinHeight));
    resize(px(kMinWidth), px(kMinHeight));
    // The window is centred on the primary screen's available area; without a primary screen it
    // stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SetGroup::resizeEvent(QResizeEvent *event)
{
    PropertyForm::resizeEvent(event);
    const int w = PxToTwips(width()), h = PxToTwips(height());
    const int listWidth = w - 240;
    // If the window converts to 6540 by 4995 twips, each list is 6300 wide and (4995 - 2300 - 440)
    // / 2 = 1127 high, never less than 300. The panel goes to left 140, top 2575.
    const int listHeight = qMax(300, (h - kPanelHeight - 440) / 2);
    PlaceTwips(list1_, 120, 120, listWidth, listHeight);
    PlaceTwips(list2_, 120, 120 + listHeight + 60, listWidth, listHeight);
    // The upper list gets columns of 2000 twips and the lower one columns of 1000, matching the
    // widths of their items.
    setColumns(list1_, listWidth, 2000);
    setColumns(list2_, listWidth, 1000);
    PlaceTwips(panel_, w - 100 - kPanelWidth, h - 120 - kPanelHeight, kPanelWidth, kPanelHeight);
}

int SetGroup::count() const { return Sys().GpList.size(); }

QString SetGroup::nameAt(int i) const { return Sys().GpList[i].name; }

int SetGroup::find(const QString &name) const { return FindGp(name); }

void SetGroup::load()
{
    list1_->clear();
    list2_->clear();
    for (QLineEdit *box : {name_, py_, kmTs_, teaTs_})
        box->clear();
    subject_->setChecked(false);
    group_->setChecked(false);
    setLoaded(-1, QString());
    loadedPy_.clear();

    const QList<SubjectGroup> &groups = Sys().GpList;
    // Clearing first leaves the dialog blank when gp is out of range or the list's first entry has
    // an empty name.
    if (gp < 0 || gp >= groups.size() || groups.first().name.isEmpty())
        return;
    const GpFields f = GpFieldsOf(gp);
    setLoaded(gp, f.name);
    loadedPy_ = f.py;
    name_->setText(f.name);
    py_->setText(f.py);
    teaTs_->setText(f.teaTs);
    kmTs_->setText(f.kmTs);
    subject_->setChecked(f.isKm);
    group_->setChecked(!f.isKm);
    const GpMembers members = ListGpMembers(gp);
    list1_->addItems(members.upper);
    list2_->addItems(members.lower);
}

bool SetGroup::save()
{
    GpFields f;
    f.name = name_->text();
    f.py = py_->text();
    f.isKm = subject_->isChecked();
    f.kmTs = kmTs_->text();
    f.teaTs = teaTs_->text();
    // On a non-negative result, the saved entry's name and pinyin code become the loaded values
    // and gp moves to it. save returns true whatever SaveGp returns.
    const int saved = SaveGp(shownIndex(), loadedName_, loadedPy_, f);
    if (saved >= 0) {
        setLoaded(saved, Sys().GpList[saved].name);
        loadedPy_ = Sys().GpList[saved].py;
        gp = saved;
    }
    return true;
}

void SetGroup::kindClicked()
{
    // The new kind is written through save at once, and load then shows what was kept, radio
    // buttons included.
    if (refusedAfterReplace())
        return;
    save();
    load();
}

void SetGroup::newClicked()
{
    // Each name from NewGpNames that AddGp accepts with a non-negative index becomes gp, so the
    // dialog ends on the last one added. If none is accepted, gp keeps its value.
    const QString answer =
        prompter().inputBox(QStringLiteral("请输入新科目或者组的名字（多个名字间用\"|\"分开）："), QString());
    for (const QString &name : NewGpNames(answer)) {
        const int index = AddGp(name, QString(), 0, true);
        if (index >= 0)
            gp = index;
    }
    load();
}

void SetGroup::deleteClicked()
{
    // A blank entry is never deleted: its name is also the preset of every slot without lessons.
    const int shown = shownIndex();
    if (loadedName_.isEmpty() || shown < 0)
        return;
    // Any answer but Yes skips the delete, yet gp still steps back and the dialog reloads.
    if (prompter().askYesNo(QStringLiteral("所有班的这门课程都会被删除，是否继续？")) == Answer::Yes)
        DelGp(loadedName_);
    // Deleting index 4 shows index 3, while deleting index 0 stays at 0.
    gp = qMax(shown - 1, 0);
    load();
}

// A name is changed in the name box, which the button points at.
void SetGroup::renameClicked()
{
    name_->setFocus();
    name_->selectAll();
}

void SetGroup::Command9_Click() { HelpForm::ShowHelp(SetGroupHelpText()); }

// Shared by both requirement boxes: the grid starts from the box's text, and the box takes
// TsString back after exec returns, however the grid was closed.
void SetGroup::editRequirement(QLineEdit *box)
{
    selectTsSJ grid;
    grid.TsString = box->text();
    grid.exec();
    box->setText(grid.TsString);
}

void SetGroup::Text2_Click() { editRequirement(kmTs_); }

void SetGroup::Text3_Click() { editRequirement(teaTs_); }

bool SetGroup::eventFilter(QObject *watched, QEvent *event)
{
    // Left-button releases on either requirement box open the grid and are consumed; every other
    // event goes to PropertyForm.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == kmTs_) {
            Text2_Click();
            return true;
        }
        if (watched == teaTs_) {
            Text3_Click();
            return true;
        }
    }
    return PropertyForm::eventFilter(watched, event);
}

} // namespace velmora
