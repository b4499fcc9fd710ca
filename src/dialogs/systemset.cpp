/*
 * Builds and runs the system settings dialog: five tabs for the basic data, the periods, the
 * preset timetable, the scheduling options and the print options. Every control edits values_, a
 * SystemSettings copy that LoadSettings fills from the model and collect reads back from the
 * widgets. commit saves it with SaveSettings and reports the outcome. Buttons are made through
 * button, which files them by number in commands_ and connects the matching CommandN_Click. The
 * slot-kind and limit-table forms open as single modeless windows, and the preset grid is rebuilt
 * whenever its tab is selected.
 */
#include "dialogs/systemset.h"

#include "dialogs/kexzform.h"
#include "dialogs/loadedsystem.h"
#include "dialogs/presetgrid.h"
#include "dialogs/reportlist.h"
#include "dialogs/setkejs.h"
#include "dialogs/setkeshi.h"
#include "dialogs/settingshelp.h"
#include "grid/helpform.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace velmora {

namespace {

// Heights default to 255 twips, one line of text.
QLabel *label(const QString &text, QWidget *parent, int left, int top, int width, int height = 255)
{
    auto *l = new QLabel(text, parent);
    PlaceTwips(l, left, top, width, height);
    return l;
}

QGroupBox *frame(const QString &title, QWidget *parent, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(title, parent);
    PlaceTwips(f, left, top, width, height);
    return f;
}

// The small picture of every period row: a clock face.
QIcon rowIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 90, 160), 1.4));
    p.setBrush(QColor(235, 242, 252));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    return QIcon(pixmap);
}

// Wider than tall enough for the program's font: the pages and the buttons under them get 300 twips
// more height than the form's design gave them.
constexpr int kWidth = 7170;
// kButtonTop puts the button row 225 twips below the tab widget.
constexpr int kTabHeight = 4995;
constexpr int kButtonTop = kTabHeight + 225;
// Number of print-option frames; each holds three boxes, so printBoxes_ has 12 entries.
constexpr int kPrintFrames = 4;

} // namespace

SystemSet::SystemSet(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("系统设置"));
    // The caption and the borders are the window system's.
    SetFixedDialogFrame(this, kWidth - 90, kButtonTop + 375 + 120);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    PlaceTwips(tabs_, 120, 120, 6855, kTabHeight);
    const QStringList captions = {QStringLiteral("基本信息"), QStringLiteral("课时安排"), QStringLiteral("预设课表"),
                                  QStringLiteral("Qorvin选项"), QStringLiteral("打印选项")};
    for (int i = 0; i < captions.size(); ++i) {
        // Page 2 is the preset grid, which works on values_; the other pages are plain widgets
        // filled by the build functions below.
        QWidget *page = i == 2 ? presetGrid_ = new PresetGrid(values_) : new QWidget;
        page->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        tabs_->addTab(page, captions[i]);
        pages_ << page;
    }
    buildBasicPage(pages_[0]);
    buildPeriodPage(pages_[1]);
    buildOptionPage(pages_[3]);
    buildPrintPage(pages_[4]);

    QPushButton *ok = button(1, QStringLiteral("确定"), this);
    PlaceTwips(ok, 3240, kButtonTop, 1095, 375);
    ok->setDefault(true);
    PlaceTwips(button(2, QStringLiteral("取消"), this), 4560, kButtonTop, 1095, 375);
    PlaceTwips(button(8, QStringLiteral("帮助"), this), 5880, kButtonTop, 1095, 375);
    // Button 2 has no entry in the handler table, so cancel is wired here alone.
    connect(commands_[2], &QPushButton::clicked, this, &QDialog::reject);

    connect(tabs_, &QTabWidget::currentChanged, this, &SystemSet::TabStrip1_Click);
    // Filling the widgets needs every page built first.
    LoadSettings();
    tabs_->setCurrentIndex(0);
}

KeXZForm *SystemSet::slotKindForm() const { return keXZForm_; }

SetKeShi *SystemSet::limitTableForm() const { return setKeShi_; }

QPushButton *SystemSet::button(int n, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("Command%1").arg(n));
    b->setAutoDefault(false);
    // Kept by number so Command1_Click and the cancel connection can reach a button later.
    commands_.insert(n, b);
    const QHash<int, void (SystemSet::*)()> handlers = {
        {1, &SystemSet::Command1_Click}, {3, &SystemSet::Command3_Click}, {4, &SystemSet::Command4_Click},
        {5, &SystemSet::Command5_Click}, {6, &SystemSet::Command6_Click}, {7, &SystemSet::Command7_Click},
        {8, &SystemSet::Command8_Click}};
    // Numbers without an entry in the table are left unconnected.
    if (const auto handler = handlers.value(n, nullptr))
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return b;
}

void SystemSet::buildBasicPage(QWidget *page)
{
    label(QStringLiteral("课表名字"), page, 240, 300, 975);
    kbName_ = new QLineEdit(page);
    kbName_->setObjectName(QStringLiteral("Text3"));
    PlaceTwips(kbName_, 1320, 240, 4935, 330);

    QGroupBox *basics = frame(QStringLiteral("基础数据（修改以下数据会清空现有课表！）"), page, 240, 840, 6135, 2055);
    basics->setObjectName(QStringLiteral("Frame5"));
    label(QStringLiteral("几周一个循环Qorvin"), basics, 240, 480, 2055);
    weeks_ = new QComboBox(basics);
    weeks_->setObjectName(QStringLiteral("Combo1"));
    PlaceTwips(weeks_, 2400, 420, 1095, 330);
    label(QStringLiteral("课的类型（第一个必须为正课）"), basics, 240, 1080, 3255);
    kinds_ = new QLineEdit(basics);
    kinds_->setObjectName(QStringLiteral("Text4"));
    PlaceTwips(kinds_, 240, 1380, 5655, 330);
}

void SystemSet::buildPeriodPage(QWidget *page)
{
    periods_ = NewReportList(page, {QStringLiteral("序号"), QStringLiteral("名称"), QStringLiteral("时间"),
                                    QStringLiteral("连堂标志"), QStringLiteral("上课时间"), QStringLiteral("下课时间")});
    periods_->setObjectName(QStringLiteral("ListView1"));
    PlaceTwips(periods_, 120, 60, 6375, 3735);
    const int widths[] = {735, 1215, 1095, 1095, 1035, 1035};
    for (int c = 0; c < 6; ++c)
        periods_->setColumnWidth(c, TwipsToPx(widths[c]));
    // A double click on a period row edits it like the 修改 button.
    connect(periods_, &QTableWidget::cellDoubleClicked, this, [this] { Command5_Click(); });

    PlaceTwips(button(7, QStringLiteral("课性质设置"), page), 120, 3900, 1335, 375);
    PlaceTwips(button(3, QStringLiteral("增加"), page), 3600, 3900, 915, 375);
    PlaceTwips(button(4, QStringLiteral("减少"), page), 4620, 3900, 915, 375);
    PlaceTwips(button(5, QStringLiteral("修改"), page), 5640, 3900, 915, 375);
}

void SystemSet::buildOptionPage(QWidget *page)
{
    QGroupBox *limits = frame(QStringLiteral("教师一天中最大课时"), page, 120, 60, 4335, 1815);
    limits->setObjectName(QStringLiteral("Frame2"));
    label(QStringLiteral("最多"), limits, 2040, 270, 735);
    label(QStringLiteral("(0表示不限制)"), limits, 2880, 270, 1335);
    QLabel *least = label(QStringLiteral("最少"), limits, 3600, 270, 735);
    // The 最少 heading is hidden along with the minimum boxes below it.
    least->hide();
    const QStringList rows = {QStringLiteral("上课节数："), QStringLiteral("正课节数："),
                              QStringLiteral("上午的正课节数："), QStringLiteral("下午的正课节数：")};
    for (int i = 0; i < 4; ++i) {
        const int top = 540 + 300 * i;
        QLabel *caption = label(rows[i], limits, 120, top + 30, 1815);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *most = new QLineEdit(limits);
        most->setObjectName(QStringLiteral("Text1_%1").arg(i));
        PlaceTwips(most, 2040, top, 735, 285);
        teaMax_ << most;
        // The minimums are kept and saved, but not offered.
        auto *fewest = new QLineEdit(limits);
        fewest->setObjectName(QStringLiteral("Text2_%1").arg(i));
        PlaceTwips(fewest, 3600, top, 615, 285);
        fewest->hide();
        teaMin_ << fewest;
    }

    QGroupBox *advanced = frame(QStringLiteral("高级设置"), page, 4575, 60, 1920, 1815);
    advanced->setObjectName(QStringLiteral("Frame4"));
    PlaceTwips(button(6, QStringLiteral("课时设置"), advanced), 420, 720, 1095, 375);

    QGroupBox *qorvin = frame(QStringLiteral("Qorvin选项"), page, 120, 1935, 6375, 2415);
    qorvin->setObjectName(QStringLiteral("Frame1"));
    options_ = new QListWidget(qorvin);
    options_->setObjectName(QStringLiteral("List1"));
    PlaceTwips(options_, 120, 300, 6135, 1995);
}

void SystemSet::buildPrintPage(QWidget *page)
{
    const QStringList frames = {QStringLiteral("班课表"), QStringLiteral("年级课表"), QStringLiteral("教师课表"),
                                QStringLiteral("教室课表")};
    const QStringList boxes[] = {
        {QStringLiteral("课程"), QStringLiteral("教师"), QStringLiteral("教室")},
        {QStringLiteral("课程"), QStringLiteral("教师"), QStringLiteral("教室")},
        {QStringLiteral("课程"), QStringLiteral("班级"), QStringLiteral("教室")},
        {QStringLiteral("课程"), QStringLiteral("班级"), QStringLiteral("教师")},
    };
    for (int f = 0; f < kPrintFrames; ++f) {
        QGroupBox *g = frame(frames[f], page, 120, 60 + 840 * f, 6375, 735);
        g->setObjectName(QStringLiteral("Frame3_%1").arg(f));
        for (int b = 0; b < 3; ++b) {
            auto *box = new QCheckBox(boxes[f][b], g);
            box->setObjectName(QStringLiteral("Check%1_%2").arg(f + 1).arg(b));
            PlaceTwips(box, 240 + 2040 * b, 330, 1815, 255);
            printBoxes_ << box;
        }
        // The courses are always printed.
        printBoxes_[3 * f]->setEnabled(false);
        printBoxes_[3 * f]->setChecked(true);
        // The 教室课表 frame is hidden, but its boxes still take part in load and collect.
        g->setVisible(f < 3);
    }
    vertical_ = new QCheckBox(QStringLiteral("纵向打印课表"), page);
    vertical_->setObjectName(QStringLiteral("Check5"));
    PlaceTwips(vertical_, 240, 2640, 2415, 255);
    QLabel *note = label(QStringLiteral("注意：以上设置仅当显示为“课程”视图时有效。"), page, 240, 3120, 6135);
    note->setObjectName(QStringLiteral("Label5"));
}

void SystemSet::LoadSettings()
{
    // Qualified, because the member of the same name hides the free function.
    values_ = velmora::LoadSettings();
    showPeriods();
    for (int i = 0; i < 4; ++i) {
        teaMax_[i]->setText(values_.teaMax[i]);
        teaMin_[i]->setText(values_.teaMin[i]);
    }
    options_->clear();
    for (int row = 0; row < kQvOptRows; ++row) {
        auto *item = new QListWidgetItem(QvOptCaptions()[row], options_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(values_.options[row] ? Qt::Checked : Qt::Unchecked);
    }
    // Positions 2, 3, 5, 6, 8, 9, 11, 12 and 13 of the print options; the course boxes keep their
    // design state.
    for (int f = 0; f < kPrintFrames; ++f)
        for (int b = 1; b < 3; ++b)
            printBoxes_[3 * f + b]->setChecked(values_.print[3 * f + b]);
    vertical_->setChecked(values_.print[12]);
    weeks_->clear();
    weeks_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // A week count outside 1 to 4 is not found, so nothing is selected and collect keeps the old
    // count.
    weeks_->setCurrentIndex(weeks_->findText(QString::number(values_.weeks)));
    kbName_->setText(values_.kbName);
    kinds_->setText(values_.kinds);
}

void SystemSet::showPeriods()
{
    // The icon is painted once and reused for every row and every call.
    static const QIcon icon = rowIcon();
    periods_->setRowCount(static_cast<int>(values_.periods.size()));
    for (int r = 0; r < values_.periods.size(); ++r) {
        const PeriodRow &row = values_.periods[r];
        // The first column shows the 1-based period number.
        SetReportRow(periods_, r, {QString::number(r + 1), row.name, row.half, row.lt, row.start, row.end}, &icon);
    }
}

void SystemSet::collect()
{
    values_.kbName = kbName_->text();
    // The box offers 1 to 4 only; without a choice the week count stays.
    if (weeks_->currentIndex() >= 0)
        values_.weeks = weeks_->currentIndex() + 1;
    values_.kinds = kinds_->text();
    for (int i = 0; i < 4; ++i) {
        values_.teaMax[i] = teaMax_[i]->text();
        values_.teaMin[i] = teaMin_[i]->text();
    }
    for (int row = 0; row < kQvOptRows; ++row)
        values_.options[row] = options_->item(row)->checkState() == Qt::Checked;
    for (int i = 0; i < 3 * kPrintFrames; ++i)
        values_.print[i] = printBoxes_[i]->isChecked();
    // Index 12, after the 12 frame boxes, holds the vertical-print choice.
    values_.print[12] = vertical_->isChecked();
}

const SystemSettings &SystemSet::settings()
{
    // The getter reads the widgets first, so it reflects unsaved edits.
    collect();
    return values_;
}

SaveResult SystemSet::commit()
{
    collect();
    const SaveResult result = SaveSettings(values_);
    // The save puts the kinds text into the form it takes it in.
    kinds_->setText(values_.kinds);
    // settingsSaved is also emitted when only the periods were refused.
    if (result.outcome == SaveOutcome::Saved || result.outcome == SaveOutcome::PeriodsRefused)
        emit settingsSaved();
    return result;
}

void SystemSet::systemReplaced()
{
    prompter().showMessage(kSystemReplaced);
    reject();
}

void SystemSet::Command1_Click()
{
    const SaveResult result = commit();
    switch (result.outcome) {
    case SaveOutcome::Saved: accept(); break;
    case SaveOutcome::SystemReplaced: systemReplaced(); break;
    // A refused save keeps the dialog open on the page that needs the change.
    case SaveOutcome::KindsRefused:
        tabs_->setCurrentIndex(0);
        kinds_->setFocus();
        break;
    case SaveOutcome::PeriodsRefused: tabs_->setCurrentIndex(1); break;
    case SaveOutcome::LimitsRefused:
        tabs_->setCurrentIndex(3);
        // The reported box is focused only when it is one of the four maximum boxes.
        if (result.limitBox >= 0 && result.limitBox < 4) {
            teaMax_[result.limitBox]->setFocus();
            teaMax_[result.limitBox]->selectAll();
        }
        break;
    }
}

void SystemSet::Command3_Click()
{
    // AddPeriodRow refuses once a day has kMaxPeriodsPerDay periods.
    if (!AddPeriodRow(values_.periods)) {
        prompter().showMessage(QStringLiteral("一天最多只能有%1节课！").arg(kMaxPeriodsPerDay));
        return;
    }
    showPeriods();
}

void SystemSet::Command4_Click()
{
    if (values_.periods.isEmpty())
        return;
    // Only the last period can be removed, whatever row is selected.
    values_.periods.removeLast();
    showPeriods();
}

void SystemSet::Command5_Click()
{
    if (values_.periods.isEmpty())
        return;
    const int row = periods_->currentRow();
    // The index is 1-based, and no valid selection means the first row. For example, selected row
    // 2 gives idx 3.
    const int idx = (row >= 0 && row < values_.periods.size() ? row : 0) + 1;
    SetKeJs dialog(this);
    dialog.JsStr = PeriodRowJsStr(values_.periods, idx);
    dialog.exec();
    // The dialog's string is applied after exec, however the dialog closed.
    ApplyPeriodJsStr(values_.periods, idx, dialog.JsStr);
    showPeriods();
}

void SystemSet::Command6_Click()
{
    ShowModelessOnce(setKeShi_, [this] { return new SetKeShi(this); });
}

void SystemSet::Command7_Click()
{
    // The settings are saved before the slot-kind form opens. Only a replaced system stops it; a
    // refused save still opens the form.
    if (commit().outcome == SaveOutcome::SystemReplaced) {
        systemReplaced();
        return;
    }
    ShowModelessOnce(keXZForm_, [this] { return new KeXZForm(this); });
}

// The tab index plus 1 gives the help tab numbers 1 to 5.
void SystemSet::Command8_Click() { HelpForm::ShowHelp(SystemSetHelpText(tabs_->currentIndex() + 1)); }

void SystemSet::TabStrip1_Click(int index)
{
    // The preset grid is rebuilt on each visit, so it reflects period and week edits made on the
    // other tabs.
    if (index == 2)
        presetGrid_->BuildPresetGrid();
}

} // namespace velmora
