/*
 * Builds the merged-class editor and moves data between its widgets and the HbList record indexed
 * by the static T. ShowKCts fills the course box, the teacher list, the ticked class list, the
 * slot text and the week options from record T. SaveKCts reads them back through lines and
 * chosenWeek into a MergedLessonEdits and hands it to the namespace-level SaveKCts. The ↑, ↓, 新建,
 * 删除 and 确定 commands each ask refusedAfterReplace first, then store, move T and show again as
 * needed. eventFilter catches mouse releases on the list viewports and the slot box, and opens the
 * teacher picker or the slot grid only once a course name is present.
 */
#include "dialogs/setkcts.h"

#include "dialogs/formlayout.h"
#include "dialogs/selectgroup.h"
#include "grid/helpform.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/selecttea.h"
#include "pickers/selecttshb.h"
#include "platform/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace velmora {

namespace {

// The design's window is 7425 x 4425 twips with its caption and borders.
constexpr int kWidth = 7305;
constexpr int kHeight = 3960;
constexpr int kListTop = 360;
constexpr int kListHeight = 1560;
// The class list is the wider one: full class names are longer than teachers' names.
constexpr int kClassListLeft = 2400;
// Used both for the starting grid width and by fitColumns, so both lists always lay out the same
// number of columns.
constexpr int kColumns = 3;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;
// One 全部 option plus four weeks, matching the five captions built in the constructor.
constexpr int kWeekOptions = 5;

// A list whose lines flow down three columns.
QListWidget *columnList(QWidget *parent, int left, int width)
{
    auto *list = new QListWidget(parent);
    PlaceTwips(list, left, kListTop, width, kListHeight);
    // Top-to-bottom flow with wrapping fills a column downward and then starts the next one;
    // Adjust lays the items out again when the list is resized.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    // The first width is the list's pixel width less 8 pixels for the frame, split into three;
    // each line is 300 twips high.
    list->setGridSize(QSize((TwipsToPx(width) - 8) / kColumns, TwipsToPx(300)));
    return list;
}

// Three columns, each wide enough for the longest line (with its check box) so that no name is cut;
// a list of longer names scrolls sideways.
void fitColumns(QListWidget *list)
{
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = qMax(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    // Room for the check indicator plus a 12-pixel margin; the teacher list gets the same
    // allowance although its lines carry no box.
    const int box = list->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 12;
    const int third = (list->width() - 2 * list->frameWidth() - 2) / kColumns;
    // The larger of a third and the widest line wins. Example: an inner width of 300 px gives a
    // third of 100; with the widest text 120 and a box of 25, every cell becomes 145 wide and the
    // list scrolls sideways.
    list->setGridSize(QSize(qMax(third, widest + box), list->gridSize().height()));
}

} // namespace

// Static, so a new editor opens on the record the last one showed.
int SetKCts::T = 0;
// Null once the editor is destroyed, which is how showModeless tells a first opening from a reuse.
QPointer<SetKCts> SetKCts::modeless_;

SetKCts::SetKCts(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("设置大课（合班课）"));
    SetFixedDialogFrame(this, kWidth, kHeight);

    TwipsLabel(QStringLiteral("教师列表:"), this, 120, 60, 1500);
    // Spans from 120 to 120 twips short of the class list, that is 2160 twips.
    teachers_ = columnList(this, 120, kClassListLeft - 240);
    // Without selection or focus, a click on the teacher list only opens the teacher picker
    // through eventFilter.
    teachers_->setSelectionMode(QAbstractItemView::NoSelection);
    teachers_->setFocusPolicy(Qt::NoFocus);
    TwipsLabel(QStringLiteral("班级列表:"), this, kClassListLeft, 60, 1500);
    classes_ = columnList(this, kClassListLeft, kWidth - 120 - kClassListLeft);
    // Mouse events reach the viewport, not the list widget itself, so the filter is installed
    // there.
    teachers_->viewport()->installEventFilter(this);
    classes_->viewport()->installEventFilter(this);

    // 360 + 1560 + 180 = 2100 twips, just under the lists.
    const int row1 = kListTop + kListHeight + 180;
    new_ = new QPushButton(QStringLiteral("新建"), this);
    PlaceTwips(new_, 120, row1, kButtonWidth, kButtonHeight);
    delete_ = new QPushButton(QStringLiteral("删除"), this);
    PlaceTwips(delete_, 120 + kButtonWidth + 105, row1, kButtonWidth, kButtonHeight);
    rename_ = new QPushButton(QStringLiteral("改名"), this);
    PlaceTwips(rename_, 120, row1 + kButtonHeight + 120, kButtonWidth, kButtonHeight);
    rename_->hide();

    TwipsLabel(QStringLiteral("课程名称"), this, 2400, row1 + 30, 840);
    course_ = NameBox(this);
    PlaceTwips(course_, 3240, row1 - 15, 2880, 390);
    up_ = new QPushButton(QStringLiteral("↑"), this);
    PlaceTwips(up_, 6180, row1 - 15, 390, 390);
    down_ = new QPushButton(QStringLiteral("↓"), this);
    PlaceTwips(down_, 6600, row1 - 15, 390, 390);

    const int row2 = row1 + 510;
    TwipsLabel(QStringLiteral("课表"), this, 2400, row2 + 15, 840);
    slots_ = new QLineEdit(this);
    PlaceTwips(slots_, 3240, row2, kWidth - 120 - 3240, 330);
    // A line edit has no viewport, so the box itself is filtered.
    slots_->installEventFilter(this);

    const int row3 = row2 + 420;
    const QStringList weekNames = {QStringLiteral("全部"), QStringLiteral("第1周"), QStringLiteral("第2周"),
                                   QStringLiteral("第3周"), QStringLiteral("第4周")};
    for (int i = 0; i < kWeekOptions; ++i) {
        auto *option = new QRadioButton(weekNames[i], this);
        PlaceTwips(option, 3240 + 810 * i, row3, 780, 300);
        weeks_ << option;
    }

    const int lineTop = row3 + 390;
    TwipsSeparator(this, 120, lineTop, kWidth - 240);
    const int row4 = lineTop + 120;
    status_ = new QLabel(this);
    PlaceTwips(status_, 120, row4 + 45, 2400, 300);
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    help_ = new QPushButton(QStringLiteral("帮助"), this);
    const int right = kWidth - 120;
    // Right-aligned at 7185 twips: 帮助 at 6210, 取消 at 5130 and 确定 at 4050, with 105 twips between
    // buttons.
    PlaceTwips(help_, right - kButtonWidth, row4, kButtonWidth, kButtonHeight);
    PlaceTwips(cancel_, right - 2 * kButtonWidth - 105, row4, kButtonWidth, kButtonHeight);
    PlaceTwips(ok_, right - 3 * kButtonWidth - 210, row4, kButtonWidth, kButtonHeight);

    connect(down_, &QPushButton::clicked, this, &SetKCts::Command11_Click);
    connect(up_, &QPushButton::clicked, this, &SetKCts::Command12_Click);
    connect(new_, &QPushButton::clicked, this, &SetKCts::Command13_Click);
    connect(delete_, &QPushButton::clicked, this, &SetKCts::Command14_Click);
    connect(help_, &QPushButton::clicked, this, &SetKCts::Command3_Click);
    // 确定 stores the record before closing; when refused, the editor is closed by the refusal and
    // nothing is stored.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (refusedAfterReplace())
            return;
        SaveKCts();
        accept();
    });
    // 取消 closes without storing the record shown, as the close box does.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The editor opens on record T.
    ShowKCts();
}

SetKCts *SetKCts::showModeless(QWidget *owner)
{
    // Read before ShowModelessOnce, which may set modeless_.
    const bool opening = !modeless_;
    SetKCts *editor = ShowModelessOnce(modeless_, [owner] { return new SetKCts(owner); });
    // Centred on the owner only on a first opening, so an editor brought back keeps its place.
    if (opening && owner)
        editor->move(owner->frameGeometry().center() - editor->rect().center());
    return editor;
}

void SetKCts::ShowKCts()
{
    const TimetableSystem &s = Sys();
    // Records which timetable system the shown record comes from; SaveKCts and refusedAfterReplace
    // compare against it.
    loadedSystem_.mark();
    T = ShownMergedLesson(T);
    status_->setText(MergedLessonStatus(T));
    slots_->clear();
    teachers_->clear();
    classes_->clear();
    // An out-of-range T, such as on an empty list, shows a blank record.
    const MergedLesson m = T < s.HbList.size() ? s.HbList[T] : MergedLesson();
    course_->setText(m.km);
    teachers_->addItems(m.teas);
    fitColumns(teachers_);
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        // A blank class record is no class to tick.
        if (s.BanList[ban].name.isEmpty())
            continue;
        // Records hold full class names, so ticks are matched on the full name.
        const QString full = BanFullName(ban);
        auto *item = new QListWidgetItem(full, classes_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(m.bans.contains(full) ? Qt::Checked : Qt::Unchecked);
    }
    fitColumns(classes_);
    slots_->setText(MergedLessonSlotText(m.kb, s.KeJsCount));

    // A week beyond the options checks none.
    for (int i = 0; i < weeks_.size(); ++i) {
        // An exclusive group refuses to uncheck its last checked button; lifting exclusivity lets
        // all five be set, none included. Option i stands for week i − 1: zou −1 checks 全部, zou 0
        // checks 第1周.
        weeks_[i]->setAutoExclusive(false);
        weeks_[i]->setChecked(i == m.zou + 1);
        weeks_[i]->setAutoExclusive(true);
        // Only options up to ZouCount are shown: a ZouCount of 2 shows 全部, 第1周 and 第2周.
        weeks_[i]->setVisible(i <= s.ZouCount);
    }
}

int SetKCts::chosenWeek() const
{
    for (int i = 0; i < weeks_.size(); ++i)
        if (weeks_[i]->isChecked())
            return i - 1;
    // No option chosen (a week beyond the options): the record keeps its week.
    const QList<MergedLesson> &list = Sys().HbList;
    return T >= 0 && T < list.size() ? list[T].zou : -1;
}

QStringList SetKCts::lines(const QListWidget *list, bool tickedOnly) const
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (!tickedOnly || list->item(i)->checkState() == Qt::Checked)
            texts << list->item(i)->text();
    return texts;
}

void SetKCts::SaveKCts()
{
    if (!loadedSystem_.current())
        return;
    MergedLessonEdits edits;
    edits.km = course_->text();
    edits.teas = lines(teachers_, false);
    edits.bans = lines(classes_, true);
    edits.times = slots_->text();
    edits.zou = chosenWeek();
    // The qualifier calls the namespace function; unqualified, the name would resolve to this
    // member. applied is emitted only when that call returns zero or more.
    if (velmora::SaveKCts(T, edits) >= 0)
        emit applied();
}

void SetKCts::Command11_Click()
{
    if (refusedAfterReplace())
        return;
    SaveKCts();
    // With an empty list the bound is −1, so T stays put.
    if (T < Sys().HbList.size() - 1)
        ++T;
    ShowKCts();
}

void SetKCts::Command12_Click()
{
    if (refusedAfterReplace())
        return;
    SaveKCts();
    if (T > 0)
        --T;
    ShowKCts();
}

void SetKCts::Command13_Click()
{
    if (refusedAfterReplace())
        return;
    SelectGroup picker(parentWidget());
    // GpTxt is cleared before exec, so afterwards it holds only this choice; an empty course
    // leaves the records unchanged.
    picker.ShowGs = 1;
    picker.GpTxt.clear();
    picker.exec();
    const QString course = MergedLessonCourse(picker.GpTxt);
    if (course.isEmpty())
        return;
    course_->setText(course);
    // T becomes the index NewKCts returns, and that record is shown.
    T = NewKCts(course);
    ShowKCts();
}

void SetKCts::Command14_Click()
{
    if (refusedAfterReplace())
        return;
    // DelKCts gives the record to show next; the deletion is always followed by applied.
    T = DelKCts(T);
    emit applied();
    ShowKCts();
}

void SetKCts::Command3_Click() { HelpForm::ShowHelp(SetKCtsHelpText()); }

void SetKCts::List1_MouseUp()
{
    SelectTea picker(parentWidget());
    // The list is rebuilt from the picker's teaString after it closes, whichever way it was
    // closed.
    picker.teaString = MergedTeachersToPicker(lines(teachers_, false));
    picker.teaGs = 0;
    picker.exec();
    teachers_->clear();
    teachers_->addItems(MergedTeachersFromPicker(picker.teaString));
    fitColumns(teachers_);
}

void SetKCts::Text2_Click()
{
    selectTsHB grid(parentWidget());
    // goORca is set before load so the grid is filled with it in effect; TsString goes in and
    // comes back the same way.
    grid.goORca = QStringLiteral("√");
    grid.TsString = slots_->text();
    grid.load();
    grid.setWindowTitle(QStringLiteral("请选择大课的上课时间"));
    grid.exec();
    slots_->setText(grid.TsString);
}

void SetKCts::clearTicks()
{
    for (int i = 0; i < classes_->count(); ++i)
        classes_->item(i)->setCheckState(Qt::Unchecked);
}

bool SetKCts::refusedWithoutCourse()
{
    // A course of only spaces counts as none.
    if (!course_->text().trimmed().isEmpty())
        return false;
    prompter().showMessage(QStringLiteral("请先单击\"新建\"新建一门课程的大课。"));
    clearTicks();
    return true;
}

bool SetKCts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == teachers_->viewport()) {
            if (!refusedWithoutCourse())
                List1_MouseUp();
            // Releases on the teacher list are always consumed, so the list never handles them
            // itself.
            return true;
        }
        // Without a course the release must not tick the line under the pointer either.
        if (watched == classes_->viewport() && refusedWithoutCourse())
            return true;
        // The cast holds because the event type was checked above; other buttons fall through to
        // the line edit.
        if (watched == slots_ && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (!refusedWithoutCourse())
                Text2_Click();
            return true;
        }
    }
    // A release on the class list with a course present reaches the list, which ticks the line.
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
