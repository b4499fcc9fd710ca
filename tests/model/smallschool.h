#pragma once

#include "support/fixtures.h"

#include <QString>

namespace velmora::test {

// A small school built through the entity routines: two periods a day over a two-week cycle
// (MaxNjs 27, no double periods), school days Monday to Friday ("自动"), the weekend without
// lessons (""). Grade 一年级 with 一班, 二班 and 三班; teachers Odrin, Wemba and Fesko; subjects
// 语文 and 数学. Every class has 语文 (Odrin) and 数学 (Wemba); no lesson is placed.
void BuildSmallSchool();

// Places the class's subject in the slot through the cell writes, without a log entry.
void Place(int ban, const QString &km, int njs);

} // namespace velmora::test
