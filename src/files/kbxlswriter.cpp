#include "files/kbxlsfile.h"

#include "files/checkmenufile.h"
#include "files/kbcelltext.h"
#include "files/listcodecs.h"
#include "files/textchars.h"
#include "model/systemlimits.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/sheet/workbookreader.h"
#include "platform/sheet/workbookwriter.h"

#include <initializer_list>

namespace velmora {

static_assert(kMaxWorkbookCells == MaxWorkbookCells, "a system that fits writes a workbook that opens again");

namespace {

using namespace kbxls;

// Grey of the spreadsheet program's colour index 15: header rows and the borders of every cell.
constexpr SheetColor kGrey = 0xC0C0C0;

// Columns that the tables of each sheet use; shading and borders cover these.
constexpr int kSettingsColumns = 6;
constexpr int kTeacherColumns = 7;

// An empty text leaves its cell empty, as the spreadsheet program stores it.
CellValue textValue(const QString &text) { return text.isEmpty() ? CellValue() : CellValue(text); }

CellValue number(int value) { return CellValue(value); }

// Fills a sheet row by row from column A.
class RowWriter {
public:
    RowWriter(Worksheet &sheet, int lastColumn) : sheet_(sheet), lastColumn_(lastColumn) {}

    int row() const { return row_; }

    void put(std::initializer_list<CellValue> values)
    {
        ++row_;
        int column = 1;
        for (const CellValue &value : values) {
            if (!value.isEmpty())
                sheet_.setValue(row_, column, value);
            ++column;
        }
    }

    void putShaded(std::initializer_list<CellValue> values)
    {
        put(values);
        sheet_.range(CellRange(row_, 1, row_, lastColumn_)).setFill(kGrey);
    }

    // Grey borders round every cell that the sheet's tables use.
    void frame()
    {
        if (row_ > 0)
            sheet_.range(CellRange(1, 1, row_, lastColumn_)).setBorder(AllBorders, BorderStyle::Thin, kGrey);
    }

private:
    Worksheet &sheet_;
    int lastColumn_;
    int row_ = 0;
};

// One decimal per lesson kind, as many entries as there are kinds; kinds the row lacks are empty.
QString perKindList(const ClassSubject &cs, qint16 KindHours::*field)
{
    QStringList entries;
    const qsizetype kindCount = Sys().KeXZNames.size();
    for (qsizetype k = 0; k < kindCount; ++k)
        entries << (k < cs.kinds.size() ? QString::number(cs.kinds[k].*field) : QString());
    return entries.join(u',');
}

template <typename List>
QString joinNumbers(const List &values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const auto value : values)
        texts << QString::number(value);
    return texts.join(u',');
}

void writeSettings(Worksheet &sheet)
{
    const TimetableSystem &s = Sys();
    progress().setText(QStringLiteral("正在存入系统设置..."));
    sheet.setColumnWidth(1, 1, 27);
    sheet.setColumnWidth(2, 2, 30);

    RowWriter w(sheet, kSettingsColumns);
    w.put({kMarker});
    w.put({kVersion});
    w.putShaded({"属性", "值"});
    w.put({"学校名字", textValue(s.SchoolName)});
    w.put({"课表名字", textValue(s.KbName)});
    w.put({"课的性质", textValue(s.KeXZNames.join(u','))});
    w.put({"课的时间分类", textValue(s.SXNames.join(u','))});
    w.put({"科目的性质", textValue(s.KmKindNames.join(u','))});
    w.put({"课表中使用简化名称", s.KbSimple});
    w.put({"日课时数", number(s.KeJsCount)});
    w.put({"循环Qorvin的周数", number(s.ZouCount)});
    w.put({"周上课天数", number(s.XqCount)});
    w.put({"从星期几开始上课", number(s.FirstXq)});
    w.put({"学校ID", number(s.SchoolID)});
    w.put({"极限参数", textValue(LimitsToStr(QString()))});
    w.put({"Qorvin选项", textValue(s.QvOptStr), textValue(s.PrintOptStr)});

    w.putShaded({"课时名称", "连堂标志", "课性质", "课类型", "上课时间", "下课时间"});
    for (const Period &p : s.KeJsList) {
        progress().setText(QStringLiteral("正在存入%1的设置...").arg(p.name));
        w.put({textValue(p.name), p.lt, number(p.keXZ), number(p.sx), number(p.startTime), number(p.endTime)});
    }
    w.putShaded({kGroupHeader, "组长", "拼音码", "是否主科", "科目/组", "特殊情况"});
    for (const SubjectGroup &g : s.GpList) {
        progress().setText(QStringLiteral("正在存入%1组的设置...").arg(g.name));
        w.put({textValue(g.name), textValue(g.leader), textValue(g.py), number(g.kmKind), g.isKm, textValue(g.teaTs)});
    }
    w.putShaded({kGradeHeader, "年级简称"});
    for (const Grade &g : s.LjList) {
        progress().setText(QStringLiteral("正在存入%1的设置...").arg(g.name));
        w.put({textValue(g.name), textValue(g.shortName)});
    }
    w.putShaded({kRoomHeader, "拼音码", "特殊情况", "能容纳的班数"});
    for (const Room &r : s.ClassRomList) {
        progress().setText(QStringLiteral("正在存入%1的设置...").arg(r.name));
        w.put({textValue(r.name), textValue(r.py), textValue(r.ts), number(r.banCount)});
    }
    w.put({kPresetRow, textValue(s.DefaultPreset.join(u',')), textValue(joinNumbers(s.NjsKeXZ))});
    w.put({kEnd});
    w.frame();
}

void writeTeacherSheet(Worksheet &sheet)
{
    const TimetableSystem &s = Sys();
    progress().setText(QStringLiteral("正在存入教师信息..."));

    RowWriter w(sheet, kTeacherColumns);
    w.put({"所有班级"});
    w.putShaded({"年级名", "班名", "年级简称", "班简称", "班主任", "是否使用默认预设课", "锁定"});
    for (const Class &c : s.BanList) {
        progress().setText(QStringLiteral("正在存入%1%2的设置...").arg(c.lj, c.name));
        w.put({textValue(c.lj), textValue(c.name), textValue(c.ljShort), textValue(c.shortName), textValue(c.master),
               c.ownPreset, c.locked});
    }
    w.put({kTeacherTitle});
    w.putShaded({"教师名", "拼音码", "性别", "锁定", "所属组", "特殊情况", "课表"});
    for (int i = 0; i < s.TeaList.size(); ++i) {
        const Teacher &t = s.TeaList[i];
        progress().setText(QStringLiteral("正在存入%1的设置...").arg(t.name));
        w.put({textValue(t.name), textValue(t.py), number(t.sex), t.locked, textValue(t.gps), textValue(t.ts),
               textValue(TeaKbToStr(i, QString()))});
    }
    w.put({kTaskTitle});
    w.putShaded({"班级", "科目名", "任课教师", "课时数", "连堂数", "教室", "特殊要求"});
    for (const Class &c : s.BanList) {
        for (const ClassSubject &cs : c.km) {
            progress().setText(QStringLiteral("正在存入%1%2%3的设置...").arg(c.lj, c.name, cs.name));
            w.put({textValue(c.lj + c.name), textValue(cs.name), textValue(cs.tea),
                   textValue(perKindList(cs, &KindHours::hours)), textValue(perKindList(cs, &KindHours::lt)),
                   textValue(cs.room), textValue(cs.ts)});
        }
    }
    w.put({kEnd});
    w.frame();
}

// The four timetable sheets hold the same blocks in the same rows: per class a shaded header row
// (full name and the seven weekday names), then one row per period.
void writeTimetableSheets(Worksheet *const (&sheets)[4])
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    int row = 0;
    for (int ban = 0; ban < s.BanList.size(); ++ban) {
        const Class &c = s.BanList[ban];
        progress().setText(QStringLiteral("正在存入%1%2的课表...").arg(c.lj, c.name));
        ++row;
        QStringList header{c.lj + c.name};
        for (int xq = 0; xq < 7; ++xq)
            header << s.XqNames.value(xq);
        for (Worksheet *sheet : sheets) {
            sheet->setBlock(row, 1, QList<QStringList>{header});
            sheet->range(CellRange(row, 1, row, kTimetableColumns)).setFill(kGrey);
        }

        QList<QStringList> tables[4];
        for (int js = 0; js < P; ++js) {
            const QString periodName = js < s.KeJsList.size() ? s.KeJsList[js].name : QString();
            QStringList rows[4];
            for (QStringList &r : rows)
                r << periodName;
            for (int xq = 0; xq < 7; ++xq) {
                auto text = [&](int field) { return KbCellText(ban, xq, js, field, QString(), KbCellMode::Write); };
                rows[0] << text(KbCellKm);
                rows[1] << text(KbCellTea);
                rows[2] << text(KbCellPreset);
                rows[3] << text(KbCellRoom) + u',' + text(KbCellLt);
            }
            for (int i = 0; i < 4; ++i)
                tables[i] << rows[i];
        }
        for (int i = 0; i < 4; ++i)
            sheets[i]->setBlock(row + 1, 1, tables[i]);
        row += P;
    }
    for (Worksheet *sheet : sheets)
        if (row > 0)
            sheet->range(CellRange(1, 1, row, kTimetableColumns)).setBorder(AllBorders, BorderStyle::Thin, kGrey);
}

QString refusal(const QString &what, const QString &text, const QString &problem)
{
    return QStringLiteral("%1“%2”%3，不能存为2.X版课表文件。").arg(what, text, problem);
}

const QString kHasComma = QStringLiteral("含有逗号");
const QString kIsHeader = QStringLiteral("与文件中表格的标题相同");

QString commaIn(const QString &what, const QStringList &texts)
{
    for (const QString &t : texts)
        if (t.contains(u','))
            return refusal(what, t, kHasComma);
    return QString();
}

} // namespace

QString KbXlsUnholdable()
{
    const TimetableSystem &s = Sys();
    // A reader refuses any other grid, and a system larger than it takes.
    if (!ShapeInRange(s.KeJsCount, s.ZouCount, s.XqCount, s.FirstXq))
        return QStringLiteral("每天的课时数、循环的周数、上课天数或开始上课的星期超出范围，不能存为2.X版课表文件。");
    if (const QString tooLarge = SystemTooLarge(CountsOfSystem()); !tooLarge.isEmpty())
        return tooLarge + QStringLiteral("，不能存为2.X版课表文件。");
    // Nor a text that the workbook would not hold whole: it would drop, cut or replace a character.
    if (const UnwritableText unwritable = FindUnwritableText(); !unwritable.isEmpty())
        return unwritable.describe() + QStringLiteral("，请先修改它。");
    // Nor a workbook whose texts a reader refuses: counted before the texts are looked into and the
    // workbook is made, so that a long text shared by many cells is never gone through for each.
    if (const QString tooLarge = KbXlsTextsTooLarge(KbXlsTextCosts(MaxWorkbookTextChars)); !tooLarge.isEmpty())
        return tooLarge + u'。';
    QString why;
    // Texts that go into a ","-joined list.
    if (!(why = commaIn(QStringLiteral("课的性质"), s.KeXZNames)).isEmpty()
        || !(why = commaIn(QStringLiteral("课的时间分类"), s.SXNames)).isEmpty()
        || !(why = commaIn(QStringLiteral("科目的性质"), s.KmKindNames)).isEmpty()
        || !(why = commaIn(QStringLiteral("默认预设课表中的"), s.DefaultPreset)).isEmpty())
        return why;

    // Names that a reader would take for the text that ends their table.
    for (const Period &p : s.KeJsList)
        if (p.name == kGroupHeader)
            return refusal(QStringLiteral("课时"), p.name, kIsHeader);
    for (const SubjectGroup &g : s.GpList)
        if (g.name == kGradeHeader)
            return refusal(QStringLiteral("科目或教学组"), g.name, kIsHeader);
    for (const Grade &g : s.LjList)
        if (g.name == kRoomHeader)
            return refusal(QStringLiteral("年级"), g.name, kIsHeader);
    for (const Room &r : s.ClassRomList) {
        if (r.name == kPresetRow)
            return refusal(QStringLiteral("教室"), r.name, kIsHeader);
        if (r.name.contains(u','))
            return refusal(QStringLiteral("教室"), r.name, kHasComma);
    }
    for (const Teacher &t : s.TeaList)
        if (t.name == kTaskTitle)
            return refusal(QStringLiteral("教师"), t.name, kIsHeader);

    bool blankBefore = false;
    for (const Class &c : s.BanList) {
        const QString fullName = c.lj + c.name;
        if (c.lj == kTeacherTitle)
            return refusal(QStringLiteral("年级"), c.lj, kIsHeader);
        if (fullName == kEnd)
            return refusal(QStringLiteral("班级"), fullName, kIsHeader);
        // A class without a name ends the lesson tasks and the timetables for a reader, so the
        // classes after it would come back without them.
        if (fullName.isEmpty())
            blankBefore = true;
        else if (blankBefore)
            return QStringLiteral("班级“%1”前面有一个没有名字的班级，不能存为2.X版课表文件。").arg(fullName);

        for (const Cell &cell : c.kb) {
            for (const QString *text : {&cell.km, &cell.tea, &cell.preset, &cell.room})
                if (text->contains(u'\n'))
                    return refusal(fullName + QStringLiteral("的课表中的"), *text, QStringLiteral("含有换行"));
            if (cell.room.contains(u','))
                return refusal(fullName + QStringLiteral("的课表中的教室"), cell.room, kHasComma);
        }
    }
    return QString();
}

Workbook KbXlsWorkbook()
{
    Workbook book;
    // The tab order of the file; the settings are filled first.
    Worksheet *const timetables[4] = {book.addSheet(kKmSheet), book.addSheet(kTeaSheet), book.addSheet(kPresetSheet),
                                      book.addSheet(kRoomSheet)};
    Worksheet *teachers = book.addSheet(kTeacherSheet);
    Worksheet *settings = book.addSheet(kSettingsSheet);
    writeSettings(*settings);
    writeTeacherSheet(*teachers);
    writeTimetableSheets(timetables);
    return book;
}

bool SaveKbXls(const QString &FileName, QString *why)
{
    progress().begin(QStringLiteral("正在保存课表文件，请稍侯..."));
    if (const QString why = KbXlsUnholdable(); !why.isEmpty()) {
        prompter().showMessage(why);
        progress().end();
        return false;
    }
    const Workbook book = KbXlsWorkbook();
    // A workbook with more cells than a reader takes could not be opened again.
    if (const qint64 cells = CellsWithValues(book); cells > MaxWorkbookCells) {
        prompter().showMessage(QStringLiteral("课表有 %1 个单元格，多于 %2 个，不能存为2.X版课表文件。")
                                   .arg(cells)
                                   .arg(MaxWorkbookCells));
        progress().end();
        return false;
    }
    // WriteWorkbook puts the file in place only once it is complete: a failure keeps the old one.
    if (!WriteWorkbook(book, FileName, why)) {
        progress().end();
        return false;
    }
    Sys().CurFile = FileName;
    CheckMenuFile(Sys().CurFile);
    progress().setText(QStringLiteral("保存完毕！"));
    progress().end();
    return true;
}

} // namespace velmora
