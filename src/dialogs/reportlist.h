#pragma once

#include <QStringList>

class QIcon;
class QTableWidget;
class QWidget;

namespace velmora {

// A list of rows with column headers and grid lines, in which the user selects whole rows and
// edits nothing in place: the period list of the settings dialog and the limit table.
QTableWidget *NewReportList(QWidget *parent, const QStringList &headers);
// Sets the texts of a row, adding rows up to it as needed; the icon goes before the first text.
void SetReportRow(QTableWidget *list, int row, const QStringList &texts, const QIcon *icon = nullptr);

} // namespace velmora
