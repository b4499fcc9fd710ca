/*
 * Runs the teacher picker, in single or multiple mode as single() decides. FillTeaList lists every
 * teacher with a sex picture, selects those named in teaString and puts teaString into the text
 * box. In single mode a click on a teacher sets teaString and accepts. In multiple mode a click
 * copies the selection into the text box, and 确定, or 选择 in the menu opened by a double-click,
 * takes the trimmed text box as teaString. Printable keys select by pinyin prefix, with a
 * one-second timer that empties the prefix, and 新建 runs the new-teacher dialog and refills the
 * list.
 */
#include "pickers/selecttea.h"

#include "model/timetablesystem.h"
#include "pickers/newteacher.h"
#include "pickers/picturelist.h"
#include "pickers/teacherpicture.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace velmora {

namespace {

int px(int twips) { return TwipsToPx(twips); }

constexpr int kPictureSize = 40;
constexpr int kTypeAheadMs = 1000;
constexpr int kMinWidth = 7500;
constexpr int kHeight = 5820;
constexpr int kListTop = 1000;
// The design's window sizes count the caption and the borders.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 480;

QIcon teacherIcon(int sex)
{
    static const QIcon icons[] = {QIcon(TeacherPicture(0, kPictureSize)), QIcon(TeacherPicture(1, kPictureSize)),
                                  QIcon(TeacherPicture(2, kPictureSize))};
    // The three pictures are made once; a sex outside 0 to 2 gets picture 0.
    return icons[sex >= 0 && sex <= 2 ? sex : 0];
}

} // namespace

SelectTea::SelectTea(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选择教师"));
    setWindowFlags(FixedFrameFlags());

    hint_ = new QLabel(this);
    hint_->setGeometry(px(120), px(120), px(3000), px(255));
    // The four buttons end at the right edge: 7500 - 120 - 4080 = 3300 twips, with a 1020-twip
    // pitch (975 wide plus a 45-twip gap).
    const int buttonLeft = kMinWidth - kFrameWidth - 4 * 1020;
    new_ = new QPushButton(QStringLiteral("新建"), this);
    reset_ = new QPushButton(QStringLiteral("重置"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    const QList<QPushButton *> buttons = {new_, reset_, cancel_, ok_};
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(px(buttonLeft + 1020 * i), px(60), px(975), px(375));

    auto *label = new QLabel(QStringLiteral("当前选择的教师是："), this);
    label->setGeometry(px(120), px(570), px(1800), px(300));
    text1_ = new QLineEdit(this);
    // The box runs from 1920 twips to 120 twips before the right edge of the 7380-twip window,
    // which makes it 5340 twips wide.
    text1_->setGeometry(px(1920), px(570), px(kMinWidth - kFrameWidth - 1920 - 120), px(300));

    list_ = PictureList(this, kPictureSize, 1100, 1000);
    list_->setGeometry(0, px(kListTop), px(kMinWidth - 100 - kFrameWidth), px(kHeight - kListTop - 500));
    list_->installEventFilter(this);
    // Mouse events arrive at the viewport, not at the list, so the viewport needs its own filter.
    list_->viewport()->installEventFilter(this);

    menu_ = new QMenu(QStringLiteral("Menu_R"), this);
    select_ = menu_->addAction(QStringLiteral("选择"), this, &SelectTea::Menu_R_Select_Click);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kTypeAheadMs);
    connect(timer_, &QTimer::timeout, this, &SelectTea::Timer1_Timer);

    connect(new_, &QPushButton::clicked, this, &SelectTea::newTeachers);
    // 重置 rebuilds from teaString, which drops the selection and any edits in the text box.
    connect(reset_, &QPushButton::clicked, this, &SelectTea::FillTeaList);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &SelectTea::confirm);

    // The design's 7500 by 5820 twips less the frame: 7380 by 5340.
    setFixedSize(px(kMinWidth - kFrameWidth), px(kHeight - kFrameHeight));
}

void SelectTea::load()
{
    hint_->setText(single() ? QStringLiteral("输入教师的拼音能快速找到。") : QStringLiteral("按住Ctrl或者Shift键可选择多个。"));
    // Multiple selection extends with Ctrl or Shift, as the hint says.
    list_->setSelectionMode(single() ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    // Typing from an earlier run does not carry into this one.
    prefix_.clear();
    timer_->stop();
    FillTeaList();
}

int SelectTea::exec()
{
    load();
    return QDialog::exec();
}

void SelectTea::FillTeaList()
{
    // An empty teaString or a doubled "|" gives empty pieces; the check below keeps them from
    // matching.
    const QStringList pieces = teaString.split(QLatin1Char('|'));
    list_->clear();
    for (const Teacher &t : Sys().TeaList) {
        auto *item = new QListWidgetItem(teacherIcon(t.sex), t.name, list_);
        // An empty piece names nobody, not the blank record.
        if (!t.name.isEmpty() && pieces.contains(t.name)) {
            // In single mode the selection is cleared before each match, so only the last named
            // teacher in list order stays selected.
            if (single())
                list_->clearSelection();
            item->setSelected(true);
        }
    }
    // The box shows teaString as given, including any names that match no teacher.
    text1_->setText(teaString);
}

void SelectTea::Timer1_Timer()
{
    timer_->stop();
    prefix_.clear();
}

void SelectTea::typed(const QString &text)
{
    // Cleared first, so a prefix that matches nothing leaves nobody selected.
    list_->clearSelection();
    prefix_ += text;
    timer_->start();
    const QList<Teacher> &teachers = Sys().TeaList;
    for (const Teacher &t : teachers) {
        // The first teacher whose code begins with the prefix decides; every item bearing that
        // name is selected.
        if (!t.py.startsWith(prefix_))
            continue;
        for (int i = 0; i < list_->count(); ++i)
            if (list_->item(i)->text() == t.name)
                list_->item(i)->setSelected(true);
        return;
    }
}

void SelectTea::clicked(const QPoint &pos)
{
    if (single()) {
        // A click beside every teacher chooses nobody.
        if (QListWidgetItem *item = list_->itemAt(pos)) {
            teaString = item->text();
            accept();
        }
        return;
    }
    // In multiple mode a click ends the typed search.
    prefix_.clear();
    textFromSelection();
}

void SelectTea::textFromSelection()
{
    QStringList names;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->isSelected())
            names << list_->item(i)->text();
    // Selected names are joined in list order with "|".
    text1_->setText(names.join(QLatin1Char('|')));
}

void SelectTea::Menu_R_Select_Click()
{
    // In multiple mode the selection goes into the text box first; in single mode the box is taken
    // as it stands.
    if (!single())
        textFromSelection();
    confirm();
}

void SelectTea::newTeachers()
{
    NewTeacher::showModal(nullptr);
    // The refill shows new teachers, with the selection rebuilt from teaString.
    FillTeaList();
}

void SelectTea::confirm()
{
    // Only the blanks at both ends are dropped; the names inside are taken as typed.
    teaString = text1_->text().trimmed();
    accept();
}

bool SelectTea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            typed(text);
            // The list's own search by item text would move the selection elsewhere.
            return true;
        }
    } else if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QPoint pos = mouse->position().toPoint();
                // The list settles its selection when it has taken the release.
                QMetaObject::invokeMethod(this, [this, pos] { clicked(pos); }, Qt::QueuedConnection);
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // The menu opens at the cursor; its 选择 confirms.
            menu_->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
