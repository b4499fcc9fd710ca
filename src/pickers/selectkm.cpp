/*
 * Runs the subject picker of a weekly preset cell. SelectKmEntries gives the entries,
 * PreselectedKmEntry turns KMString into a row, and TypeAheadKmEntry turns a typed pinyin prefix
 * into a row. FillKmList rebuilds the items and reapplies the preselection, and resizeEvent lays
 * out the list and refills it, so the list first appears when the dialog gets its size. Printable
 * keys in the list go through eventFilter to typeAhead, which grows prefix_ and restarts a
 * one-second single-shot timer that empties it. A click on a selected item writes KMString and
 * accepts.
 */
#include "pickers/selectkm.h"

#include "model/timetablesystem.h"
#include "pickers/picturelist.h"
#include "platform/widgets/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace velmora {

namespace {

int px(int twips) { return TwipsToPx(twips); }

const QString kClear = QStringLiteral("清空");
// Offset from a GpList index to its entry: record 3 is entry 5.
constexpr int kFixedEntries = 2; // "清空" and "自动" stand before the subjects and groups
constexpr int kMinWidth = 7500;
constexpr int kListTop = 600;
constexpr int kPictureSize = 32;
constexpr int kTypeAheadMs = 1000;

// A stack of three books, the picture of every entry.
QIcon booksPicture()
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor covers[] = {QColor(180, 60, 50), QColor(50, 120, 180), QColor(60, 150, 80)};
    for (int i = 0; i < 3; ++i) {
        // Books lie from the bottom up: y 22, 14 and 6, 24 by 7 px each, with the middle one
        // shifted right by 2 px.
        const QRectF book(4 + 2 * (i % 2), 22 - 8 * i, 24, 7);
        p.setPen(QPen(covers[i].darker(140), 1));
        p.setBrush(covers[i]);
        p.drawRoundedRect(book, 1.5, 1.5);
        p.setPen(QPen(QColor(250, 245, 225), 1.5));
        // A pale stripe 3 px in from the right edge of each book.
        p.drawLine(QPointF(book.right() - 3, book.top() + 1.5), QPointF(book.right() - 3, book.bottom() - 1.5));
    }
    return QIcon(pixmap);
}

} // namespace

QStringList SelectKmEntries()
{
    QStringList entries = {kClear, kAuto};
    for (const SubjectGroup &g : Sys().GpList)
        entries << g.name;
    return entries;
}

int PreselectedKmEntry(const QString &KMString)
{
    if (KMString.isEmpty())
        return -1;
    const QStringList names = KMString.split(QLatin1Char('|'));
    const QList<SubjectGroup> &list = Sys().GpList;
    // Walking backwards makes the last matching record win: for "语文|数学", with 语文 at 0 and 数学 at 4,
    // the result is entry 6.
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (names.contains(list[i].name))
            return static_cast<int>(i) + kFixedEntries;
    return -1;
}

int TypeAheadKmEntry(const QString &prefix)
{
    const QList<SubjectGroup> &list = Sys().GpList;
    for (const SubjectGroup &g : list) {
        if (!g.py.startsWith(prefix))
            continue;
        // The row comes from the last entry bearing the matched name, so when two records share a
        // name, a match on the first one lands on the later one's row.
        return static_cast<int>(SelectKmEntries().lastIndexOf(g.name));
    }
    return -1;
}

SelectKM::SelectKM(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选择科目"));
    setSizeGripEnabled(true);
    setMinimumWidth(px(kMinWidth));

    label_ = new QLabel(QStringLiteral("这里只能选择一个."), this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(px(240), px(120), px(2655), px(255));
    new_ = new QPushButton(QStringLiteral("新建"), this);
    new_->setObjectName(QStringLiteral("Command3"));
    new_->setGeometry(px(5280), px(120), px(855), px(375));
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    cancel_->setGeometry(px(6360), px(120), px(975), px(375));

    list_ = PictureList(this, kPictureSize, 1200, 900);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->installEventFilter(this);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kTypeAheadMs);
    // Emptying the prefix a second after the last key makes the next key begin a new search.
    connect(timer_, &QTimer::timeout, this, [this] { prefix_.clear(); });

    connect(list_, &QListWidget::itemClicked, this, &SelectKM::pick);
    connect(new_, &QPushButton::clicked, this, &SelectKM::FillKmList);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // 7560 x 4935 with the caption and the borders, which the window system adds here.
    resize(px(kMinWidth - 30), px(4935 - 480));
}

void SelectKM::FillKmList()
{
    // The picture is painted once and shared by every item of every fill.
    static const QIcon picture = booksPicture();
    list_->clear();
    for (const QString &entry : SelectKmEntries()) {
        auto *item = new QListWidgetItem(picture, entry, list_);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    const int chosen = PreselectedKmEntry(KMString);
    if (chosen >= 0)
        list_->setCurrentRow(chosen, QItemSelectionModel::ClearAndSelect);
    else
        list_->clearSelection();
}

void SelectKM::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The list spans from 600 twips down to 500 twips above the bottom and is 100 twips narrower
    // than the window; std::max keeps both sizes at 0 or more in a tiny window.
    list_->setGeometry(0, px(kListTop), std::max(width() - px(100), 0), std::max(height() - px(kListTop + 500), 0));
    // Each resize rebuilds the list, so a selection made by typing gives way to the KMString
    // preselection.
    FillKmList();
}

void SelectKM::typeAhead(const QString &text)
{
    // Cleared first, so a prefix that matches nothing leaves no entry selected.
    list_->clearSelection();
    prefix_ += text;
    // Restarting the timer on each key keeps the prefix alive while the user types.
    timer_->start();
    const int entry = TypeAheadKmEntry(prefix_);
    if (entry >= 0)
        list_->setCurrentRow(entry, QItemSelectionModel::ClearAndSelect);
}

bool SelectKM::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Only printable text counts, so arrow keys and the like still reach the list.
        if (!text.isEmpty() && text[0].isPrint()) {
            typeAhead(text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SelectKM::pick(QListWidgetItem *item)
{
    // A click that leaves the item unselected chooses nothing.
    if (!item || !item->isSelected())
        return;
    // "清空" gives an empty KMString; every other entry, "自动" included, gives its own text.
    KMString = item->text() == kClear ? QString() : item->text();
    accept();
}

} // namespace velmora
