#pragma once

#include "platform/widgets/dialogframe.h"

#include <QList>
#include <QString>
#include <QStringList>

class QFrame;
class QIcon;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

// Pieces of the property dialogs, whose layouts are given in twips.

namespace velmora {

QLabel *TwipsLabel(const QString &text, QWidget *parent, int left, int top, int width, int height = 300);
// A sunken horizontal line.
QFrame *TwipsSeparator(QWidget *parent, int left, int top, int width);

// The name box of a property dialog: blue, 宋体 12 bold.
QLineEdit *NameBox(QWidget *parent);

// A read-only list of rows with grid lines, one row selected at a time; column widths in twips.
QTableWidget *ReportList(QWidget *parent, const QStringList &headers, const QList<int> &widths);
// Replaces the list's rows; the first cell of each row carries the icon when one is given.
void SetReportRows(QTableWidget *list, const QList<QStringList> &rows, const QIcon &icon);
// The small picture at the start of a row of the entity lists.
QIcon RowIcon();

} // namespace velmora
