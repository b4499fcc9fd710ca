/*
 * Builds the shared widgets of the property dialogs from twip coordinates: labels and sunken
 * separators placed by PlaceTwips, a blue bold name box, and a read-only table that selects one
 * row at a time. ReportList and SetReportRows work as a pair: the first fixes the columns, and the
 * second fills that many cells in every row. RowIcon draws its picture once and returns the same
 * icon afterwards.
 */
#include "dialogs/formlayout.h"

#include "grid/songti.h"

#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>

namespace velmora {

QLabel *TwipsLabel(const QString &text, QWidget *parent, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QFrame *TwipsSeparator(QWidget *parent, int left, int top, int width)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The height is always 30 twips, whatever the caller's layout.
    PlaceTwips(line, left, top, width, 30);
    return line;
}

QLineEdit *NameBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setFont(SongTi(box->font(), 12, true, false));
    // The text colour is set on a copy of the box's own palette, so every other role keeps its
    // value.
    QPalette blue = box->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    box->setPalette(blue);
    return box;
}

QTableWidget *ReportList(QWidget *parent, const QStringList &headers, const QList<int> &widths)
{
    auto *list = new QTableWidget(parent);
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->setFocusPolicy(Qt::NoFocus);
    list->setColumnCount(headers.size());
    list->setHorizontalHeaderLabels(headers);
    // Widths beyond the header count are ignored, and columns without a width keep the table's
    // default.
    for (int c = 0; c < headers.size() && c < widths.size(); ++c)
        list->setColumnWidth(c, TwipsToPx(widths[c]));
    return list;
}

void SetReportRows(QTableWidget *list, const QList<QStringList> &rows, const QIcon &icon)
{
    // Setting the row count first drops surplus rows; each cell then gets a new item, so no
    // earlier item is reused.
    list->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < list->columnCount(); ++c) {
            // A row shorter than the column count leaves its remaining cells empty, since value
            // returns an empty string past the end.
            auto *item = new QTableWidgetItem(rows[r].value(c));
            if (c == 0 && !icon.isNull())
                item->setIcon(icon);
            list->setItem(r, c, item);
        }
}

QIcon RowIcon()
{
    // The picture is drawn only on the first call; the static holds it for every later call.
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 90, 160), 1));
        p.setBrush(QColor(120, 170, 230));
        p.drawRoundedRect(QRectF(2.5, 3.5, 11, 9), 1.5, 1.5);
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(4.5, 6.5), QPointF(11.5, 6.5));
        p.drawLine(QPointF(4.5, 9.5), QPointF(9.5, 9.5));
        return QIcon(pixmap);
    }();
    return icon;
}

} // namespace velmora
