/*
 * Builds and drives the teacher properties dialog: the assignment table, the sex picture and load
 * summary, and the name, pinyin, sex, group and special fields. LoadTea rebuilds the table columns
 * from KeXZNames, then fills the fields from TeaList at index tea. The assignments live in rows_,
 * a working copy that the assignment picker, the row menu and the class-subject editor change, and
 * that showRows and ShowTeaLoad redraw. Only save passes rows_, with the fields, to SaveTea. The
 * sex travels as picture_, which the radio options set through optionClicked. An event filter
 * turns clicks on the group and special boxes into their pickers, and a right click on the table
 * into the row menu.
 */
#include "dialogs/settea.h"

#include "dialogs/formlayout.h"
#include "dialogs/selectgroup.h"
#include "model/entities.h"
#include "model/kmsetstr.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "pickers/newteacher.h"
#include "pickers/selectkm4.h"
#include "pickers/selecttstea.h"
#include "pickers/setkm.h"
#include "pickers/teacherpicture.h"
#include "platform/services.h"
#include "platform/widgets/twips.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace velmora {

namespace {

// Converts twips to pixels for the fixed size and the column widths.
int px(int twips) { return TwipsToPx(twips); }

constexpr int kWidth = 7320;
constexpr int kListHeight = 2400;
constexpr int kPictureSize = 32;
// Passed with the teacher's name to TreeView1Select, so the tree selects the teacher being shown.
const QString kTeacherKey = QStringLiteral("Ste");

} // namespace

SetTea::SetTea(QWidget *parent) : PropertyForm(QStringLiteral("教师属性"), parent)
{

    list_ = ReportList(this, {}, {});
    PlaceTwips(list_, 120, 120, kWidth - 240, kListHeight);
    // Mouse events over an item view's cells arrive at its viewport, not at the table, so the
    // filter for the right-click menu sits there.
    list_->viewport()->installEventFilter(this);

    const int rowTop = 120 + kListHeight + 120;
    picture1_ = new QLabel(this);
    PlaceTwips(picture1_, 120, rowTop, 540, 540);
    load_ = new QLabel(this);
    PlaceTwips(load_, 780, rowTop, 4800, 540);
    load_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    assign_ = new QPushButton(QStringLiteral("任课情况"), this);
    // Right-aligned: the form width less the 120-twip margin and the button's own 1215 twips.
    PlaceTwips(assign_, kWidth - 120 - 1215, rowTop + 80, 1215, 375);
    TwipsSeparator(this, 120, rowTop + 600, kWidth - 240);

    const int fieldsTop = rowTop + 720;
    TwipsLabel(QStringLiteral("教师姓名："), this, 120, fieldsTop, 1080);
    name_ = NameBox(this);
    PlaceTwips(name_, 1200, fieldsTop - 30, 1680, 390);
    PlaceTwips(upButton(), 2940, fieldsTop - 30, 390, 390);
    PlaceTwips(downButton(), 3360, fieldsTop - 30, 390, 390);

    male_ = new QRadioButton(QStringLiteral("男"), this);
    PlaceTwips(male_, 1200, fieldsTop + 480, 720, 300);
    female_ = new QRadioButton(QStringLiteral("女"), this);
    PlaceTwips(female_, 1980, fieldsTop + 480, 720, 300);
    // Either option or none is chosen: a teacher's sex may be unset.
    male_->setAutoExclusive(false);
    female_->setAutoExclusive(false);
    // With auto-exclusivity off, a click on the checked option would clear it. Each handler
    // re-checks its own option and clears the other, so a click can only switch the sex, never
    // unset it.
    connect(male_, &QRadioButton::clicked, this, [this] {
        female_->setChecked(false);
        male_->setChecked(true);
        optionClicked();
    });
    connect(female_, &QRadioButton::clicked, this, [this] {
        male_->setChecked(false);
        female_->setChecked(true);
        optionClicked();
    });


    // The right column places labels at 3960 and boxes from 5040 out to 120 twips from the edge:
    // 7320 - 120 - 5040 = 2160 twips wide.
    const int right = 3960, boxLeft = 5040, boxWidth = kWidth - 120 - boxLeft;
    TwipsLabel(QStringLiteral("拼音码："), this, right, fieldsTop, 1080);
    py_ = new QLineEdit(this);
    PlaceTwips(py_, boxLeft, fieldsTop - 30, boxWidth, 330);
    TwipsLabel(QStringLiteral("所属组："), this, right, fieldsTop + 480, 1080);
    groups_ = new QLineEdit(this);
    PlaceTwips(groups_, boxLeft, fieldsTop + 450, boxWidth, 330);
    TwipsLabel(QStringLiteral("特殊情况："), this, right, fieldsTop + 960, 1080);
    special_ = new QLineEdit(this);
    PlaceTwips(special_, boxLeft, fieldsTop + 930, boxWidth, 330);
    // Left-button releases on these two boxes open their pickers in eventFilter instead of placing
    // the cursor.
    groups_->installEventFilter(this);
    special_->installEventFilter(this);


    // The menu's 增加 entry reuses the assignment picker of the 任课情况 button.
    menu_ = new QMenu(QStringLiteral("Menu_R"), this);
    menu_->addAction(QStringLiteral("增加"), this, &SetTea::Command1_Click);
    menu_->addAction(QStringLiteral("删除"), this, &SetTea::Menu_R_Del_Click);
    menu_->addAction(QStringLiteral("编辑"), this, &SetTea::Menu_R_Edit_Click);

    connect(assign_, &QPushButton::clicked, this, &SetTea::Command1_Click);
    connect(list_, &QTableWidget::cellDoubleClicked, this, &SetTea::Menu_R_Edit_Click);

    // The button row starts below the special-requirement row, the lowest field.
    setFixedSize(px(kWidth), px(placeButtons(fieldsTop + 960, kWidth)));
}

void SetTea::load()
{
    // A teacher deleted elsewhere since the last showing leaves tea past the list's end.
    const int count = Sys().TeaList.size();
    if (tea < 0 || tea >= count)
        tea = qBound(0, tea, qMax(count - 1, 0));
    LoadTea();
}

int SetTea::count() const { return Sys().TeaList.size(); }

QString SetTea::nameAt(int i) const { return Sys().TeaList[i].name; }

int SetTea::find(const QString &name) const { return FindTea(name); }

void SetTea::LoadTea()
{
    TimetableSystem &s = Sys();
    // Two text columns, then one hours column per lesson kind. The class column is 1440 twips wide
    // and every other column 700.
    QStringList headers = {QStringLiteral("科目"), QStringLiteral("班级")};
    headers << s.KeXZNames;
    list_->clear();
    list_->setColumnCount(headers.size());
    list_->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < headers.size(); ++c)
        list_->setColumnWidth(c, px(c == 1 ? 1440 : 700));

    rows_.clear();
    py_->clear();
    groups_->clear();
    special_->clear();
    // Every field is reset before the range check, so an index with no teacher leaves the form
    // blank with picture_ at -1.
    showPicture(-1);
    setLoaded(-1, QString());
    name_->clear();
    if (tea >= 0 && tea < s.TeaList.size()) {
        Teacher &t = s.TeaList[tea];
        setLoaded(tea, t.name);
        name_->setText(t.name);
        // A record with an empty name shows only its empty name; the other fields stay blank and
        // picture_ stays -1.
        if (!t.name.isEmpty()) {
            if (t.py.isEmpty())
                t.py = GetPyCode(t.name);
            py_->setText(t.py);
            special_->setText(t.ts);
            groups_->setText(t.gps);
            // A sex outside 0 to 2 shows picture 0, which also makes picture_ 0, so a later save
            // writes 0.
            showPicture(t.sex >= 0 && t.sex <= 2 ? t.sex : 0);
            male_->setChecked(t.sex == 1);
            female_->setChecked(t.sex == 2);
            treeHost().TreeView1Select(t.name, kTeacherKey);
            rows_ = TeacherRows(t.name);
        }
    }
    // With no teacher shown both options are cleared; otherwise they follow sex, 1 for 男 and 2 for
    // 女.
    if (picture_ < 0) {
        male_->setChecked(false);
        female_->setChecked(false);
    }
    showRows();
    ShowTeaLoad();
}

void SetTea::showRows()
{
    QList<QStringList> lines;
    for (const TeaRow &row : rows_) {
        QStringList line = {row.km, row.ban};
        // One count per column after the two text columns; value(k) gives 0 where the row has
        // fewer hours than there are kinds.
        for (int k = 0; k + 2 < list_->columnCount(); ++k)
            line << QString::number(row.hours.value(k));
        lines << line;
    }
    SetReportRows(list_, lines, QIcon());
}

void SetTea::ShowTeaLoad()
{
    const TeaLoad load = velmora::ShowTeaLoad(rows_);
    QPalette palette = load_->palette();
    // The label turns red only when there are warnings, which are then shown on a second line
    // under the first.
    palette.setColor(QPalette::WindowText, load.warnings.isEmpty() ? QColor(Qt::black) : QColor(255, 0, 0));
    load_->setPalette(palette);
    load_->setText(load.warnings.isEmpty() ? load.firstLine : load.firstLine + QLatin1Char('\n') + load.warnings);
}

void SetTea::showPicture(int index)
{
    picture_ = index;
    if (index < 0)
        picture1_->clear();
    else
        picture1_->setPixmap(TeacherPicture(index, kPictureSize));
}

// If both options were checked, 女 would win; neither gives 0, sex not set.
void SetTea::optionClicked() { showPicture(female_->isChecked() ? 2 : male_->isChecked() ? 1 : 0); }

bool SetTea::save()
{
    TeaEdits edits;
    edits.name = name_->text();
    edits.py = py_->text();
    edits.gps = groups_->text();
    // The sex saved is the picture index, so it is -1 when no teacher was loaded.
    edits.sex = picture_;
    edits.ts = special_->text();
    edits.rows = rows_;
    // On a non-negative result the loaded name is re-read from TeaList; the dialog is told the
    // save went through either way.
    const int saved = SaveTea(shownIndex(), loadedName_, edits);
    if (saved >= 0)
        setLoaded(saved, Sys().TeaList[saved].name);
    return true;
}

void SetTea::Command1_Click()
{
    // An empty choice text means no class has a subject to assign, so the picker is not opened.
    const QString choice = AssignChoiceText(rows_);
    if (choice.isEmpty()) {
        prompter().showMessage(QStringLiteral("你至少应该为一个班设置一门学科！请在班属性里进行设置。"));
        return;
    }
    SelectKM4 picker;
    picker.tea = tea;
    picker.Sstr = choice;
    picker.exec();
    // rows_ is rebuilt from whatever Sstr holds after the picker closes.
    rows_ = RowsFromChoice(picker.Sstr);
    showRows();
    ShowTeaLoad();
}

void SetTea::newClicked()
{
    // NewTeaid keeps its value when the creation dialog closes without creating anyone; that
    // opening then shows the teacher shown before it.
    const qint16 before = NewTeacher::NewTeaid;
    NewTeacher::NewTeaid = -1;
    NewTeacher::showModal(nullptr);
    const int created = NewTeacher::NewTeaid;
    if (created < 0)
        NewTeacher::NewTeaid = before;
    // The teacher still shown is saved before tea moves to the new one.
    save();
    if (created >= 0 && created < Sys().TeaList.size())
        tea = created;
    LoadTea();
}

void SetTea::deleteClicked()
{
    // A blank record is no teacher to delete.
    const int shown = shownIndex();
    if (loadedName_.isEmpty() || shown < 0)
        return;
    // Taken before DelTea shrinks the list. With 4 teachers, deleting index 3 moves tea to 2.
    // Deleting index 1 keeps tea at 1, which then shows the teacher that was at index 2.
    const bool wasLast = shown == Sys().TeaList.size() - 1;
    tea = shown;
    DelTea(loadedName_);
    if (wasLast)
        tea = qMax(tea - 1, 0);
    LoadTea();
}

void SetTea::renameClicked()
{
    if (loadedName_.isEmpty() || shownIndex() < 0)
        return;
    const QString answer = prompter().inputBox(QStringLiteral("请输入新教师的名字："), loadedName_).trimmed();
    if (answer.isEmpty())
        return;
    const int renamed = RenameTea(loadedName_, answer);
    if (renamed < 0)
        return;
    // The pinyin box takes the code the model holds after RenameTea, not the old box text.
    setLoaded(renamed, answer);
    name_->setText(answer);
    py_->setText(Sys().TeaList[renamed].py);
}

void SetTea::Text2_Click()
{
    SelectGroup picker;
    picker.GpTxt = groups_->text();
    picker.exec();
    groups_->setText(picker.GpTxt);
}

void SetTea::Text3_Click()
{
    SelectTsTea grid;
    grid.TsString = special_->text();
    grid.exec();
    // The grid's result goes through DropOwnName, with the loaded name, before it is shown.
    special_->setText(DropOwnName(grid.TsString, loadedName_));
}

void SetTea::Menu_R_Del_Click()
{
    // showRows writes one table row per entry of rows_, in order, so the current row indexes
    // rows_.
    const int r = list_->currentRow();
    if (r < 0 || r >= rows_.size())
        return;
    rows_.removeAt(r);
    showRows();
    ShowTeaLoad();
}

void SetTea::Menu_R_Edit_Click()
{
    // The row names a class subject of the timetable it was loaded from.
    if (refusedAfterReplace())
        return;
    const int r = list_->currentRow();
    if (r < 0 || r >= rows_.size())
        return;
    const int ban = FindBan(rows_[r].ban);
    // The subject is looked up only once the class is found.
    const int km = ban >= 0 ? FindBanKm(ban, rows_[r].km) : -1;
    // The row's class subject may have gone meanwhile.
    if (km < 0)
        return;
    SetKm dialog;
    dialog.TheSet = KmsetToStr(ban, km);
    dialog.EditTea = 1;
    dialog.exec();
    // The editor's result goes straight into the model's class subject; the row is then rebuilt
    // from the model rather than edited in place.
    StrtoKmset(ban, km, dialog.TheSet);
    rows_[r] = TeaRowOf(ban, km);
    showRows();
    ShowTeaLoad();
}

bool SetTea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The event is consumed so the box does not also react to the click.
        if (watched == groups_ && mouse->button() == Qt::LeftButton) {
            Text2_Click();
            return true;
        }
        if (watched == special_ && mouse->button() == Qt::LeftButton) {
            Text3_Click();
            return true;
        }
        if (watched == list_->viewport() && mouse->button() == Qt::RightButton) {
            menu_->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    // Everything else, including other buttons on these widgets, goes to the base form's filter.
    return PropertyForm::eventFilter(watched, event);
}

} // namespace velmora
