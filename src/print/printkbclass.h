#pragma once

#include "platform/sheet/workbook.h"
#include "print/printtables.h"

#include <QList>
#include <QString>

namespace velmora {

// One timetable to print: its kind, its index in the list of that kind and what its cells show.
struct PrintTarget {
    // 0 class, 1 teacher, 2 grade (an index past the last grade: the whole school), 3 special
    // classroom, 4 subject or group.
    qint32 xz = 0;
    // Index into BanList, TeaList, LjList, ClassRomList or GpList; negative: an empty element.
    qint16 BJ = -1;
    // A PrintContent.
    qint32 kblr = 0;

    bool operator==(const PrintTarget &) const = default;
};

// The grade index that stands for the whole school.
inline constexpr int kWholeSchool = 9999;

// One print request: the caller makes a job, adds the timetables it wants, calls one print member
// and drops the job. A member builds one worksheet in memory, writes it as a workbook file and
// opens it in the desktop's spreadsheet program for its print preview, showing its progress in
// the print progress window meanwhile.
class PrintKBClass {
public:
    PrintKBClass();

    // Appends a target; a last element that is empty (negative BJ) is overwritten instead.
    void Add(int xz, int BJ, int kblr);

    // The advanced whole-school table: per grade, who teaches which subject to which classes, with
    // the first week's grid of those lessons. Prints no target.
    void printAllKb();
    // The targets in the vertical layout (weekdays down the sheet) when print option 13 is on;
    // otherwise as PrintKB.
    void PrintKB2();
    // The targets one below the other, weekdays across the sheet; in the vertical layout when
    // print option 13 is on.
    void PrintKB();

    const QList<PrintTarget> &printList() const { return PrintList; }
    // The last table built.
    const KbTable &kbTxt() const { return KbTxt; }
    // The workbook of the last print member, and the file it was written to ("" when none was).
    const Workbook &workbook() const { return book_; }
    const QString &writtenFile() const { return file_; }

private:
    void printTargets(bool vertical);
    void finish();

    QList<PrintTarget> PrintList;
    KbTable KbTxt;
    Workbook book_;
    QString file_;
};

} // namespace velmora
