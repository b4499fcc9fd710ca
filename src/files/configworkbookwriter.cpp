/*
 * Exports the open timetable system's setup as a workbook of three sheets: the settings, a
 * per-weekday period plan and the lesson tasks. KbSetBook builds the workbook from Sys() with one
 * writer per sheet and changes nothing in the model. OutKbSet builds that workbook and refuses it
 * when its cells or text exceed the reader's limits. Otherwise it writes the file and asks the
 * platform to open it, reporting every failure through prompter().
 */
#include "files/configworkbook.h"

#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velmora {

namespace {

using namespace kbset;

// The periods from period 0 up to the first change of half-day.
int morningPeriods()
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    int m = 0;
    // The loop is bounded by both KeJsCount and the list size, so a list shorter than the count is
    // never indexed past its end; sx values of 0,0,0,0,1,1,1 give 4.
    while (m < P && m < s.KeJsList.size() && s.KeJsList[m].sx == s.KeJsList[0].sx)
        ++m;
    return m;
}

void writeSettings(Worksheet &sheet)
{
    const TimetableSystem &s = Sys();
    const int m = morningPeriods();
    const QList<QList<CellValue>> rows = {
        {kMarker, kVersion},
        {QStringLiteral("学校名字"), s.SchoolName},
        {QStringLiteral("课表名字"), s.KbName},
        {QStringLiteral("几周一个循环Qorvin"), int(s.ZouCount)},
        {QStringLiteral("上午节数(含早自习)"), m},
        {QStringLiteral("下午节数(含晚自习)"), s.KeJsCount - m},
        {QStringLiteral("课的类型"), s.KeXZNames.join(u'|')},
    };
    sheet.setBlock(1, 1, rows);
}

// Week 0 of every weekday and period: the school preset above, the lesson kinds below.
void writePeriodPlan(Worksheet &sheet)
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    const int W = s.ZouCount;
    // An empty text leaves its cell empty.
    auto put = [&sheet](int row, int column, const QString &text) {
        if (!text.isEmpty())
            sheet.setValue(row, column, text);
    };
    put(1, 1, kPeriodSheet);
    for (int js = 0; js < P; ++js)
        put(kRowPeriodNames, kFirstPeriodColumn + js, s.KeJsList.value(js).name);
    put(kRowKinds - 1, 1, QStringLiteral("课性质"));
    for (int xq = 0; xq < 7; ++xq) {
        put(kRowPresets + xq, 1, s.XqNames.value(xq));
        put(kRowKinds + xq, 1, s.XqNames.value(xq));
        for (int js = 0; js < P; ++js) {
            // Only week 0 of each slot is written: with W = 2, weekday 3 and period 1, njs = 2 *
            // (3 + 7) = 20.
            const int njs = W * (xq + 7 * js);
            put(kRowPresets + xq, kFirstPeriodColumn + js, s.DefaultPreset.value(njs));
            // value() gives an empty text for a slot or kind index out of range, and put leaves
            // such a cell empty.
            put(kRowKinds + xq, kFirstPeriodColumn + js, s.KeXZNames.value(s.NjsKeXZ.value(njs)));
        }
    }
}

void writeTasks(Worksheet &sheet)
{
    const TimetableSystem &s = Sys();
    const QStringList header = {QStringLiteral("教师姓名"), QStringLiteral("任课年级"), QStringLiteral("班"),
                                QStringLiteral("科目"), QStringLiteral("教室")};
    // One hours column per lesson kind follows the five fixed columns, in the same order as the
    // hours appended to each task row below.
    sheet.setBlock(kRowTaskHeader, 1, QList<QStringList>{header + s.KeXZNames});

    int row = kFirstTaskRow;
    QSet<QString> teaching;
    for (const Class &c : s.BanList) {
        // A class without a name or grade gets no task rows.
        if (c.name.isEmpty() || c.lj.isEmpty())
            continue;
        for (const ClassSubject &cs : c.km) {
            QList<CellValue> cells = {cs.tea, c.lj, c.name, cs.name, cs.room};
            for (const KindHours &k : cs.kinds)
                cells.append(int(k.hours));
            sheet.setBlock(row++, 1, QList<QList<CellValue>>{cells});
            teaching.insert(cs.tea);
        }
    }
    // Teachers without any task still appear, by name only, in the rows below the tasks.
    for (const Teacher &t : s.TeaList)
        if (!t.name.isEmpty() && !teaching.contains(t.name))
            sheet.setValue(row++, 1, t.name);
}

} // namespace

Workbook KbSetBook()
{
    Workbook book;
    writeSettings(*book.addSheet(kSettingsSheet));
    writePeriodPlan(*book.addSheet(kPeriodSheet));
    writeTasks(*book.addSheet(kTaskSheet));
    return book;
}

bool OutKbSet(const QString &FileName)
{
    const Workbook book = KbSetBook();
    const QString file = QDir::toNativeSeparators(QFileInfo(FileName).absoluteFilePath());
    QString why;
    // A workbook too large to be read back would be of no use.
    if (CellsWithValues(book) > MaxWorkbookCells)
        why = TooManyCells(MaxWorkbookCells);
    else if (const qint64 chars = TextCharsOfCells(book); chars > MaxWorkbookTextChars)
        why = TooMuchText(chars, MaxWorkbookTextChars);
    // The text in why comes either from the limit check or from WriteWorkbook.
    if (!why.isEmpty() || !WriteWorkbook(book, FileName, &why)) {
        prompter().showMessage(QStringLiteral("导出设置失败，无法写入文件 %1。\n%2").arg(file, why));
        return false;
    }
    // The file is already written at this point, so a failure to open it only warns and the
    // function still returns true.
    if (!documentOpener().openDocument(FileName))
        prompter().showMessage(
            QStringLiteral("设置已导出到文件 %1，但无法用电子表格程序打开它。\n请另行打开该文件。").arg(file));
    return true;
}

} // namespace velmora
