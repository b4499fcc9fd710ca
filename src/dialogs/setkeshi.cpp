/*
 * Builds the limit-table dialog around table_, a KsTable working copy. LoadKsTable copies the
 * stored tables into table_ and the report list; showRow puts one row into the edit boxes; each
 * keystroke in a box writes table_ and the matching list cell at once. save hands table_ to
 * SaveKsTable, and on a bad cell shows that row and selects its box. compute resets the stored
 * tables to the preset and reloads. Both first check loadedSystem_, which LoadKsTable marks on
 * every load.
 */
#include "dialogs/setkeshi.h"

#include "dialogs/reportlist.h"
#include "dialogs/settingshelp.h"
#include "grid/helpform.h"
#include "model/shape.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace velmora {

namespace {

// Wider than the form's design (7005 twips), so that every caption has room in the program's font.
constexpr int kWidth = 7605;
constexpr int kColumnLeft = 120;
constexpr int kFirstColumnWidth = 900;
constexpr int kColumnWidth = 1260;

// Column 0 is 900 twips wide; the others are 1260 each. Example: column 1 starts at 1020, column 2
// at 2280, column 5 at 6060.
int columnLeft(int i) { return i == 0 ? kColumnLeft : kColumnLeft + kFirstColumnWidth + kColumnWidth * (i - 1); }

} // namespace

SetKeShi::SetKeShi(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("课时和连堂设置"));
    // The caption and the borders are the window system's.
    SetFixedDialogFrame(this, kWidth - 90, 3810);

    const QStringList captions = {QStringLiteral("周课时数"),     QStringLiteral("日最大课时"),
                                  QStringLiteral("上午最大课时"), QStringLiteral("下午最大课时"),
                                  QStringLiteral("连堂次数"),     QStringLiteral("间隔天数")};
    for (int i = 0; i < captions.size(); ++i) {
        auto *caption = new QLabel(captions[i], this);
        caption->setAlignment(Qt::AlignCenter);
        PlaceTwips(caption, columnLeft(i), 120, i == 0 ? kFirstColumnWidth : kColumnWidth, 255);
    }
    // Shows the weekly count of the row in the boxes; it starts at 1, matching shownRow_.
    label2_ = new QLabel(QStringLiteral("1"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    QFont bold = label2_->font();
    bold.setBold(true);
    label2_->setFont(bold);
    PlaceTwips(label2_, kColumnLeft, 420, kFirstColumnWidth, 300);
    for (int i = 0; i < kKsColumns; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Box i sits under caption i + 1, inset 60 twips on each side.
        PlaceTwips(box, columnLeft(i + 1) + 60, 420, kColumnWidth - 120, 300);
        // textEdited fires only on typing, so showRow's setText does not write back into table_.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) { boxEdited(i, text); });
        boxes_ << box;
    }

    const auto &headers = KsColumnCaptions();
    list_ = NewReportList(this, QStringList(headers.begin(), headers.end()));
    list_->setObjectName(QStringLiteral("ListView1"));
    PlaceTwips(list_, 120, 840, kWidth - 330, 2280);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(list_, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem *> selected = list_->selectedItems();
        if (!selected.isEmpty())
            showRow(selected.first()->row() + 1);
    });

    allKinds_ = new QCheckBox(QStringLiteral("将所有课型都纳入周课时"), this);
    allKinds_->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(allKinds_, 120, 3240, 2895, 255);
    PlaceTwips(new QLabel(QStringLiteral("-1表示不作限制"), this), 360, 3510, 2415, 255);

    compute_ = new QPushButton(QStringLiteral("计算"), this);
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    help_ = new QPushButton(QStringLiteral("帮助"), this);
    const QList<QPushButton *> buttons = {compute_, ok_, cancel_, help_};
    for (int i = 0; i < buttons.size(); ++i) {
        // Object names follow the accessors: 计算 is Command3, 确定 Command1, 取消 Command2, 帮助
        // Command4; they sit at 3795, 4725, 5655 and 6585 twips.
        buttons[i]->setObjectName(QStringLiteral("Command%1").arg(QList<int>{3, 1, 2, 4}[i]));
        PlaceTwips(buttons[i], kWidth - 3810 + 930 * i, 3300, 855, 375);
    }
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &SetKeShi::save);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(compute_, &QPushButton::clicked, this, &SetKeShi::compute);
    connect(help_, &QPushButton::clicked, this, [] { HelpForm::ShowHelp(SetKeShiHelpText()); });

    LoadKsTable();
}

// Centred on the screen, not on the settings dialog that owns it.
void SetKeShi::showEvent(QShowEvent *event)
{
    if (!placed_ && screen()) {
        // Shifts the window by the distance from its frame centre to the screen's free-area
        // centre; placed_ limits this to the first showing, so later showings keep the position.
        move(screen()->availableGeometry().center() - frameGeometry().center() + pos());
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void SetKeShi::LoadKsTable()
{
    loadedSystem_.mark();
    // The qualifier calls the namespace function, not this member of the same name.
    table_ = velmora::LoadKsTable();
    allKinds_->setChecked(table_.allKinds);
    list_->clearContents();
    list_->setRowCount(0);
    for (int n = 1; n <= kKsRows; ++n) {
        const KsRow &row = table_.rows[n - 1];
        // Row n − 1 shows the weekly count n and the row's five values.
        SetReportRow(list_, n - 1, {QString::number(n), row[0], row[1], row[2], row[3], row[4]});
    }
    list_->selectRow(0);
    showRow(1);
}

void SetKeShi::showRow(int n)
{
    // Out-of-range counts are ignored, so shownRow_ always indexes a row for boxEdited.
    if (n < 1 || n > kKsRows)
        return;
    shownRow_ = n;
    label2_->setText(QString::number(n));
    for (int i = 0; i < kKsColumns; ++i)
        boxes_[i]->setText(table_.rows[n - 1][i]);
}

void SetKeShi::boxEdited(int i, const QString &text)
{
    table_.rows[shownRow_ - 1][i] = text;
    // Column i + 1, since column 0 holds the weekly count.
    list_->item(shownRow_ - 1, i + 1)->setText(text);
}

void SetKeShi::save()
{
    // Tables of a timetable system that is no longer open must not land in the one that is.
    if (loadedSystem_.refuse(this))
        return;
    // The check box is read only here, when storing.
    table_.allKinds = allKinds_->isChecked();
    if (const std::optional<KsBadCell> bad = SaveKsTable(table_)) {
        // The caption index is column + 1 because caption 0 is the weekly count.
        prompter().showMessage(QStringLiteral("周课时%1的“%2”必须填写整数！")
                                   .arg(bad->n)
                                   .arg(KsColumnCaptions()[bad->column + 1]));
        // The bad row is selected and shown, and its box gets focus with its text selected, ready
        // to retype.
        list_->selectRow(bad->n - 1);
        showRow(bad->n);
        boxes_[bad->column]->setFocus();
        boxes_[bad->column]->selectAll();
        return;
    }
    accept();
}

void SetKeShi::compute()
{
    // The tables are computed into the system open now only from a dialog that shows its tables.
    if (loadedSystem_.refuse(this))
        return;
    // Values typed into the list before 计算 are lost: LoadKsTable rebuilds table_ from the newly
    // computed tables.
    SetDefaultKsTable();
    LoadKsTable();
}

} // namespace velmora
