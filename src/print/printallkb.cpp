#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "print/pagebreaks.h"
#include "print/printkbclass.h"
#include "print/printsheet.h"

#include <set>

// The advanced whole-school table: one block per grade, in it one group of rows per subject and
// one row per teacher of that subject, with the teacher's classes, the lessons of one week and
// their week grid.

namespace velmora {

namespace {

constexpr double kGridColumnWidth = 2.5;
// Periods of a lesson kind other than the ordinary lesson show their texts in blue (the
// spreadsheet program's colour 5).
constexpr SheetColor kOtherKindColor = 0x0000FF;

} // namespace

int GetTeaKmRow(QStringList &row, int tea, const QString &km, int lj, int zou)
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    const int W = qMax<int>(s.ZouCount, 1);
    row = QStringList(7 * P);
    if (tea < 0 || tea >= s.TeaList.size() || lj < 0 || lj >= s.LjList.size())
        return 0;
    const QString &teacher = s.TeaList[tea].name;
    const QString &grade = s.LjList[lj].name;
    int count = 0;
    for (const Class &c : s.BanList) {
        if (c.lj != grade)
            continue;
        for (int njs = zou; njs <= MaxNjs() && njs < c.kb.size(); njs += W) {
            const Cell &cell = c.kb[njs];
            if (cell.tea != teacher || cell.km != km)
                continue;
            const int i = P * NjsToXq(njs) + NjsToJs(njs);
            if (i >= 0 && i < row.size()) {
                row[i] += c.shortName;
                ++count;
            }
        }
    }
    return count;
}

void PrintKBClass::printAllKb()
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    const int W = s.ZouCount;
    const int lastColumn = 7 * P + 4;
    printProgress().begin(QStringLiteral("请稍候，正在生成课表..."));
    book_ = Workbook();
    Worksheet &ws = AddPrintSheet(book_);
    std::set<int> otherKindColumns;
    for (int d = 0; d < 7; ++d)
        for (int a = 0; a < P; ++a)
            if (s.NjsKeXZ.value((a * 7 + d) * W) != 0)
                otherKindColumns.insert(d * P + a + 5);

    // Each grade's block, from its title row to its last row.
    QList<CellRange> blocks;
    int r = 1;
    for (int g = 0; g < s.LjList.size(); ++g) {
        const QString &grade = s.LjList[g].name;
        const int title = r;
        ws.setValue(r, 1, grade + QStringLiteral("的总课程表"));
        const int h = ++r;
        ws.setValue(h, 1, QStringLiteral("科目"));
        ws.setValue(h, 2, QStringLiteral("课时"));
        ws.setValue(h, 3, QStringLiteral("姓名"));
        ws.setValue(h, 4, QStringLiteral("班级"));
        for (int d = 0; d < 7; ++d) {
            ws.setValue(h, d * P + 5, s.XqNames.value(d));
            ws.merge(CellRange(h, d * P + 5, h, d * P + P + 4));
        }
        ws.setColumnWidth(5, lastColumn, kGridColumnWidth);
        ++r;
        for (const SubjectGroup &subject : s.GpList) {
            // A free element of the list names nothing, and would match the blank rows of classes.
            if (subject.name.isEmpty())
                continue;
            const int b = r;
            printProgress().setText(QStringLiteral("正在生成 ") + grade + QStringLiteral("的") + subject.name +
                                    QStringLiteral("的课表..."));
            for (int t = 0; t < s.TeaList.size(); ++t) {
                const QString &teacher = s.TeaList[t].name;
                if (teacher.isEmpty())
                    continue;
                QStringList classes;
                for (const Class &c : s.BanList)
                    if (c.lj == grade)
                        for (const ClassSubject &row : c.km)
                            if (row.name == subject.name && row.tea == teacher)
                                classes << c.shortName;
                if (classes.isEmpty())
                    continue;
                ws.setValue(r, 3, teacher);
                ws.setValue(r, 4, classes.join(QLatin1Char(',')));
                // The row of the week grid is the job's table of one row.
                KbTxt = KbTable(1);
                ws.setValue(r, 2, GetTeaKmRow(KbTxt[0], t, subject.name, g, 0));
                ws.setBlock(r, 5, KbTxt);
                ++r;
            }
            // The subject's name stands only beside its rows: a subject without rows leaves none.
            if (b < r)
                ws.setValue(b, 1, subject.name);
            if (b < r - 1)
                ws.merge(CellRange(b, 1, r - 1, 1));
        }
        DrawGrid(ws.range(CellRange(h, 1, r - 1, lastColumn)));
        blocks.append(CellRange(title, 1, r - 1, lastColumn));
    }
    for (int column : otherKindColumns)
        ws.range(CellRange(1, column, qMax(r - 1, 1), column)).setFontColor(kOtherKindColor);
    BreakPagesBetweenTables(ws, blocks);
    SetPrintArea(ws, blocks);
    finish();
}

} // namespace velmora
