#pragma once

#include "dialogs/banrows.h"

#include <QList>
#include <QString>

// Writing the class dialog's working copy into the model.

namespace velmora {

// What the class dialog shows of one class.
struct BanForm {
    QList<BanRow> rows;
    QString name;      // the name box
    QString shortName; // the short-name box
    bool kbSimple = false;  // 在课表中的班级名字使用简称
    bool ownPreset = false; // 自定义预设课表
};

// Makes class ban's subject rows equal to the list and carries every difference into its timetable:
// a changed teacher takes over the lessons placed, a removed subject takes its lessons out, a new
// subject gets a row, and the rows take the list's order, each subject's record moving whole. Then
// the name, the short name, KbSimple and the own-preset switch, and the fixed preset lessons are
// placed again. Returns the failures, one line each ending in CR LF; "" when nothing failed.
QString SaveBan(int ban, const BanForm &form);

// The question the dialog asks after a save that failed in part.
QString SaveBanQuestion(const QString &errors);

} // namespace velmora
