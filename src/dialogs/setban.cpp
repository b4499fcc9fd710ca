/*
 * Runs the class properties dialog, which edits one class of BanList at a time. It covers the
 * class's subject rows, its name, short name and grade, and two flags. rows_ is a working copy
 * shown in list_, and it reaches the model only through save. load picks the class from the index
 * ban, marks the timetable it loaded in loadedSystem_ and builds the grid's columns from the
 * lesson kinds; LoadBan then fills the boxes and rows. Commands that touch the model first check,
 * through loadedSystem_.refuse or classStillThere, that the timetable and class are still there.
 * Commands that leave or replace the class call save first and go on only when it agrees.
 */
#include "dialogs/setban.h"

#include "dialogs/formlayout.h"
#include "dialogs/saveban.h"
#include "dialogs/settingshelp.h"
#include "grid/helpform.h"
#include "grid/songti.h"
#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/newban.h"
#include "pickers/setkm.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace velmora {

namespace {

// The dialog's size in twips.
constexpr int kWidth = 7485;
constexpr int kHeight = 5085;
// The widths of the name, teacher, room, requirement and 正课 columns; index kFixedColumns is 正课.
constexpr int kListColumnWidths[] = {1411, 1058, 1058, 1235, 882};
constexpr int kFixedColumns = 4;    // name, teacher, room, requirement; the hours follow
constexpr int kKindColumnWidth = 600; // the columns of the lesson kinds after 正课

} // namespace

SetBan::SetBan(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("设置班的属性"));
    SetFixedDialogFrame(this, kWidth, kHeight);
    // The layout was made for 9-point type: the longer captions need it to fit their boxes.
    QFont nine = font();
    nine.setPointSize(9);
    setFont(nine);

    auto *strip = new QWidget(this);
    PlaceTwips(strip, 120, 0, 7215, 400);
    PlaceTwips(new QLabel(QStringLiteral("当前剪贴板中的班："), strip), 120, 120, 1695, 255);
    clipLabel_ = new QLabel(strip);
    QFont clipFont = SongTi(font(), 10, true, false);
    clipFont.setPointSizeF(10.5);
    clipLabel_->setFont(clipFont);
    QPalette grey = clipLabel_->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    clipLabel_->setPalette(grey);
    PlaceTwips(clipLabel_, 1920, 120, 3015, 255);
    // Each button is numbered, and its object name "Command<number>" is what Command() finds.
    copyButton_ = addButton(strip, 9, QStringLiteral("复制设置"), 4680, 0, 1215, 375, &SetBan::copySettings);
    pasteButton_ = addButton(strip, 10, QStringLiteral("粘贴设置"), 6000, 0, 1215, 375, &SetBan::pasteSettings);

    auto *frame = new QGroupBox(QStringLiteral("任课情况"), this);
    PlaceTwips(frame, 120, 480, 7215, 2775);
    list_ = new QTableWidget(frame);
    PlaceTwips(list_, 120, 240, 6975, 1995);
    list_->setShowGrid(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font height plus 3 pixels high.
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 3);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->setWordWrap(false);
    list_->viewport()->installEventFilter(this);
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this] { editRow(); });

    // The row buttons: number, caption and left edge, all at top 2280 in the frame.
    const struct {
        int number;
        const char *caption;
        int left;
        void (SetBan::*command)();
    } rowButtons[] = {
        {3, "增加", 1440, &SetBan::addRow},   {4, "删除", 2400, &SetBan::deleteRow},
        {5, "修改", 3360, &SetBan::editRow},  {6, "上移", 4320, &SetBan::moveUp},
        {7, "下移", 5280, &SetBan::moveDown}, {8, "检查", 6240, &SetBan::checkHours},
    };
    for (const auto &b : rowButtons)
        addButton(frame, b.number, QString::fromUtf8(b.caption), b.left, 2280, 855, 375, b.command);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Menu_R"));
    const struct {
        const char *name;
        const char *caption;
        void (SetBan::*command)();
    } items[] = {
        {"Menu_R_Edit", "修改", &SetBan::editRow}, {"Menu_R_Add", "增加", &SetBan::addRow},
        {"Menu_R_Del", "删除", &SetBan::deleteRow}, {nullptr, nullptr, nullptr},
        {"Menu_R_Up", "上移", &SetBan::moveUp},     {"Menu_R_Down", "下移", &SetBan::moveDown},
    };
    for (const auto &item : items) {
        // An entry without a name stands for a separator.
        if (!item.name) {
            menu_->addSeparator();
            continue;
        }
        QAction *a = menu_->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        const auto command = item.command;
        connect(a, &QAction::triggered, this, [this, command] { (this->*command)(); });
    }

    const QFont big = SongTi(font(), 12, true, false);
    gradeBox_ = new QComboBox(this);
    gradeBox_->setEditable(true);
    // The box can be typed into, but typed text is not added as an item; chooseGrade reads
    // currentText.
    gradeBox_->setInsertPolicy(QComboBox::NoInsert);
    gradeBox_->setFont(big);
    PlaceTwips(gradeBox_, 240, 3360, 1575, 360);
    // activated is emitted only for a choice by the user, not for setCurrentText in LoadBan, so
    // loading a class does not move.
    connect(gradeBox_, &QComboBox::activated, this, [this] { chooseGrade(); });
    nameBox_ = NameBox(this);
    PlaceTwips(nameBox_, 1920, 3375, 1215, 390);
    addButton(this, 12, QStringLiteral("↑"), 3240, 3360, 375, 220, &SetBan::previousClass);
    addButton(this, 11, QStringLiteral("↓"), 3240, 3600, 375, 220, &SetBan::nextClass);
    shortLabel_ = new QLabel(this);
    shortLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(shortLabel_, 4080, 3390, 1455, 255);
    shortNameBox_ = new QLineEdit(this);
    PlaceTwips(shortNameBox_, 5640, 3345, 1575, 270);
    ownPresetBox_ = new QCheckBox(QStringLiteral("自定义预设课表"), this);
    PlaceTwips(ownPresetBox_, 4680, 3720, 2055, 255);
    simpleBox_ = new QCheckBox(QStringLiteral("在课表中的班级名字使用简称"), this);
    PlaceTwips(simpleBox_, 4680, 3960, 2655, 255);
    addButton(this, 13, QStringLiteral("新建"), 240, 3960, 975, 375, &SetBan::newClass);
    addButton(this, 14, QStringLiteral("删除"), 1440, 3960, 975, 375, &SetBan::deleteClass);
    addButton(this, 15, QStringLiteral("改名"), 2640, 3960, 975, 375, &SetBan::renameClass);
    TwipsSeparator(this, 120, 4440, 7200);
    addButton(this, 1, QStringLiteral("确定"), 3480, 4560, 1095, 375, &SetBan::confirm);
    addButton(this, 2, QStringLiteral("取消"), 4800, 4560, 1095, 375, &QDialog::reject);
    addButton(this, 16, QStringLiteral("帮助"), 6120, 4560, 1095, 375, &SetBan::help);
}

template <typename Handler>
QPushButton *SetBan::addButton(QWidget *parent, int number, const QString &caption, int left, int top, int width,
                               int height, Handler command)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("Command%1").arg(number));
    // No button answers Enter.
    b->setAutoDefault(false);
    PlaceTwips(b, left, top, width, height);
    // command is a member pointer called on this, which also accepts &QDialog::reject.
    connect(b, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    return b;
}

QPushButton *SetBan::Command(int number) const
{
    // Gives null when no button has that number.
    return findChild<QPushButton *>(QStringLiteral("Command%1").arg(number));
}

SetBan *SetBan::showModeless(QWidget *owner)
{
    return ShowModelessOnce(modeless_, [owner] {
        auto *dialog = new SetBan(owner);
        // The new dialog is loaded before it is returned for showing.
        dialog->load();
        return dialog;
    });
}

void SetBan::showModal()
{
    // A window opened without blocking may be open too; this one is separate and each saves what it
    // shows into the class it loaded.
    SetBan dialog;
    dialog.load();
    dialog.exec();
}

void SetBan::load()
{
    const TimetableSystem &s = Sys();
    // An out-of-range index falls back to class 0 and is written back into ban.
    if (ban < 0 || ban >= s.BanList.size())
        ban = 0;
    ban_ = ban;
    // Marks the timetable now open, which refuse later compares against.
    loadedSystem_.mark();
    gradeBox_->clear();
    for (const Grade &g : s.LjList)
        gradeBox_->addItem(g.name);

    QStringList headers{QStringLiteral("名称"), QStringLiteral("教师"), QStringLiteral("教室"),
                        QStringLiteral("特殊要求"), kZhengKe};
    headers << s.KeXZNames.mid(1);
    list_->setColumnCount(headers.size());
    list_->setHorizontalHeaderLabels(headers);
    for (int col = 0; col < headers.size(); ++col)
        list_->setColumnWidth(col, TwipsToPx(col <= kFixedColumns ? kListColumnWidths[col] : kKindColumnWidth));
    LoadBan(ban_);
}

void SetBan::LoadBan(int c)
{
    const TimetableSystem &s = Sys();
    ownPresetBox_->setChecked(false);
    // The boxes are filled only for the edited class. pasteSettings calls this with the copied
    // class, which leaves the boxes as they are.
    if (c == ban_) {
        const Class &cls = s.BanList[ban_];
        showTitle();
        nameBox_->setText(cls.name);
        shortNameBox_->setText(cls.shortName);
        gradeBox_->setCurrentText(cls.lj);
        shortLabel_->setText(QStringLiteral("简称：") + cls.ljShort);
        loadedName_ = BanFullName(ban_);
    }
    simpleBox_->setChecked(s.KbSimple);
    rows_ = LoadBanRows(c, ban_);
    showRows(-1);
    // The flag is read from class c, and stays unchecked for an index outside the list.
    ownPresetBox_->setChecked(c >= 0 && c < s.BanList.size() && s.BanList[c].ownPreset);
    updatePaste();
}

void SetBan::showRows(int selected)
{
    const QIcon icon = RowIcon();
    list_->clearContents();
    list_->setRowCount(rows_.size());
    for (int r = 0; r < rows_.size(); ++r) {
        const BanRow &row = rows_[r];
        QStringList cells{row.km, row.tea, row.room, row.ts};
        cells << row.hours;
        // Cells are the four fixed fields and then the hours; cells beyond the column count are
        // dropped.
        for (int col = 0; col < cells.size() && col < list_->columnCount(); ++col) {
            auto *item = new QTableWidgetItem(cells[col]);
            if (col == 0)
                item->setIcon(icon);
            list_->setItem(r, col, item);
        }
    }
    selectRow(selected);
}

int SetBan::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = list_->selectedRanges();
    // With single selection, the first range's top row is the selected row.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void SetBan::selectRow(int row)
{
    list_->clearSelection();
    if (row < 0 || row >= list_->rowCount()) {
        // Clears the current item, so no row stays current.
        list_->setCurrentItem(nullptr);
        return;
    }
    list_->selectRow(row);
    list_->scrollToItem(list_->item(row, 0));
}

// Other windows may delete, rename or create classes while this one is open without blocking, or
// replace the whole timetable. The class it edits is found again by the name it had here; when it is
// gone the window closes, so that its rows never reach another class; when the timetable was
// replaced the window says so and closes, whether or not the new one has a class of that name.
bool SetBan::classStillThere()
{
    if (loadedSystem_.refuse(this))
        return false;
    const TimetableSystem &s = Sys();
    // The quick case: the index still holds the loaded class.
    if (ban_ >= 0 && ban_ < s.BanList.size() && BanFullName(ban_) == loadedName_)
        return true;
    const int found = FindBan(loadedName_);
    if (found >= 0) {
        ban_ = found;
        // The class moved; both ban_ and ban follow it.
        ban = static_cast<qint16>(found);
        return true;
    }
    // singleShot with 0 closes the window after the running command returns, not while it is
    // running.
    QTimer::singleShot(0, this, &QDialog::reject);
    return false;
}

// Saves; after a save that failed in part, "是否继续？" decides whether the command goes on.
bool SetBan::save()
{
    if (loadedSystem_.refuse(this))
        return false;
    // The blank record of a system without classes is no class: nothing can be saved into it, and a
    // class made from it (新建) is where the dialog goes next.
    if (loadedName_.isEmpty())
        return true;
    if (!classStillThere())
        return false;
    // Nothing of the class is saved while an hours text cannot be: the row and its text stay shown.
    if (const std::optional<BadHours> bad = FindBadHours(rows_)) {
        prompter().showMessage(bad->message);
        selectRow(bad->row);
        return false;
    }
    const BanForm form{rows_, nameBox_->text(), shortNameBox_->text(), simpleBox_->isChecked(),
                       ownPresetBox_->isChecked()};
    // SaveBan returns its error text, which is empty when everything was saved.
    const QString errors = SaveBan(ban_, form);
    // The save may change the class's name, so the full name is read again.
    loadedName_ = BanFullName(ban_);
    showTitle();
    // Lets the rest of the program follow the saved class.
    treeHost().followModel();
    return errors.isEmpty() || prompter().askYesNo(SaveBanQuestion(errors)) == Answer::Yes;
}

// The title names the class the window edits, under its name of now.
void SetBan::showTitle() { setWindowTitle(QStringLiteral("设置") + BanFullName(ban_)); }

void SetBan::moveTo(int c)
{
    ban_ = c;
    // ban follows ban_.
    ban = static_cast<qint16>(c);
    LoadBan(c);
}

// The clipboard label and 粘贴设置 show the copied class; once it is forgotten (a class was deleted,
// another system loaded) the label is emptied and nothing can be pasted.
void SetBan::updatePaste()
{
    const TimetableSystem &s = Sys();
    // Something counts as copied only while the index is valid and that class has a name.
    const bool copied = s.BanClip >= 0 && s.BanClip < s.BanList.size() && !s.BanList[s.BanClip].name.isEmpty();
    clipLabel_->setText(copied ? BanFullName(s.BanClip) : QString());
    pasteButton_->setEnabled(copied);
}

QString SetBan::editSubject(const QString &theSet)
{
    SetKm dialog(this);
    // TheSet carries the row's text into the one-subject dialog and its result back out; it is
    // empty for a new row.
    dialog.TheSet = theSet;
    dialog.exec();
    return dialog.TheSet;
}

void SetBan::addRow()
{
    // The one-subject dialog adds a subject it is given to the timetable open now.
    if (loadedSystem_.refuse(this))
        return;
    // AddBanRow gives the new row's index, or a negative value when nothing was added.
    const int row = AddBanRow(rows_, editSubject(QString()));
    if (row >= 0)
        showRows(row);
}

void SetBan::deleteRow()
{
    const int r = selectedRow();
    if (r < 0)
        return;
    // Changes only the working copy; the model is written on save.
    rows_.removeAt(r);
    showRows(-1);
}

void SetBan::editRow()
{
    const int r = selectedRow();
    if (r < 0 || loadedSystem_.refuse(this))
        return;
    const int target = EditBanRow(rows_, r, editSubject(BanRowToKmset(ban_, r, rows_[r])));
    if (target >= 0)
        showRows(target);
}

void SetBan::moveUp()
{
    const int r = selectedRow();
    if (r <= 0)
        return;
    // Swaps in the working copy, and the selection follows the moved row.
    rows_.swapItemsAt(r, r - 1);
    showRows(r - 1);
}

void SetBan::moveDown()
{
    const int r = selectedRow();
    // The last row cannot move down.
    if (r < 0 || r >= rows_.size() - 1)
        return;
    rows_.swapItemsAt(r, r + 1);
    showRows(r + 1);
}

void SetBan::checkHours()
{
    // The check uses the shown rows, not the saved ones.
    if (classStillThere())
        prompter().showMessage(CheckBanHours(ban_, rows_));
}

void SetBan::chooseGrade()
{
    if (!classStillThere())
        return;
    const QString grade = gradeBox_->currentText();
    const TimetableSystem &s = Sys();
    // For a grade that has classes, the dialog saves and moves to the first class of that grade.
    for (int c = 0; c < s.BanList.size(); ++c) {
        if (s.BanList[c].lj == grade) {
            if (save())
                moveTo(c);
            return;
        }
    }
    // A grade without classes offers a new class in it, and the dialog moves there only when one
    // was made and the save agreed.
    const int made = NewBan::showModal(this, grade);
    if (made >= 0 && save())
        moveTo(made);
}

void SetBan::previousClass() { walkGrade(-1); }

void SetBan::nextClass() { walkGrade(1); }

// The nearest class before (step -1) or after (step 1) this one whose grade the grade box names.
void SetBan::walkGrade(int step)
{
    if (!classStillThere())
        return;
    const QString grade = gradeBox_->currentText();
    // Walks from the neighbouring index in the step's direction up to the list's ends; with no
    // match, nothing happens.
    for (int c = ban_ + step; c >= 0 && c < Sys().BanList.size(); c += step) {
        if (Sys().BanList[c].lj == grade) {
            if (save())
                moveTo(c);
            return;
        }
    }
}

void SetBan::newClass()
{
    if (!classStillThere())
        return;
    // The new class is offered in this class's grade.
    const int made = NewBan::showModal(this, Sys().BanList[ban_].lj);
    if (made >= 0 && save())
        moveTo(made);
}

void SetBan::deleteClass()
{
    if (!classStillThere())
        return;
    // Deletes at once, without saving, so unsaved rows are dropped.
    DelBan(ban_);
    treeHost().followModel();
    const TimetableSystem &s = Sys();
    // A blank first record means no class is left, and the window closes.
    if (s.BanList[0].name.isEmpty()) {
        reject();
        return;
    }
    const QString grade = gradeBox_->currentText();
    // Moves to the first class of the grade the box names, and closes when that grade has none.
    for (int c = 0; c < s.BanList.size(); ++c) {
        if (s.BanList[c].lj == grade) {
            moveTo(c);
            return;
        }
    }
    reject();
}

void SetBan::renameClass()
{
    if (!classStillThere() || loadedName_.isEmpty())
        return;
    const QString answer =
        prompter().inputBox(QStringLiteral("请输入新班的名字："), Sys().BanList[ban_].name).trimmed();
    // An empty answer or a negative result from RenameBan changes nothing.
    if (answer.isEmpty() || RenameBan(ban_, answer) < 0)
        return;
    // The box shows the name as the model now stores it.
    nameBox_->setText(Sys().BanList[ban_].name);
    loadedName_ = BanFullName(ban_);
    showTitle();
    treeHost().followModel();
}

void SetBan::copySettings()
{
    // Saves first, so the clip points at this class's saved settings.
    if (!save())
        return;
    TimetableSystem &s = Sys();
    s.BanClip = static_cast<qint16>(ban_);
    updatePaste();
}

void SetBan::pasteSettings()
{
    if (!save())
        return;
    TimetableSystem &s = Sys();
    const int clip = s.BanClip;
    if (clip < 0 || clip >= s.BanList.size() || s.BanList[clip].name.isEmpty())
        return;
    QList<Cell> &to = s.BanList[ban_].kb;
    const QList<Cell> &from = s.BanList[clip].kb;
    // Only each cell's preset is copied, for slots up to MaxNjs() that both classes have.
    for (int njs = 0; njs <= MaxNjs() && njs < to.size() && njs < from.size(); ++njs)
        to[njs].preset = from[njs].preset;
    treeHost().followModel();
    // Called with the copied class: the boxes stay as they are, while the rows and the preset flag
    // are loaded from the copied class.
    LoadBan(clip);
}

void SetBan::confirm()
{
    if (save())
        accept();
}

void SetBan::help() { HelpForm::ShowHelp(SetBanHelpText()); }

void SetBan::keyPressEvent(QKeyEvent *event)
{
    // No button answers Esc either.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SetBan::changeEvent(QEvent *event)
{
    // When the window becomes active, the paste state is refreshed. current() comes first, so a
    // replaced timetable does not get classStillThere's refusal at every activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loadedSystem_.current() && classStillThere())
        updatePaste();
    QDialog::changeEvent(event);
}

bool SetBan::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A right release over a non-empty list opens the menu and consumes the event.
        if (mouse->button() == Qt::RightButton && list_->rowCount() > 0) {
            menu_->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
