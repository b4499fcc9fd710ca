/*
 * Builds the frame shared by the per-cell lesson pickers: a verdict label, an icon list of
 * candidates, three status panels and a context menu. Subclasses supply the list contents and
 * every command through the pure virtual hooks. exec() calls load(), which calls the subclass's
 * fill(); startList and addItem let fill build the list, each item carrying its number and picture
 * as item data. An event filter on the list viewport turns pointer moves into selection plus
 * hover(), and button releases into a pick or the menu. Every size arrives in twips and is turned
 * into pixels here.
 */
#include "pickers/cellpicker.h"

#include "model/lessoncounts.h"
#include "model/timetablesystem.h"
#include "pickers/picturelist.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>


namespace velmora {

namespace {

// Shorthand, since every layout figure in this file is given in twips.
int px(int twips) { return TwipsToPx(twips); }

constexpr int kPictureSize = 32;
// The smallest cell of an item in the list, and the room around an item's picture and text.
const QSize kItemCell(TwipsToPx(1200), TwipsToPx(900));
constexpr int kItemPadding = 8;

// One figure in four looks: an open book, in colour or grey, with a blue tick or cross on the grey.
QPixmap drawPicture(KmPicture picture)
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Only Allowed is drawn in colour; Clear, Auto and Refused share the grey book, and Auto and
    // Refused get a mark on top.
    const bool colour = picture == KmPicture::Allowed;
    const QColor cover = colour ? QColor(40, 110, 200) : QColor(150, 150, 150);
    const QColor pages = colour ? QColor(255, 250, 225) : QColor(225, 225, 225);
    const QColor lines = colour ? QColor(200, 80, 40) : QColor(170, 170, 170);

    QPainterPath left, right;
    left.moveTo(16, 9);
    left.cubicTo(12, 6, 7, 6, 3, 8);
    left.lineTo(3, 26);
    left.cubicTo(7, 24, 12, 24, 16, 27);
    left.closeSubpath();
    right.moveTo(16, 9);
    right.cubicTo(20, 6, 25, 6, 29, 8);
    right.lineTo(29, 26);
    right.cubicTo(25, 24, 20, 24, 16, 27);
    right.closeSubpath();
    p.setPen(QPen(cover, 2));
    p.setBrush(pages);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(lines, 1.2));
    // Four ruled lines on each page, at y = 12, 15, 18 and 21.
    for (int y = 12; y <= 21; y += 3) {
        p.drawLine(QPointF(6, y), QPointF(13, y + 1));
        p.drawLine(QPointF(19, y + 1), QPointF(26, y));
    }

    p.setPen(QPen(QColor(0, 0, 255), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Clear gets no mark, so its grey book stays bare.
    if (picture == KmPicture::Auto) {
        p.drawPolyline(QPolygonF({QPointF(14, 21), QPointF(20, 27), QPointF(30, 14)}));
    } else if (picture == KmPicture::Refused) {
        p.drawLine(QPointF(17, 16), QPointF(29, 28));
        p.drawLine(QPointF(29, 16), QPointF(17, 28));
    }
    return pixmap;
}

} // namespace

CellPicker::CellPicker(int widthTwips, int heightTwips, int labelTop, int listTop, QWidget *parent)
    : QDialog(parent), listTop_(listTop)
{
    setWindowTitle(QStringLiteral("选择科目"));
    setSizeGripEnabled(true);

    // Label height and left edge are fixed here; only its width follows the window, in
    // resizeEvent.
    label1_ = new QLabel(this);
    label1_->setGeometry(px(120), px(labelTop), px(4815), px(255));

    list_ = PictureList(this, kPictureSize, 1200, 900);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMouseTracking(true);
    list_->viewport()->setMouseTracking(true);
    // The viewport, not the list, receives the mouse events, so the filter goes there; mouse
    // tracking makes moves arrive without a button held.
    list_->viewport()->installEventFilter(this);

    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    for (QLabel *&panel : panels_) {
        panel = new QLabel(statusBar_);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar_->addWidget(panel);
    }

    menu_ = new QMenu(QStringLiteral("Menu_R"), this);
    select_ = menu_->addAction(QStringLiteral("选取"), this, &CellPicker::Menu_R_select_Click);
    menu_->addSeparator();
    add_ = menu_->addAction(QStringLiteral("新建"), this, &CellPicker::Menu_R_Add_Click);
    del_ = menu_->addAction(QStringLiteral("删除"), this, &CellPicker::Menu_R_Del_Click);
    edit_ = menu_->addAction(QStringLiteral("编辑"), this, &CellPicker::Menu_R_Edit_Click);

    // The layout gives the outer size; the frame and caption are the window system's.
    resize(px(widthTwips - 120), px(heightTwips - 480));
}

// Panels are numbered 1 to 3 from outside; any other number gives nullptr instead of an element of
// panels_.
QLabel *CellPicker::panel(int i) const { return i >= 1 && i <= 3 ? panels_[i - 1] : nullptr; }

void CellPicker::load() { fill(); }

int CellPicker::exec()
{
    load();
    return QDialog::exec();
}

QIcon CellPicker::icon(KmPicture picture)
{
    // Built once on first call and shared by every picker; the order must follow KmPicture's
    // values 1 to 4, since the value minus one indexes the array, e.g. Auto (3) gives icons[2].
    static const QIcon icons[] = {QIcon(drawPicture(KmPicture::Allowed)), QIcon(drawPicture(KmPicture::Clear)),
                                  QIcon(drawPicture(KmPicture::Auto)), QIcon(drawPicture(KmPicture::Refused))};
    return icons[static_cast<int>(picture) - 1];
}

void CellPicker::startList()
{
    list_->clear();
    // The grid goes back to the minimum cell, so cells grown for an earlier filling do not carry
    // over; fitItem then only grows it.
    list_->setGridSize(kItemCell);
    addItem(QStringLiteral("清空"), KmPicture::Clear, -2);
    addItem(kAuto, KmPicture::Auto, -1);
}

QListWidgetItem *CellPicker::addItem(const QString &text, KmPicture picture, int n)
{
    auto *item = new QListWidgetItem(icon(picture), text, list_);
    item->setData(kItemNumber, n);
    item->setData(kItemPicture, static_cast<int>(picture));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fitItem(text);
    return item;
}

// Every item is read in full, without hovering: a text breaks at its blanks (a lesson of the
// teacher picker into its class and its subject), and the cells of the list grow to the widest
// of these lines and to as many lines as a text has.
void CellPicker::fitItem(const QString &text)
{
    const QFontMetrics metrics(list_->font());
    const QStringList lines = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Example: "一班 语文" gives two lines, so the cell is 32 pixels of picture plus two line
    // spacings, then 8 pixels of padding on each side.
    const int height = kPictureSize + qMax<int>(lines.size(), 1) * metrics.lineSpacing();
    // expandedTo keeps the larger of each dimension, so one long text widens every cell of the
    // list.
    list_->setGridSize(list_->gridSize().expandedTo(QSize(widest + 2 * kItemPadding, height + 2 * kItemPadding)));
}

int CellPicker::numberOf(const QListWidgetItem *item) { return item->data(kItemNumber).toInt(); }

KmPicture CellPicker::pictureOf(const QListWidgetItem *item)
{
    return static_cast<KmPicture>(item->data(kItemPicture).toInt());
}

QListWidgetItem *CellPicker::itemFor(int n) const
{
    for (int i = 0; i < list_->count(); ++i)
        if (numberOf(list_->item(i)) == n)
            return list_->item(i);
    return nullptr;
}

QListWidgetItem *CellPicker::selectedItem() const
{
    const QList<QListWidgetItem *> items = list_->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

void CellPicker::setPanel(int i, const QString &text) { panels_[i - 1]->setText(text); }

void CellPicker::setVerdict(const QString &text, bool refused)
{
    QPalette palette = label1_->palette();
    palette.setColor(QPalette::WindowText, refused ? QColor(255, 0, 0) : QColor(0, 0, 0));
    label1_->setPalette(palette);
    label1_->setText(text);
}

void CellPicker::showLessonStatus(int ban, int km, int slot)
{
    const TimetableSystem &s = Sys();
    const ClassSubject &row = s.BanList[ban].km[km];
    setPanel(2, row.name + QLatin1Char(' ') + row.tea);
    // The slot's lesson kind; a slot outside NjsKeXZ falls back to kind 0 (正课).
    const int kind = slot >= 0 && slot < s.NjsKeXZ.size() ? s.NjsKeXZ[slot] : 0;
    // A kind the class subject has no entry for counts as zero hours.
    const int hours = kind < row.kinds.size() ? row.kinds[kind].hours : 0;
    // Hours planned for the kind minus lessons already placed; e.g. 5 hours with 3 placed shows 还剩
    // 2 节.
    const int left = hours - GetKmCount(ban, km, kind);
    setPanel(3, QStringLiteral("还剩 ") + QString::number(left) + QStringLiteral(" 节"));
}

void CellPicker::pointAt(QListWidgetItem *item)
{
    if (!item)
        return;
    // Both current and selected are set, because selectedItem(), which the menu and the pick read,
    // looks at the selection.
    list_->setCurrentItem(item);
    item->setSelected(true);
    hover(numberOf(item), item->text());
}

void CellPicker::Menu_R_select_Click()
{
    // With nothing selected a release does nothing and the dialog stays open.
    if (QListWidgetItem *item = selectedItem()) {
        choose(numberOf(item));
        // choose runs before accept so the subclass records the pick while the dialog is still
        // open; exec then returns Accepted.
        accept();
    }
}

void CellPicker::Menu_R_Add_Click()
{
    if (canAdd())
        addSubject();
}

void CellPicker::Menu_R_Del_Click()
{
    if (QListWidgetItem *item = selectedItem(); item && canDelete(numberOf(item)))
        deleteSubject(numberOf(item));
}

void CellPicker::Menu_R_Edit_Click()
{
    if (QListWidgetItem *item = selectedItem(); item && canEdit(numberOf(item)))
        editSubject(numberOf(item));
}

void CellPicker::showMenu(const QPoint &globalPos)
{
    const QListWidgetItem *item = selectedItem();
    // With no item, n = 0 is only a placeholder; the item checks below short-circuit before it is
    // used.
    const int n = item ? numberOf(item) : 0;
    select_->setEnabled(item != nullptr);
    add_->setEnabled(canAdd());
    del_->setEnabled(item && canDelete(n));
    edit_->setEnabled(item && canEdit(n));
    menu_->popup(globalPos);
}

bool CellPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            pointAt(list_->itemAt(mouse->position().toPoint()));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The press may have cleared the selection; the item under the pointer counts.
            pointAt(list_->itemAt(mouse->position().toPoint()));
            if (mouse->button() == Qt::RightButton)
                showMenu(mouse->globalPosition().toPoint());
            else
                Menu_R_select_Click();
            // Consuming the release keeps the list's own release handling from running after the
            // pick or the menu.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CellPicker::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    // The status bar is placed by hand at the bottom, because the dialog has no layout.
    const int statusHeight = statusBar_->sizeHint().height();
    statusBar_->setGeometry(0, h - statusHeight, w, statusHeight);
    const int listTop = px(listTop_);
    const int listWidth = w - px(80);
    const int listHeight = h - listTop - statusHeight - px(60);
    // A window dragged very small would give a non-positive size; the list then keeps its last
    // geometry.
    if (listWidth > 0 && listHeight > 0)
        list_->setGeometry(px(20), listTop, listWidth, listHeight);
    const int labelWidth = w - px(200);
    if (labelWidth > 0)
        label1_->resize(labelWidth, label1_->height());
}

} // namespace velmora
