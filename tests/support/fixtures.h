#pragma once

#include <QString>

namespace velmora::test {

// The built-in sample system, as the program shows it at start-up (school name set, limit tables
// filled): 一年级 with 一班 and 二班, teachers Odrin, Wemba, Fesko and Yunda, 7 periods, 2 weeks.
void LoadSampleSystem();

// njs of period js, weekday xq, week zou in the current shape.
int Slot(int js, int xq, int zou);

// Index of the class subject named km in class ban; fails the test when absent.
int Row(int ban, const QString &km);

} // namespace velmora::test
