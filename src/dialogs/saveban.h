#pragma once

#include "dialogs/banrows.h"

#include <QList>
#include <QString>

#include <optional>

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

// An hours text of the list that the save cannot take: row, lesson kind and the message that names
// the field ("“语文”的“正课”课时") and the range.
struct BadHours {
    int row = -1;
    int kind = -1;
    QString message;
};
// The first hours text that is no whole number from 0 to 32767: blanks around the number and text
// after it are fine ("12abc" is 12), an empty text is 0; "2.5", "abc", "-1" and "40000" are not.
// Nothing when every text can be saved.
std::optional<BadHours> FindBadHours(const QList<BanRow> &rows);

// Makes class ban's subject rows equal to the list and carries every difference into its timetable:
// a changed teacher takes over the lessons placed, a removed subject takes its lessons out, a new
// subject gets a row, and the rows take the list's order, each subject's record moving whole. Then
// the name, the short name, KbSimple and the own-preset switch, and the fixed preset lessons are
// placed again. Returns the failures, one line each ending in CR LF; "" when nothing failed.
QString SaveBan(int ban, const BanForm &form);

// The question the dialog asks after a save that failed in part.
QString SaveBanQuestion(const QString &errors);

} // namespace velmora
