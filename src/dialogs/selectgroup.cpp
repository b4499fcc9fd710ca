/*
 * Runs the subject and group picker. FillGpList fills the list from GpList, each item keeping its
 * GpList index under kEntryRole, and SelectFromText makes the selection follow the text box. Mouse
 * releases on the list's viewport are caught by eventFilter and handed to releasedAt only after
 * the list has handled them. In the one-entry mode a release on an entry returns that entry.
 * Otherwise a left release copies the selection into the text box, and any other button opens the
 * right-click menu for the hit entry, which is kept in remembered_. The menu's commands change the
 * text box or GpList and then refill the list, and done resets ShowGs on every closing.
 */
#include "dialogs/selectgroup.h"

#include "dialogs/propertydialogs.h"
#include "model/entities.h"
#include "model/timetablesystem.h"
#include "pickers/newgp.h"
#include "pickers/picturelist.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace velmora {

namespace {

// The layout is given in twips and converted to pixels here.
int px(int twips) { return TwipsToPx(twips); }

constexpr int kIconSize = 32;
constexpr int kEntryRole = Qt::UserRole;
const QChar kSeparator = QLatin1Char('|');

// Three heads side by side: a group.
QIcon groupIcon()
{
    // The static lambda paints the icon once; later calls return the same icon.
    static const QIcon icon = [] {
        QPixmap pixmap(kIconSize, kIconSize);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colours[] = {QColor(90, 150, 90), QColor(50, 110, 200), QColor(200, 130, 50)};
        // The middle head is drawn last, so it lies over the other two.
        const QPointF centres[] = {QPointF(8, 14), QPointF(24, 14), QPointF(16, 11)};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(colours[i].darker(130), 1));
            p.setBrush(colours[i]);
            const QPointF c = centres[i];
            // The body is drawn below the head's centre, and the head over it.
            p.drawEllipse(QRectF(c.x() - 7, c.y() + 6, 14, 14));
            p.setBrush(QColor(250, 225, 195));
            p.drawEllipse(c, 4.5, 4.5);
        }
        return QIcon(pixmap);
    }();
    return icon;
}

} // namespace

SelectGroup::SelectGroup(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选择科目/组"));
    setWindowFlags(FixedFrameFlags());

    list_ = PictureList(this, kIconSize, 1100, 900);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setGeometry(0, 0, px(5460), px(1920));
    // Mouse events of a list arrive at its viewport, so the filter is installed there.
    list_->viewport()->installEventFilter(this);

    auto *label = new QLabel(QStringLiteral("你已选择:"), this);
    label->setGeometry(px(120), px(1980), px(1500), px(255));
    text1_ = new QLineEdit(this);
    text1_->setGeometry(px(120), px(2280), px(3000), px(300));
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    ok_->setGeometry(px(3300), px(2250), px(975), px(375));
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setGeometry(px(4380), px(2250), px(975), px(375));
    connect(ok_, &QPushButton::clicked, this, &SelectGroup::confirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    menu_ = new QMenu(QStringLiteral("Menu_R"), this);
    select_ = menu_->addAction(QStringLiteral("选择"), this, &SelectGroup::Menu_R_Select_Click);
    unselect_ = menu_->addAction(QStringLiteral("不选"), this, &SelectGroup::Menu_R_Cancel_Click);
    menu_->addSeparator();
    new_ = menu_->addAction(QStringLiteral("新建"), this, &SelectGroup::Menu_R_New_Click);
    del_ = menu_->addAction(QStringLiteral("删除"), this, &SelectGroup::Menu_R_Del_Click);
    edit_ = menu_->addAction(QStringLiteral("编辑"), this, &SelectGroup::Menu_R_Edit_Click);

    setFixedSize(px(5460), px(2805));
}

void SelectGroup::load()
{
    // Forgets the entry of an earlier right click.
    remembered_ = -1;
    FillGpList();
}

int SelectGroup::exec()
{
    load();
    return QDialog::exec();
}

int SelectGroup::entryOf(const QListWidgetItem *item) { return item ? item->data(kEntryRole).toInt() : -1; }

void SelectGroup::FillGpList()
{
    text1_->setText(GpTxt);
    list_->clear();
    const QList<SubjectGroup> &groups = Sys().GpList;
    for (int i = 0; i < groups.size(); ++i) {
        // Subjects (isKm) are listed only in the one-entry mode. Each item keeps its GpList index,
        // so skipped entries do not shift the mapping.
        if (groups[i].isKm && !oneEntry())
            continue;
        auto *item = new QListWidgetItem(groupIcon(), groups[i].name, list_);
        item->setData(kEntryRole, i);
    }
    SelectFromText();
}

void SelectGroup::SelectFromText()
{
    const QString text = text1_->text();
    // Items are matched by exact name against the "|"-separated pieces.
    const QStringList pieces = text.split(kSeparator);
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem *item = list_->item(i);
        // Empty text selects nothing, even an entry with an empty name, which the single empty
        // piece of split would otherwise match.
        item->setSelected(!text.isEmpty() && pieces.contains(item->text()));
    }
}

void SelectGroup::releasedAt(const QPoint &pos, Qt::MouseButton button)
{
    QListWidgetItem *hit = list_->itemAt(pos);
    // In this mode the button does not matter.
    if (oneEntry()) {
        // A release beside every entry chooses nothing.
        if (hit) {
            GpTxt = hit->text();
            accept();
        }
        return;
    }
    // The list has already applied the click, with Ctrl and Shift, so its selection is read back
    // in list order. SelectFromText then also selects every other entry with a chosen name.
    if (button == Qt::LeftButton) {
        QStringList names;
        for (int i = 0; i < list_->count(); ++i)
            if (list_->item(i)->isSelected())
                names << list_->item(i)->text();
        text1_->setText(names.join(kSeparator));
        SelectFromText();
        return;
    }
    // Any other button remembers the hit entry, or -1 on blank space.
    remembered_ = entryOf(hit);
    // Without an entry, only 新建 stays enabled.
    for (QAction *a : {select_, unselect_, del_, edit_})
        a->setEnabled(hit != nullptr);
    // popup does not wait; the chosen slot reads remembered_ later.
    menu_->popup(list_->viewport()->mapToGlobal(pos));
}

QString SelectGroup::rememberedName() const
{
    const QList<SubjectGroup> &groups = Sys().GpList;
    // remembered_ may be out of range after GpList changed; it then gives "".
    return remembered_ >= 0 && remembered_ < groups.size() ? groups[remembered_].name : QString();
}

void SelectGroup::Menu_R_Select_Click()
{
    const QString name = rememberedName();
    // SkipEmptyParts keeps an empty text from leaving an empty piece, and a name already present
    // is not added again.
    QStringList pieces = text1_->text().split(kSeparator, Qt::SkipEmptyParts);
    if (!name.isEmpty() && !pieces.contains(name)) {
        pieces << name;
        text1_->setText(pieces.join(kSeparator));
    }
    SelectFromText();
}

void SelectGroup::Menu_R_Cancel_Click()
{
    const QString name = rememberedName();
    if (!name.isEmpty()) {
        QStringList pieces = text1_->text().split(kSeparator, Qt::SkipEmptyParts);
        // Every copy of the name is removed.
        pieces.removeAll(name);
        text1_->setText(pieces.join(kSeparator));
    }
    SelectFromText();
}

void SelectGroup::Menu_R_New_Click()
{
    NewGp::showModal(nullptr);
    // FillGpList resets the text box to GpTxt, so names chosen in the box since the picker opened
    // are replaced.
    FillGpList();
}

void SelectGroup::Menu_R_Del_Click()
{
    const QString name = rememberedName();
    if (name.isEmpty())
        return;
    // Asks before deleting, since the subject goes from every class.
    if (prompter().askYesNo(QStringLiteral("所有班的这门课程都会被删除，是否继续？")) != Answer::Yes)
        return;
    DelGp(name);
    remembered_ = -1;
    FillGpList();
}

void SelectGroup::Menu_R_Edit_Click()
{
    if (remembered_ < 0 || remembered_ >= Sys().GpList.size())
        return;
    ShowSetGroup(nullptr, remembered_, true);
    remembered_ = -1;
    FillGpList();
}

void SelectGroup::confirm()
{
    // GpTxt changes only here and in the one-entry mode, so 取消 leaves the caller's value.
    GpTxt = text1_->text();
    accept();
}

void SelectGroup::done(int r)
{
    // Every way of closing, including the close box, passes through done.
    ShowGs = 0;
    QDialog::done(r);
}

bool SelectGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        const Qt::MouseButton button = mouse->button();
        // The list settles its selection when it has taken the release.
        QMetaObject::invokeMethod(this, [this, pos, button] { releasedAt(pos, button); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
