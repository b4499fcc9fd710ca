/*
 * Runs one print job: each target in the list is described, built and laid out below the previous
 * one on a single worksheet, and the workbook is then written and opened for preview.
 * DescribeTarget supplies the progress text and title and rejects targets that cannot be printed.
 * Only accepted targets reach BuildTarget, which fills the member table KbTxt that the layout then
 * reads. After the loop, all table rectangles go to row fitting, page breaking and the print area,
 * in that order, before finish.
 */
#include "print/printkbclass.h"

#include "model/timetablesystem.h"
#include "platform/services.h"
#include "print/pagebreaks.h"
#include "print/printcells.h"
#include "print/printpreview.h"
#include "print/printsheet.h"

namespace velmora {

namespace {

const QString kStartText = QStringLiteral("请稍候，正在生成课表...");

// The progress text and title of a target; false for a target that is skipped (an empty
// element, an unknown kind, or an index outside its list).
bool DescribeTarget(const PrintTarget &target, QString *progress, QString *title)
{
    const TimetableSystem &s = Sys();
    const int i = target.BJ;
    if (i < 0)
        return false;
    switch (target.xz) {
    case 0:
        if (i >= s.BanList.size())
            return false;
        *progress = QStringLiteral("正在生成") + s.BanList[i].lj + s.BanList[i].name + QStringLiteral("的课表...");
        *title = s.SchoolName + QLatin1Char(' ') + s.BanList[i].lj + s.BanList[i].name + QStringLiteral("的课表");
        return true;
    case 1:
        if (i >= s.TeaList.size())
            return false;
        *progress = QStringLiteral("正在生成") + s.TeaList[i].name + QStringLiteral(" 的课表...");
        *title = s.TeaList[i].name + QStringLiteral(" 的课表");
        return true;
    case 2:
        // Any index past the last grade stands for the whole school, so this kind needs no upper
        // bound check.
        if (IsWholeSchool(i)) {
            *progress = QStringLiteral("正在生成") + s.SchoolName + QStringLiteral("的全校总课表...");
            *title = s.SchoolName + QStringLiteral("的全校总课表");
        } else {
            *progress = QStringLiteral("正在生成") + s.LjList[i].name + QStringLiteral("的总课表...");
            *title = s.SchoolName + s.LjList[i].name + QStringLiteral("的总课表");
        }
        return true;
    case 3:
        if (i >= s.ClassRomList.size())
            return false;
        *progress = QStringLiteral("正在生成") + s.ClassRomList[i].name + QStringLiteral(" 的课表...");
        *title = s.ClassRomList[i].name + QStringLiteral(" 的课表");
        return true;
    case 4:
        if (i >= s.GpList.size())
            return false;
        *progress = QStringLiteral("正在生成") + s.GpList[i].name + QStringLiteral("组 的课表...");
        *title = s.GpList[i].name + QStringLiteral("组 的课表");
        return true;
    default:
        return false;
    }
}

// Dispatches by kind and returns the builder's row count. It indexes the room and group lists
// directly, so it relies on DescribeTarget having accepted the target first.
int BuildTarget(KbTable &KbTxt, const PrintTarget &target)
{
    const TimetableSystem &s = Sys();
    switch (target.xz) {
    case 0: return MakeBanKB(KbTxt, target.BJ, target.kblr);
    case 1: return MakeTeaKB(KbTxt, target.BJ, target.kblr);
    case 2: return MakeLjKB(KbTxt, target.BJ, target.kblr);
    case 3: return MakeGpKB(KbTxt, s.ClassRomList[target.BJ].name, target.kblr, false);
    default: return MakeGpKB(KbTxt, s.GpList[target.BJ].name, target.kblr, true);
    }
}

} // namespace

// The list starts with one empty target, which the first Add overwrites.
PrintKBClass::PrintKBClass() : PrintList{PrintTarget{}} {}

void PrintKBClass::Add(int xz, int BJ, int kblr)
{
    const PrintTarget target{xz, qint16(BJ), kblr};
    // Replacing an empty last element means the constructor's placeholder, or an empty target
    // added earlier, gives way to the next target.
    if (PrintList.last().BJ < 0)
        PrintList.last() = target;
    else
        PrintList << target;
}

void PrintKBClass::PrintKB()
{
    printTargets(PrintOpt(13));
}

void PrintKBClass::PrintKB2()
{
    printTargets(PrintOpt(13));
}

void PrintKBClass::printTargets(bool vertical)
{
    printProgress().begin(kStartText);
    // A fresh workbook on each call, so printing the same job twice does not stack sheets.
    book_ = Workbook();
    Worksheet &ws = AddPrintSheet(book_);
    const int m = MorningEnd();
    QList<CellRange> tables;
    int r = 2;
    for (const PrintTarget &target : PrintList) {
        QString progress, title;
        if (!DescribeTarget(target, &progress, &title))
            continue;
        // Grade tables start one row lower, leaving one more blank row above them.
        if (target.xz == 2)
            ++r;
        printProgress().setText(progress);
        const int t = r;
        ws.setValue(t, 1, title);
        const int n = BuildTarget(KbTxt, target);
        CellRange table;
        switch (target.xz) {
        case 0:
        case 1:
            table = vertical ? LayoutBanTeaTable2(ws, KbTxt, t, m) : LayoutBanTeaTable(ws, KbTxt, t, m);
            break;
        case 2:
            table = vertical ? LayoutLjTable2(ws, KbTxt, t, target.BJ) : LayoutLjTable(ws, KbTxt, t, n, target.BJ);
            break;
        default:
            table = LayoutGpTable(ws, KbTxt, t);
            break;
        }
        tables.append(table);
        // The next title goes two rows below this table's last row: a table ending at row 11 puts
        // the next title at row 13.
        r = table.lastRow + 2;
    }
    // Rows are fitted only after every layout has set its column widths, since wrapped line counts
    // depend on those widths.
    FitRowHeights(ws, tables);
    BreakPagesBetweenTables(ws, tables);
    SetPrintArea(ws, tables);
    finish();
}

void PrintKBClass::finish()
{
    file_ = ShowPrintPreview(book_);
}

} // namespace velmora
