#pragma once

#include "platform/sheet/workbook.h"

#include <QString>
#include <QStringList>

namespace velmora::test {

// The sample system with something in every field the workbook carries: lessons placed (one that
// differs between the two weeks, one in the computer room as a double period), a class with its
// own presets, teacher and room requirements, limits, options and the school's name.
void LoadFilledSampleSystem();

// Every list and setting the timetable workbook carries, one line each, for comparing two models.
QStringList CarriedByWorkbook();

// The sample system's workbook with cells changed, saved at path, for workbooks that another
// program or a careless hand could have made. The model is left as it was.
struct CellEdit {
    QString sheet;
    QString cell; // "B10"
    CellValue value;
};
void WriteEditedWorkbook(const QString &path, const QList<CellEdit> &edits);

} // namespace velmora::test
