#pragma once

#include <QList>
#include <QString>

#include <utility>
#include <vector>

// Day patterns for parallel classes: the classes of one grade to which one teacher teaches the same
// subject for the same "正课" hours get one common day pattern, placed day by day in blocks of
// consecutive "正课" periods. A step of the whole-school run.

namespace velmora {

// The kept candidates of the last QorvinTea call, four values each from position 1 on: grade
// index, subject entry in GpList, class index, the class subject's "正课" hours. Position 0 is
// not used.
QList<qint16> &RunList();

// Places one common day pattern for each group of parallel classes of teacher tea whose weekly
// load ("正课" hours divided by the weeks of the cycle) is level.
void QorvinTea(int tea, int level);

// The class subjects that each teacher of TeaList teaches, as (class, row) pairs in class and row
// order. The whole-school run looks them up once and hands each teacher's pairs to QorvinTea for
// every level, instead of walking every class for every teacher and level.
using TeacherRows = std::vector<std::pair<int, int>>;
std::vector<TeacherRows> RowsByTeacher();
void QorvinTea(const TeacherRows &rows, int level);

// Places pattern (lessons per day joined by "|") for the candidates at positions first to last of
// RunList.
void PlaceKmRun(int first, int last, const QString &pattern);

} // namespace velmora
