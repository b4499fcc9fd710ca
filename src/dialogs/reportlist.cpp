/*
 * Creates the read-only, whole-row-selecting tables that the dialogs use as lists, and fills their
 * rows. An existing item is reused; a cell gets a new item only when it has none.
 */
#include "dialogs/reportlist.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

namespace velmora {

QTableWidget *NewReportList(QWidget *parent, const QStringList &headers)
{
    auto *list = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    list->setHorizontalHeaderLabels(headers);
    list->verticalHeader()->hide();
    // With the vertical header hidden, each row is the font height plus 6 pixels.
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->setWordWrap(false);
    return list;
}

void SetReportRow(QTableWidget *list, int row, const QStringList &texts, const QIcon *icon)
{
    // Writing row 5 into a 2-row list grows it to 6 rows, and rows 2 to 4 stay without items.
    if (list->rowCount() <= row)
        list->setRowCount(row + 1);
    // Texts beyond the column count are dropped; a shorter list leaves the later columns as they
    // were.
    for (int column = 0; column < texts.size() && column < list->columnCount(); ++column) {
        QTableWidgetItem *item = list->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            list->setItem(row, column, item);
        }
        item->setText(texts[column]);
        if (column == 0 && icon)
            item->setIcon(*icon);
    }
}

} // namespace velmora
