/*
 * Implements the five-page new-timetable wizard as one fixed-size dialog. Its pages are child
 * widgets placed in twips, and only the page at step_ is visible. Every page's fixed controls are
 * built once in the constructor. Step 2's period and cell buttons and step 3's hour rows are made
 * on demand, then hidden and reused when the plan changes size. 下一步 calls CheckStep, which
 * validates or prepares data_ and fills the next page from it, so pages are always entered in
 * order. Clicks on a page change data_ and the page is redrawn from it; 完成 hands data_, the weeks
 * text and the location to FinishNewSystem.
 */
#include "shell/newsystemform.h"

#include "grid/helpform.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"
#include "shell/filedialogs.h"
#include "shell/newsystembuild.h"
#include "shell/programfolder.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <exception>

namespace velmora {

namespace {

// Places in twips, as the design gives them.
constexpr int kPageLeft = 120;
constexpr int kPageTop = 120;
// kPageWidth minus kScrollWidth, 6360 twips, is the width a scrolling panel gets beside its bar.
constexpr int kPageWidth = 6615;
constexpr int kPageHeight = 4095;
// The bordered routine page is 120 twips shorter than the other pages, and its panel scrolls
// against this height.
constexpr int kRoutineHeight = 3975;
// The save page is 120 twips narrower than the others, and its summary box takes that whole width.
constexpr int kSavePageWidth = 6495;
constexpr int kScrollWidth = 255;

// Step 2: weekday buttons, period buttons and cells.
constexpr int kWeekdayLeft = 1080, kWeekdayTop = 120, kWeekdayWidth = 735, kWeekdayHeight = 375;
// Period buttons are placed at the same top as their row of cells, computed from kCellTop, in a
// 975-twip column at the left edge.
constexpr int kPeriodLeft = 0, kPeriodTop = 600, kPeriodWidth = 975, kPeriodHeight = 375;
// Cell (weekday j, period i) lands at left 1080 + 735·j and top 600 + 375·i, plus the afternoon
// gap. For example, weekday 2, period 3 after a 2-period morning is at left 2550 and top 1725 +
// 100 = 1825.
constexpr int kCellLeft = 1080, kCellTop = 600, kCellWidth = 735, kCellHeight = 375;
constexpr int kAfternoonGap = 100; // the afternoon rows stand this much lower

// Step 3: the rows of hours.
constexpr int kHoursFrameTop = 720;
constexpr int kHoursFrameHeight = 3375;
// Hour row k sits at 360 + 270·k inside the scrolled panel, below the column heads at 60. Thirteen
// rows end at 3870, which plus the 100 margin is past the 3375 frame, so the scroll bar appears.
constexpr int kRowTop = 360;
constexpr int kRowHeight = 270;
// Left edges and widths of the hour boxes, one per period kind in PeriodKind order. The column
// heads in buildHoursPage use the same columns.
constexpr int kHourLefts[kPeriodKinds] = {1920, 2640, 3360};
constexpr int kHourWidths[kPeriodKinds] = {735, 735, 855};

// Caption of a routine cell that has school; a cell without school shows an empty caption.
const QString kHasSchool = QStringLiteral("有课");
// First entry of every room box, standing for the class's own room; choosing it stores an empty
// room name.
const QString kOwnRoom = QStringLiteral("本班");
const QString kFailed = QStringLiteral("未知原因导致操作失败!");
// Each assignment list item keeps its subject and class name under this role as a two-string list,
// so the list is read back without parsing the shown text.
constexpr int kAssignmentRole = Qt::UserRole;

QPushButton *button(const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    // With auto-default off, no wizard button becomes the dialog's default, so Enter in a box does
    // not click one.
    b->setAutoDefault(false);
    return b;
}

QLabel *label(const QString &text, QWidget *parent, int left, int top, int width, int height = 255)
{
    auto *l = new QLabel(text, parent);
    PlaceTwips(l, left, top, width, height);
    return l;
}

QLineEdit *lineEdit(QWidget *parent, int left, int top, int width, int height = 300)
{
    auto *e = new QLineEdit(parent);
    PlaceTwips(e, left, top, width, height);
    return e;
}

QPlainTextEdit *textBox(QWidget *parent, int left, int top, int width, int height)
{
    auto *e = new QPlainTextEdit(parent);
    // Tab moves focus to the next control instead of typing a tab character.
    e->setTabChangesFocus(true);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PlaceTwips(e, left, top, width, height);
    return e;
}

// A vertical scroll bar that moves a panel up by its value.
QScrollBar *panelScroll(QWidget *parent, QWidget *panel, int left, int height)
{
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    PlaceTwips(bar, left, 0, kScrollWidth, height);
    // Steps are given in twips and converted, so an arrow click moves 100 twips and a page click
    // 400.
    bar->setSingleStep(TwipsToPx(100));
    bar->setPageStep(TwipsToPx(400));
    bar->hide();
    // Moving the panel to -value shifts its content up by the bar's value in pixels. The bar
    // starts hidden until fitPanel finds the content taller than its space.
    QObject::connect(bar, &QScrollBar::valueChanged, panel, [panel](int value) { panel->move(panel->x(), -value); });
    return bar;
}

// Sizes a panel to its content and shows the scroll bar when it is taller than the space it has.
void fitPanel(QWidget *panel, QScrollBar *bar, int widthTwips, int heightTwips, int spaceTwips)
{
    panel->resize(TwipsToPx(widthTwips), TwipsToPx(heightTwips));
    // The panel is also moved explicitly because setValue emits no change when the value is
    // already 0.
    bar->setValue(0);
    panel->move(panel->x(), 0);
    if (heightTwips > spaceTwips) {
        // The maximum is the overflow: content 3970 twips high in a 3375 space scrolls by 595
        // twips converted to pixels.
        bar->setMaximum(TwipsToPx(heightTwips - spaceTwips));
        bar->show();
    } else {
        bar->setMaximum(0);
        bar->hide();
    }
}

} // namespace

// All five pages are built before the footer, and each build stores its page in pages_, which
// ShowStep needs fully filled.
NewSystemForm::NewSystemForm(QWidget *owner, FileDialogs &dialogs, const QString &programFolder)
    : QDialog(owner), dialogs_(dialogs), saveFolder_(NewTimetableFolder(programFolder))
{
    setObjectName(QStringLiteral("NewSystemForm"));
    setWindowTitle(QStringLiteral("新建一个系统"));
    // Fixed dialog size in twips; pages at 120,120 and the footer row at 4320 fit inside it.
    SetFixedDialogFrame(this, 6840, 4845);

    buildBasicPage();
    buildRoutinePage();
    buildHoursPage();
    buildAssignPage();
    buildSavePage();

    header_ = label(QString(), this, 120, 4305, 2655, 495);
    QPalette blue = header_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    header_->setPalette(blue);
    backButton_ = button(QStringLiteral("上一步"), this);
    nextButton_ = button(QStringLiteral("下一步"), this);
    cancelButton_ = button(QStringLiteral("取消"), this);
    helpButton_ = button(QStringLiteral("帮助"), this);
    PlaceTwips(backButton_, 3000, 4320, 855, 375);
    PlaceTwips(nextButton_, 3960, 4320, 855, 375);
    PlaceTwips(cancelButton_, 4920, 4320, 855, 375);
    PlaceTwips(helpButton_, 5880, 4320, 855, 375);
    connect(backButton_, &QPushButton::clicked, this, &NewSystemForm::back);
    connect(nextButton_, &QPushButton::clicked, this, &NewSystemForm::next);
    // One button both cancels and finishes, and cancelOrFinish tells the two apart by whether 下一步
    // is enabled.
    connect(cancelButton_, &QPushButton::clicked, this, &NewSystemForm::cancelOrFinish);
    connect(helpButton_, &QPushButton::clicked, this, &NewSystemForm::help);

    // The defaults go in before ShowStep so that page 0 opens already filled.
    showBasicBoxes(DefaultBasicBoxes());
    ShowStep(0);
}

NewSystemForm::~NewSystemForm() = default;

NewSystemOutcome NewSystemForm::showModal(QWidget *owner, FileDialogs &dialogs, const QString &programFolder)
{
    // The form lives on the stack while exec runs. outcome_ stays Stayed unless cancelOrFinish
    // sets it, so closing by 取消 or the window's close button returns Stayed.
    NewSystemForm form(owner, dialogs, programFolder);
    form.exec();
    return form.outcome_;
}

// --- Pages ----------------------------------------------------------------------------------------

void NewSystemForm::buildBasicPage()
{
    // The chained assignment records the page in pages_ and keeps a local handle for placing its
    // children.
    QWidget *p = pages_[0] = new QWidget(this);
    PlaceTwips(p, kPageLeft, kPageTop, kPageWidth, kPageHeight);

    label(QStringLiteral("课表名字："), p, 0, 40, 1000);
    nameBox_ = lineEdit(p, 1000, 0, 3200);
    label(QStringLiteral("科目（多个科目用“,”或回车分开）："), p, 0, 400, 3240);
    subjectsBox_ = textBox(p, 0, 660, 3240, 1080);
    label(QStringLiteral("教师（多个教师用“,”或回车分开）："), p, 0, 1820, 3240);
    teachersBox_ = textBox(p, 0, 2080, 3240, 1300);
    label(QStringLiteral("特殊教室"), p, 0, 3500, 900);
    roomsBox_ = lineEdit(p, 900, 3460, 2340);

    label(QStringLiteral("年级名"), p, 3480, 400, 1100);
    label(QStringLiteral("班数"), p, 4680, 400, 700);
    // Grade rows are 300 twips apart from 660: row r's boxes are at top 660 + 300·r, so row 4 is
    // at 1860.
    for (int row = 0; row < kWizardGradeRows; ++row) {
        gradeNames_[row] = lineEdit(p, 3480, 660 + 300 * row, 1100, 285);
        classCounts_[row] = lineEdit(p, 4680, 660 + 300 * row, 700, 285);
    }
    label(QStringLiteral("日课时（含早晚自习）"), p, 3480, 2880, 2400);
    periodsBox_ = lineEdit(p, 5880, 2850, 700, 285);
    label(QStringLiteral("上午课时（含早自习）"), p, 3480, 3210, 2400);
    morningBox_ = lineEdit(p, 5880, 3180, 700, 285);
    label(QStringLiteral("几周一个循环Qorvin"), p, 3480, 3540, 2400);
    weeksBox_ = lineEdit(p, 5880, 3510, 700, 285);
}

void NewSystemForm::buildRoutinePage()
{
    auto *p = new QFrame(this);
    pages_[1] = p;
    p->setFrameShape(QFrame::Box); // the one page with a border
    PlaceTwips(p, kPageLeft, kPageTop, kPageWidth, kRoutineHeight);
    // Routine buttons live on routinePanel_, which scrolls inside the framed page; the bar takes
    // the last kScrollWidth twips of the page width.
    routinePanel_ = new QWidget(p);
    PlaceTwips(routinePanel_, 0, 0, kPageWidth - kScrollWidth, kRoutineHeight);
    routineScroll_ = panelScroll(p, routinePanel_, kPageWidth - kScrollWidth, kRoutineHeight);

    QLabel *note = label(QStringLiteral("修改请单击这些按钮"), routinePanel_, 60, 60, 960, 480);
    note->setWordWrap(true);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(red);
    const QStringList weekdays = {QStringLiteral("星期日"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                                  QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                                  QStringLiteral("星期六")};
    // Weekday j, where 0 is 星期日, gets its own lambda capturing j, so clickWeekday knows which
    // column to toggle.
    for (int j = 0; j < 7; ++j) {
        QPushButton *b = weekdayButtons_[j] = button(weekdays[j], routinePanel_);
        // Side by side, each one the first one's width to the right of the one before.
        PlaceTwips(b, kWeekdayLeft + j * kWeekdayWidth, kWeekdayTop, kWeekdayWidth, kWeekdayHeight);
        connect(b, &QPushButton::clicked, this, [this, j] { clickWeekday(j); });
    }
}

void NewSystemForm::buildHoursPage()
{
    QWidget *p = pages_[2] = new QWidget(this);
    PlaceTwips(p, kPageLeft, kPageTop, kPageWidth, kPageHeight);
    gradeList_ = new QComboBox(p);
    PlaceTwips(gradeList_, 0, 0, 1335, 300);
    label(QStringLiteral("的周课时安排"), p, 1400, 40, 1300);
    availableLine_ = label(QStringLiteral(" 2周总课时："), p, 2760, 40, 3855);
    arrangedLine_ = label(QStringLiteral("已安排课时："), p, 2760, 340, 3855);
    // textActivated fires only on a user's choice, so PrepareHoursStep calls pickGrade itself
    // after filling the list.
    connect(gradeList_, &QComboBox::textActivated, this, &NewSystemForm::pickGrade);

    // hoursFrame_ is the fixed window that clips the scrolled hours panel below the two summary
    // lines.
    hoursFrame_ = new QWidget(p);
    PlaceTwips(hoursFrame_, 0, kHoursFrameTop, kPageWidth, kHoursFrameHeight);
    hoursPanel_ = new QWidget(hoursFrame_);
    PlaceTwips(hoursPanel_, 0, 0, kPageWidth - kScrollWidth, kHoursFrameHeight);
    hoursScroll_ = panelScroll(hoursFrame_, hoursPanel_, kPageWidth - kScrollWidth, kHoursFrameHeight);
    label(QStringLiteral("教室"), hoursPanel_, 960, 60, 975);
    // The column heads share the hour boxes' columns, and pickGrade shows or hides them by the
    // period kinds the plan has.
    for (int k = 0; k < kPeriodKinds; ++k)
        hoursHeads_[k] = label(PeriodKindName(static_cast<PeriodKind>(k)), hoursPanel_, kHourLefts[k], 60,
                               kHourWidths[k]);
}

void NewSystemForm::buildAssignPage()
{
    QWidget *p = pages_[3] = new QWidget(this);
    PlaceTwips(p, kPageLeft, kPageTop, kPageWidth, kPageHeight);
    // frame gives each of the three parts a group box as tall as the page, at the given left edge
    // and width.
    auto frame = [p](const QString &title, int left, int width) {
        auto *box = new QGroupBox(title, p);
        PlaceTwips(box, left, 0, width, kPageHeight);
        return box;
    };
    auto list = [](QWidget *parent, int left, int top, int width, int height) {
        auto *l = new QListWidget(parent);
        PlaceTwips(l, left, top, width, height);
        return l;
    };
    // The three boxes span 0–1500, 1620–4320 and 4440–6615 twips side by side.
    QGroupBox *teachers = frame(QStringLiteral("1、选择教师"), 0, 1500);
    teacherList_ = list(teachers, 120, 360, 1260, 3615);
    QGroupBox *classes = frame(QStringLiteral("2、选择任课班级及课目"), 1620, 2700);
    subjectList_ = list(classes, 120, 360, 960, 3615);
    classList_ = list(classes, 1140, 360, 1440, 3615);
    QGroupBox *assigned = frame(QStringLiteral("3、修改任课情况"), 4440, 2175);
    assignList_ = list(assigned, 120, 360, 1935, 3135);
    deleteButton_ = button(QStringLiteral("删除选中"), assigned);
    PlaceTwips(deleteButton_, 120, 3600, 1935, 375);

    // Clicks pass the item's row rather than the item, because the pick functions work by row.
    connect(teacherList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickTeacher(teacherList_->row(item)); });
    connect(subjectList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickSubject(subjectList_->row(item)); });
    connect(classList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickClass(classList_->row(item)); });
    connect(deleteButton_, &QPushButton::clicked, this, &NewSystemForm::deleteTicked);
}

void NewSystemForm::buildSavePage()
{
    QWidget *p = pages_[4] = new QWidget(this);
    PlaceTwips(p, kPageLeft, kPageTop, kSavePageWidth, kPageHeight);
    label(QStringLiteral("课表文件保存位置:"), p, 0, 40, 2400);
    locationBox_ = lineEdit(p, 0, 340, 5880);
    browseButton_ = button(QStringLiteral("..."), p);
    PlaceTwips(browseButton_, 5940, 330, 555, 320);
    label(QStringLiteral("以下是您提供的课表信息:"), p, 0, 800, 3000);
    // Read-only summary of what will be built, filled by PrepareSaveStep when page 3 is left.
    summaryBox_ = textBox(p, 0, 1100, kSavePageWidth, 2995);
    summaryBox_->setReadOnly(true);
    summaryBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(browseButton_, &QPushButton::clicked, this, &NewSystemForm::chooseLocation);
}

// --- Navigation -----------------------------------------------------------------------------------

void NewSystemForm::ShowStep(int n)
{
    // Every page is hidden before page n is shown, so one page is visible. n is not range-checked,
    // so callers keep it within 0 to kWizardSteps − 1.
    for (QWidget *p : pages_)
        p->hide();
    step_ = n;
    pages_[n]->show();
    SetStepTitle(n);
}

// Any CRLF breaks in the title become plain newlines before going into the label.
void NewSystemForm::SetStepTitle(int n) { header_->setText(StepTitle(n).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); }

// Leaving a page does the work for the next one. Step 0 validates and, when it passes, builds the
// routine buttons; steps 1 to 3 prepare the hours, the assignment lists and the save page. Only
// step 0 can refuse.
bool NewSystemForm::CheckStep()
{
    switch (step_) {
    case 0: {
        BasicBoxes boxes = basicBoxes();
        const QString message = CheckBasicStep(boxes, data_);
        // The boxes are written back even when the check fails, so whatever the check left in them
        // is what the user sees.
        showBasicBoxes(boxes);
        if (!message.isEmpty()) {
            prompter().showMessage(message);
            return false;
        }
        // Routine buttons are rebuilt only after a passing check, from the period counts data_ now
        // holds.
        BuildRoutineStep();
        return true;
    }
    case 1: PrepareHoursStep(); return true;
    case 2: FillAssignLists(); return true;
    case 3: PrepareSaveStep(); return true;
    default: return true;
    }
}

void NewSystemForm::next()
{
    // A refused check leaves the page and all buttons as they were.
    if (!CheckStep())
        return;
    if (step_ < kWizardSteps - 1)
        ShowStep(step_ + 1);
    backButton_->setEnabled(true);
    // On the last page 下一步 is disabled and 取消 becomes 完成. For example, with 5 steps, going from
    // step 3 to 4 gives 4 < 4, which is false.
    nextButton_->setEnabled(step_ < kWizardSteps - 1);
    cancelButton_->setText(nextButton_->isEnabled() ? QStringLiteral("取消") : QStringLiteral("完成"));
}

void NewSystemForm::back()
{
    // Going back runs no check and keeps data_; moving forward again reruns CheckStep for each
    // page left.
    if (step_ > 0)
        ShowStep(step_ - 1);
    // 上一步 is disabled on page 0. Since 下一步 is enabled again, 完成 turns back into 取消.
    backButton_->setEnabled(step_ > 0);
    nextButton_->setEnabled(true);
    cancelButton_->setText(QStringLiteral("取消"));
}

void NewSystemForm::cancelOrFinish()
{
    // While 下一步 is enabled the button is 取消: it just rejects, and outcome_ stays Stayed.
    if (nextButton_->isEnabled()) {
        reject();
        return;
    }
    // The wizard closes once the system is built, before the save shows its progress.
    outcome_ = FinishNewSystem(data_, weeksBox_->text(), locationBox_->text(), [this] { hide(); });
    // A Stayed result keeps the wizard open; any other outcome closes it through accept.
    if (outcome_ != NewSystemOutcome::Stayed)
        accept();
}

void NewSystemForm::help() { HelpForm::ShowHelp(StepHelp(step_)); }

// --- Step 1 ---------------------------------------------------------------------------------------

BasicBoxes NewSystemForm::basicBoxes() const
{
    // Copies every step 1 box into a BasicBoxes for CheckBasicStep; showBasicBoxes does the
    // reverse.
    BasicBoxes b;
    b.name = nameBox_->text();
    b.subjects = subjectsBox_->toPlainText();
    b.teachers = teachersBox_->toPlainText();
    b.rooms = roomsBox_->text();
    for (int row = 0; row < kWizardGradeRows; ++row) {
        b.gradeNames[row] = gradeNames_[row]->text();
        b.classCounts[row] = classCounts_[row]->text();
    }
    b.periods = periodsBox_->text();
    b.morning = morningBox_->text();
    b.weeks = weeksBox_->text();
    return b;
}

void NewSystemForm::showBasicBoxes(const BasicBoxes &b)
{
    nameBox_->setText(b.name);
    // The plain-text boxes are set only when their text differs, since setPlainText moves the
    // cursor to the start and clears the undo history.
    if (subjectsBox_->toPlainText() != b.subjects)
        subjectsBox_->setPlainText(b.subjects);
    if (teachersBox_->toPlainText() != b.teachers)
        teachersBox_->setPlainText(b.teachers);
    roomsBox_->setText(b.rooms);
    for (int row = 0; row < kWizardGradeRows; ++row) {
        gradeNames_[row]->setText(b.gradeNames[row]);
        classCounts_[row]->setText(b.classCounts[row]);
    }
    periodsBox_->setText(b.periods);
    morningBox_->setText(b.morning);
    weeksBox_->setText(b.weeks);
}

// --- Step 2 ---------------------------------------------------------------------------------------

void NewSystemForm::BuildRoutineStep()
{
    // Buttons from an earlier, larger plan are kept but hidden. Only the first P period buttons
    // and 7·P cells are placed and shown again.
    for (QPushButton *b : std::as_const(periodButtons_))
        b->hide();
    for (QPushButton *b : std::as_const(cellButtons_))
        b->hide();
    const int P = data_.periodsPerDay;
    // The pools only grow. Each new button's lambda captures its index, which stays valid because
    // buttons are never removed.
    while (periodButtons_.size() < P) {
        const int i = periodButtons_.size();
        QPushButton *b = button(QString(), routinePanel_);
        connect(b, &QPushButton::clicked, this, [this, i] { clickPeriod(i); });
        periodButtons_ << b;
    }
    while (cellButtons_.size() < P * 7) {
        const int cell = cellButtons_.size();
        QPushButton *b = button(QString(), routinePanel_);
        connect(b, &QPushButton::clicked, this, [this, cell] { clickCell(cell); });
        cellButtons_ << b;
    }
    int bottom = 0;
    for (int i = 0; i < P; ++i) {
        // Rows from morningPeriods on sit kAfternoonGap lower. With 4 morning periods, row 4's top
        // is 600 + 1500 + 100 = 2200.
        const int top = kCellTop + i * kCellHeight + (i >= data_.morningPeriods ? kAfternoonGap : 0);
        for (int j = 0; j < 7; ++j) {
            // Cells are stored period by period: index j + 7·i is weekday j of period i, the same
            // index data_.schoolCells uses.
            QPushButton *cell = cellButtons_[j + 7 * i];
            PlaceTwips(cell, kCellLeft + j * kCellWidth, top, kCellWidth, kCellHeight);
            cell->show();
        }
        PlaceTwips(periodButtons_[i], kPeriodLeft, top, kPeriodWidth, kPeriodHeight);
        periodButtons_[i]->show();
        // bottom ends at the last row's lower edge, and fitPanel is given it plus a 100-twip
        // margin.
        bottom = top + kCellHeight;
    }
    showRoutine();
    fitPanel(routinePanel_, routineScroll_, kPageWidth - kScrollWidth, bottom + 100, kRoutineHeight);
}

void NewSystemForm::showRoutine()
{
    for (int i = 0; i < data_.periodsPerDay; ++i) {
        // value() returns a default past a list's end, so a short periodKinds or schoolCells list
        // shows defaults instead of reading outside it.
        periodButtons_[i]->setText(PeriodCaption(i, data_.periodKinds.value(i)));
        for (int j = 0; j < 7; ++j)
            cellButtons_[j + 7 * i]->setText(data_.schoolCells.value(j + 7 * i) ? kHasSchool : QString());
    }
}

void NewSystemForm::clickPeriod(int period)
{
    // Indexes out of range are ignored, because a pooled button's index can exceed a plan smaller
    // than the one it was made for.
    if (period < 0 || period >= data_.periodKinds.size())
        return;
    data_.periodKinds[period] = NextPeriodKind(data_.periodKinds[period]);
    showRoutine();
}

void NewSystemForm::clickCell(int cell)
{
    if (cell < 0 || cell >= data_.schoolCells.size())
        return;
    data_.schoolCells[cell] = !data_.schoolCells[cell];
    showRoutine();
}

void NewSystemForm::clickWeekday(int weekday)
{
    ToggleWeekday(data_, weekday);
    showRoutine();
}

// --- Step 3 ---------------------------------------------------------------------------------------

void NewSystemForm::PrepareHoursStep()
{
    // The qualified name reaches the free function of the same name; an unqualified call would
    // call this member again.
    velmora::PrepareHoursStep(data_, weeksBox_->text());
    availableLine_->setText(AvailableLine(data_));
    gradeList_->clear();
    for (const WizardGrade &g : std::as_const(data_.grades))
        gradeList_->addItem(g.name);
    // Setting index 0 in code emits no textActivated, so the grade shown is loaded by calling
    // pickGrade directly.
    gradeList_->setCurrentIndex(0);
    pickGrade(gradeList_->currentText());
}

// Creates rows up to index row on first need and returns a reference into hourRows_. That
// reference holds only until the list grows again.
NewSystemForm::HourRow &NewSystemForm::hourRow(int row)
{
    while (hourRows_.size() <= row) {
        const int k = hourRows_.size();
        HourRow r;
        r.subject = new QLabel(hoursPanel_);
        r.subject->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.room = new QComboBox(hoursPanel_);
        // activated passes the chosen entry's index, which pickRoom maps back to a room by its
        // place in the list.
        connect(r.room, &QComboBox::activated, this, [this, k](int entry) { pickRoom(k, entry); });
        for (int kind = 0; kind < kPeriodKinds; ++kind) {
            r.hours[kind] = new QLineEdit(hoursPanel_);
            connect(r.hours[kind], &QLineEdit::textEdited, this,
                    [this, k, kind](const QString &text) { editHours(k, static_cast<PeriodKind>(kind), text); });
        }
        hourRows_ << r;
    }
    return hourRows_[row];
}

void NewSystemForm::pickGrade(const QString &name)
{
    // Column 0 is always shown, and the other two follow hasEarly and hasEvening, in PeriodKind
    // order.
    const bool shown[kPeriodKinds] = {true, data_.hasEarly, data_.hasEvening};
    for (int k = 0; k < kPeriodKinds; ++k)
        hoursHeads_[k]->setVisible(shown[k]);
    for (HourRow &r : hourRows_) {
        r.subject->hide();
        r.room->hide();
        for (QLineEdit *box : r.hours)
            box->hide();
    }
    int grade = -1;
    // The first grade with this name wins. With no match, all rows stay hidden and currentGrade
    // keeps its old value.
    for (int g = 0; g < data_.grades.size() && grade < 0; ++g)
        if (data_.grades[g].name == name)
            grade = g;
    if (grade < 0)
        return;
    data_.currentGrade = grade;
    const QList<WizardRow> &rows = data_.grades[grade].rows;
    int bottom = 0;
    for (int k = 0; k < rows.size(); ++k) {
        const WizardRow &row = rows[k];
        HourRow &r = hourRow(k);
        const int top = kRowTop + kRowHeight * k;
        r.room->clear();
        r.room->addItem(kOwnRoom);
        r.room->addItems(data_.roomNames);
        // The room box index is 0 for the own room, otherwise the room's place in roomNames plus
        // 1. With roomNames {A, B}, room B gives 2. A stored room missing from roomNames gives −1
        // + 1 = 0, so the box falls back to the own room.
        r.room->setCurrentIndex(row.room.isEmpty() ? 0 : int(std::max<qsizetype>(0, data_.roomNames.indexOf(row.room) + 1)));
        r.subject->setText(row.subject);
        PlaceTwips(r.subject, 0, top, 855, kRowHeight);
        PlaceTwips(r.room, 960, top, 975, kRowHeight);
        r.subject->show();
        r.room->show();
        for (int kind = 0; kind < kPeriodKinds; ++kind) {
            r.hours[kind]->setText(QString::number(row.hours(static_cast<PeriodKind>(kind))));
            PlaceTwips(r.hours[kind], kHourLefts[kind], top, kHourWidths[kind], kRowHeight);
            r.hours[kind]->setVisible(shown[kind]);
        }
        bottom = top + kRowHeight;
    }
    fitPanel(hoursPanel_, hoursScroll_, kPageWidth - kScrollWidth, bottom + 100, kHoursFrameHeight);
    CountArrangedHours();
}

void NewSystemForm::pickRoom(int row, int entry)
{
    if (data_.currentGrade < 0 || data_.currentGrade >= data_.grades.size())
        return;
    QList<WizardRow> &rows = data_.grades[data_.currentGrade].rows;
    if (row < 0 || row >= rows.size())
        return;
    // By place in the list, so that a room that someone named 本班 is still that room.
    rows[row].room = entry <= 0 ? QString() : data_.roomNames.value(entry - 1);
}

void NewSystemForm::editHours(int row, PeriodKind kind, const QString &text)
{
    if (data_.currentGrade < 0 || data_.currentGrade >= data_.grades.size())
        return;
    QList<WizardRow> &rows = data_.grades[data_.currentGrade].rows;
    // Hours are stored on every keystroke, so the arranged line keeps up as the user types.
    // textEdited is not emitted by setText, so pickGrade filling a row does not store back.
    if (row >= 0 && row < rows.size())
        StoreHours(rows[row], kind, text);
    CountArrangedHours();
}

void NewSystemForm::CountArrangedHours() { arrangedLine_->setText(ArrangedLine(data_)); }

// --- Step 4 ---------------------------------------------------------------------------------------

void NewSystemForm::FillAssignLists()
{
    // The lists are rebuilt from data_ each time page 2 is left, and no teacher is current, so
    // nothing can be assigned until one is picked.
    teacherList_->clear();
    subjectList_->clear();
    classList_->clear();
    assignList_->clear();
    for (const WizardTeacher &t : std::as_const(data_.teachers))
        teacherList_->addItem(t.name);
    subjectList_->addItems(data_.subjectNames);
    classList_->addItems(AssignClassList(data_));
    teacherList_->setCurrentRow(-1);
}

QList<WizardAssignment> NewSystemForm::shownAssignments() const
{
    QList<WizardAssignment> list;
    for (int i = 0; i < assignList_->count(); ++i) {
        // The pair is read back from kAssignmentRole, and a missing part becomes an empty string
        // through value().
        const QStringList pair = assignList_->item(i)->data(kAssignmentRole).toStringList();
        list << WizardAssignment{pair.value(0), pair.value(1)};
    }
    return list;
}

void NewSystemForm::showAssignments(const QList<WizardAssignment> &list)
{
    assignList_->clear();
    for (const WizardAssignment &a : list) {
        auto *item = new QListWidgetItem(a.text(), assignList_);
        // Items are checkable so that deleteTicked can remove the ticked ones.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(kAssignmentRole, QStringList{a.subject, a.className});
    }
}

void NewSystemForm::pickTeacher(int row)
{
    // Picking a teacher clears the class choice and loads that teacher's stored assignments into
    // the list.
    teacherList_->setCurrentRow(row);
    classList_->clearSelection();
    classList_->setCurrentRow(-1, QItemSelectionModel::Clear);
    if (row >= 0 && row < data_.teachers.size())
        showAssignments(data_.teachers[row].assignments);
}

void NewSystemForm::pickSubject(int row)
{
    // A subject cannot be chosen before a teacher, so the click is undone.
    if (teacherList_->currentRow() < 0) {
        subjectList_->clearSelection();
        subjectList_->setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    subjectList_->setCurrentRow(row);
}

void NewSystemForm::pickClass(int row)
{
    classList_->setCurrentRow(row);
    const int subject = subjectList_->currentRow();
    // A current row whose item is not selected counts as no subject chosen.
    if (subject < 0 || !subjectList_->currentItem()->isSelected()) {
        prompter().showMessage(QStringLiteral("请选择一门科目！"));
        return;
    }
    const QString entry = classList_->item(row) ? classList_->item(row)->text() : QString();
    // Empty entries and grade headings in the class list are skipped without a message.
    if (entry.isEmpty() || IsGradeHeading(entry))
        return;
    QList<WizardAssignment> list = shownAssignments();
    // AddAssignment's result decides whether the list is redrawn, but the list is saved back to
    // data_ either way.
    if (AddAssignment(list, WizardAssignment{subjectList_->item(subject)->text(), entry}))
        showAssignments(list);
    SaveTeaAssign();
}

void NewSystemForm::deleteTicked()
{
    // Walking from the end keeps the rows still to check from shifting. takeItem hands the item
    // back to the caller, hence the delete.
    for (int i = assignList_->count() - 1; i >= 0; --i)
        if (assignList_->item(i)->checkState() == Qt::Checked)
            delete assignList_->takeItem(i);
    SaveTeaAssign();
}

void NewSystemForm::SaveTeaAssign()
{
    const int teacher = teacherList_->currentRow();
    // With no current teacher nothing is saved.
    if (teacher >= 0)
        velmora::SaveTeaAssign(data_, teacher, shownAssignments());
}

// --- Step 5 ---------------------------------------------------------------------------------------

void NewSystemForm::PrepareSaveStep()
{
    // A location typed or chosen earlier is kept; only an empty box gets a path proposed from the
    // save folder and the name box.
    if (locationBox_->text().isEmpty())
        locationBox_->setText(ProposedLocation(saveFolder_, nameBox_->text()));
    summaryBox_->setPlainText(
        GetSummary(data_, Sys().SchoolName, locationBox_->text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void NewSystemForm::chooseLocation()
{
    try {
        const QString path = dialogs_.saveFile(this, QStringLiteral("保存文件的路径及文件名..."), saveFolder_,
                                               QStringLiteral("课表数据文件 (*.vtx);;所有文件 (*.*)"));
        // A cancelled file dialog returns an empty path and leaves the box as it was.
        if (path.isEmpty())
            return;
        locationBox_->setText(CompletedVtxPath(path));
    } catch (const std::exception &) {
        prompter().showMessage(kFailed);
    }
}

} // namespace velmora
