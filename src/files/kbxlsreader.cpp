#include "files/kbxlsfile.h"

#include "files/checkmenufile.h"
#include "files/kbcelltext.h"
#include "files/listcodecs.h"
#include "files/textcosts.h"
#include "files/valueconvert.h"
#include "model/reclog.h"
#include "model/entities.h"
#include "model/shape.h"
#include "model/slots.h"
#include "model/systemlimits.h"
#include "model/timetablesystem.h"
#include "platform/services.h"
#include "platform/sheet/workbookreader.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace velmora {

namespace {

using namespace kbxls;

const QString kNotOurs = QStringLiteral("打开文件失败，可能这个文件不是本系统生成的。");

// The conversions of a cell's value. An empty cell gives "", 0 or false; a value that does not
// convert gives nothing, and the reader leaves its target as it was.
std::optional<bool> booleanOf(const CellValue &v)
{
    switch (v.type()) {
    case CellValue::Type::Empty: return false;
    case CellValue::Type::Boolean: return v.boolean();
    case CellValue::Type::Number: return v.number() != 0.0;
    case CellValue::Type::Text: return ToBool(v.text());
    }
    return std::nullopt;
}

// "list": an empty text has no entries. Lists that end with a fixed number of entries make no more.
QStringList listOf(const QString &text, qsizetype maxEntries = std::numeric_limits<qsizetype>::max())
{
    return FieldsOf(text, u',', maxEntries);
}

// Read access to one sheet, which may be missing: then every cell is empty. Rows below the
// sheet's used range do not exist, which ends every table that has not ended before.
class SheetCells {
public:
    explicit SheetCells(const Worksheet *sheet)
        : sheet_(sheet), lastRow_(sheet && sheet->usedRange().isValid() ? sheet->usedRange().lastRow : 0)
    {
    }

    bool has(int row) const { return row >= 1 && row <= lastRow_; }
    CellValue value(int row, int column) const { return sheet_ ? sheet_->value(row, column) : CellValue(); }
    QString text(int row, int column) const { return value(row, column).text(); }
    QList<QList<CellValue>> block(const CellRange &cells) const
    {
        return sheet_ ? sheet_->block(cells) : QList<QList<CellValue>>();
    }

    void readText(int row, int column, QString &target) const { target = text(row, column); }
    void readInt16(int row, int column, qint16 &target) const
    {
        if (const std::optional<qint16> v = CellToInt16(value(row, column)))
            target = *v;
    }
    void readInt32(int row, int column, qint32 &target) const
    {
        if (const std::optional<qint32> v = CellToInt32(value(row, column)))
            target = *v;
    }
    void readBool(int row, int column, bool &target) const
    {
        if (const std::optional<bool> v = booleanOf(value(row, column)))
            target = *v;
    }

    // Reads the rows after `row` into list, record k from the k-th row, until column A holds
    // endText; returns the row that holds it (or the first row past the sheet). Before record k
    // is read the list is resized to k + 1, so a table with rows gives a list of exactly that
    // many records, each keeping the fields the table does not carry; a table without rows
    // leaves the list as it was.
    template <typename Record, typename ReadRow>
    int readTable(int row, const QString &endText, QList<Record> &list, ReadRow readRow) const
    {
        for (int k = 0;; ++k) {
            ++row;
            if (!has(row) || text(row, 1) == endText)
                return row;
            list.resize(k + 1);
            readRow(row, list[k], k);
        }
    }

    // The rows of the table after `row`, as readTable walks them, without reading them; returns the
    // row that ends it.
    int countTable(int row, const QString &endText, qint64 *rows) const
    {
        *rows = 0;
        for (++row; has(row) && text(row, 1) != endText; ++row)
            ++*rows;
        return row;
    }

private:
    const Worksheet *sheet_;
    int lastRow_;
};

// The time grid of the workbook. Every other table is laid out by it, so a count that is missing,
// not a number or out of range means the file is not one this program wrote.
bool gridInRange(const SheetCells &settings)
{
    auto count = [&](int row) { return CellToInt16(settings.value(row, 2)).value_or(-1); };
    const int periods = count(kRowKeJsCount), weeks = count(kRowZouCount), days = count(kRowXqCount),
              firstDay = count(kRowFirstXq);
    return ShapeInRange(periods, weeks, days, firstDay);
}

void readSettingRows(const SheetCells &sheet)
{
    TimetableSystem &s = Sys();
    if (const QString name = sheet.text(kRowSchoolName, 2); !name.isEmpty())
        s.SchoolName = name;
    sheet.readText(kRowKbName, 2, s.KbName);
    s.KeXZNames = listOf(sheet.text(kRowKeXZNames, 2));
    // Every class subject holds one entry per lesson kind, and kind 0 is always there.
    if (s.KeXZNames.isEmpty())
        s.KeXZNames = {kZhengKe};
    s.SXNames = listOf(sheet.text(kRowSXNames, 2));
    s.KmKindNames = listOf(sheet.text(kRowKmKindNames, 2));
    sheet.readBool(kRowKbSimple, 2, s.KbSimple);
    sheet.readInt16(kRowKeJsCount, 2, s.KeJsCount);
    sheet.readInt16(kRowZouCount, 2, s.ZouCount);
    sheet.readInt16(kRowXqCount, 2, s.XqCount);
    sheet.readInt16(kRowFirstXq, 2, s.FirstXq);
    sheet.readInt16(kRowSchoolID, 2, s.SchoolID);
    if (const QString limits = sheet.text(kRowLimits, 2); !limits.isEmpty())
        LimitsToStr(limits);

    sheet.readText(kRowOptions, 2, s.QvOptStr);
    const QStringList options = FieldsOf(s.QvOptStr, u'|', kLimitTableSize);
    for (qsizetype k = 0; k < options.size() && k < kLimitTableSize; ++k)
        if (const std::optional<qint16> v = ToInt16(options[k]))
            s.QvOpt[k] = *v;
    if (const QString printOptions = sheet.text(kRowOptions, 3); !printOptions.isEmpty())
        s.PrintOptStr = printOptions;
    if (s.PrintOptStr.isEmpty())
        s.PrintOptStr = kDefaultPrintOptStr;
}

// The four tables of the settings sheet and the default-preset row after them.
void readSettingTables(const SheetCells &sheet)
{
    TimetableSystem &s = Sys();
    int row = sheet.readTable(kRowPeriodHeader, kGroupHeader, s.KeJsList, [&](int r, Period &p, int) {
        sheet.readText(r, 1, p.name);
        progress().setText(QStringLiteral("正在读出%1设置...").arg(p.name));
        sheet.readBool(r, 2, p.lt);
        sheet.readInt16(r, 3, p.keXZ);
        sheet.readInt16(r, 4, p.sx);
        sheet.readInt32(r, 5, p.startTime);
        sheet.readInt32(r, 6, p.endTime);
    });
    row = sheet.readTable(row, kGradeHeader, s.GpList, [&](int r, SubjectGroup &g, int) {
        sheet.readText(r, 1, g.name);
        progress().setText(QStringLiteral("正在读出%1的设置...").arg(g.name));
        sheet.readText(r, 2, g.leader);
        sheet.readText(r, 3, g.py);
        sheet.readInt16(r, 4, g.kmKind);
        sheet.readBool(r, 5, g.isKm);
        sheet.readText(r, 6, g.teaTs);
    });
    row = sheet.readTable(row, kRoomHeader, s.LjList, [&](int r, Grade &g, int) {
        sheet.readText(r, 1, g.name);
        progress().setText(QStringLiteral("正在读出%1的设置...").arg(g.name));
        g.shortName = WithDot(sheet.text(r, 2));
    });
    row = sheet.readTable(row, kPresetRow, s.ClassRomList, [&](int r, Room &room, int) {
        sheet.readText(r, 1, room.name);
        progress().setText(QStringLiteral("正在读出%1设置...").arg(room.name));
        sheet.readText(r, 2, room.py);
        sheet.readText(r, 3, room.ts);
        sheet.readInt16(r, 4, room.banCount);
    });
    if (!sheet.has(row))
        return;

    const qsizetype slotCount = MaxNjs() + 1;
    QStringList preset = listOf(sheet.text(row, 2), slotCount);
    preset.resize(slotCount);
    s.DefaultPreset = preset;
    s.NjsKeXZ = QList<qint16>(slotCount, 0);
    const QString kinds = sheet.text(row, 3);
    if (kinds.isEmpty()) {
        for (qsizetype njs = 0; njs < slotCount; ++njs)
            if (const int js = NjsToJs(int(njs)); js < s.KeJsList.size())
                s.NjsKeXZ[njs] = s.KeJsList[js].keXZ;
        return;
    }
    const QList<QStringView> parts = FieldViews(kinds, u',', slotCount);
    // Read as "0" followed by the part: an empty part is kind 0, and so is a negative one, which
    // names no kind.
    for (qsizetype njs = 0; njs < slotCount && njs < parts.size(); ++njs)
        s.NjsKeXZ[njs] = ToInt16(QStringLiteral("0") + parts[njs].toString()).value_or(0);
}

// The index of each class by its full name, the first class of a name winning, as FindBan finds
// it: the lesson tasks and the timetable blocks look up a class for every row.
QHash<QString, int> classIndex(const QStringList &fullNames)
{
    QHash<QString, int> index;
    index.reserve(fullNames.size());
    for (int i = 0; i < fullNames.size(); ++i)
        if (!index.contains(fullNames[i]))
            index.insert(fullNames[i], i);
    return index;
}

QStringList classFullNames()
{
    QStringList names;
    for (const Class &c : Sys().BanList)
        names.append(c.lj + c.name);
    return names;
}

void readLessonTask(const SheetCells &sheet, int row, Class &c)
{
    if (c.km.isEmpty() || !c.km.last().name.isEmpty())
        c.km.append(ClassSubject());
    ClassSubject &cs = c.km.last();
    sheet.readText(row, 2, cs.name);
    progress().setText(QStringLiteral("正在读入%1%2%3的设置...").arg(c.lj, c.name, cs.name));
    sheet.readText(row, 3, cs.tea);
    sheet.readText(row, 6, cs.room);
    sheet.readText(row, 7, cs.ts);

    const qsizetype kindCount = Sys().KeXZNames.size();
    cs.kinds.resize(kindCount);
    // Kinds past the list's last part keep their values, as an empty part would.
    auto perKind = [&](int column, qint16 KindHours::*field) {
        const QStringList parts = listOf(sheet.text(row, column), kindCount);
        for (qsizetype k = 0; k < parts.size(); ++k)
            if (const std::optional<qint16> v = ToInt16(parts[k]))
                cs.kinds[k].*field = *v;
    };
    perKind(4, &KindHours::hours);
    perKind(5, &KindHours::lt);
}

void readTeacherSheet(const SheetCells &sheet)
{
    TimetableSystem &s = Sys();
    progress().setText(QStringLiteral("正在读入班级信息..."));
    const qsizetype slotCount = MaxNjs() + 1;

    int row = sheet.readTable(2, kTeacherTitle, s.BanList, [&](int r, Class &c, int k) {
        c.km = {ClassSubject()};
        c.kb = QList<Cell>(slotCount);
        for (Cell &cell : c.kb)
            cell.ban = qint16(k);
        sheet.readText(r, 1, c.lj);
        sheet.readText(r, 2, c.name);
        progress().setText(QStringLiteral("正在读入%1%2的设置...").arg(c.lj, c.name));
        c.ljShort = WithDot(sheet.text(r, 3));
        sheet.readText(r, 4, c.shortName);
        sheet.readText(r, 5, c.master);
        sheet.readBool(r, 6, c.ownPreset);
        sheet.readBool(r, 7, c.locked);
    });

    // A header row follows each section title.
    row = sheet.readTable(row + 1, kTaskTitle, s.TeaList, [&](int r, Teacher &t, int k) {
        sheet.readText(r, 1, t.name);
        progress().setText(QStringLiteral("正在读入教师 %1...").arg(t.name));
        sheet.readText(r, 2, t.py);
        sheet.readInt16(r, 3, t.sex);
        sheet.readBool(r, 4, t.locked);
        sheet.readText(r, 5, t.gps);
        sheet.readText(r, 6, t.ts);
        if (const QString kb = sheet.text(r, 7); !kb.isEmpty())
            TeaKbToStr(k, kb);
    });

    const QHash<QString, int> classes = classIndex(classFullNames());
    for (row += 2; sheet.has(row); ++row) {
        const QString fullName = sheet.text(row, 1);
        if (fullName.isEmpty() || fullName == kEnd)
            break;
        if (const int ban = classes.value(fullName, -1); ban >= 0)
            readLessonTask(sheet, row, s.BanList[ban]);
    }
}

// The blocks of the four timetable sheets: found by the class's full name in column A of the
// first sheet, read at the same rows of all four.
void readTimetableSheets(const Workbook &book)
{
    const SheetCells km(book.sheet(kKmSheet)), tea(book.sheet(kTeaSheet)), preset(book.sheet(kPresetSheet)),
        room(book.sheet(kRoomSheet));
    const int P = Sys().KeJsCount;
    const QHash<QString, int> classes = classIndex(classFullNames());
    for (int row = 1; km.has(row); ++row) {
        const QString fullName = km.text(row, 1);
        if (fullName.isEmpty() || fullName == kEnd)
            break;
        const int ban = classes.value(fullName, -1);
        if (ban < 0)
            continue;
        const Class &c = Sys().BanList[ban];
        progress().setText(QStringLiteral("正在读入 %1%2的课表...").arg(c.lj, c.name));

        const CellRange cells(row + 1, 1, row + P, kTimetableColumns);
        const QList<QList<CellValue>> blocks[4] = {km.block(cells), tea.block(cells), preset.block(cells),
                                                   room.block(cells)};
        auto slotText = [&](int sheet, int js, int xq) {
            return blocks[sheet].value(js).value(xq + 1).text();
        };
        for (int js = 0; js < P; ++js) {
            for (int xq = 0; xq < 7; ++xq) {
                KbCellText(ban, xq, js, KbCellKm, slotText(0, js, xq), KbCellMode::Read);
                KbCellText(ban, xq, js, KbCellTea, slotText(1, js, xq), KbCellMode::Read);
                KbCellText(ban, xq, js, KbCellPreset, slotText(2, js, xq), KbCellMode::Read);
                const QStringList halves = FieldsOf(slotText(3, js, xq), u',', 2);
                KbCellText(ban, xq, js, KbCellRoom, halves.value(0), KbCellMode::Read);
                KbCellText(ban, xq, js, KbCellLt, halves.value(1), KbCellMode::Read);
            }
        }
        row += P;
    }
}

// What the system will hold once the workbook is read: the sizes of its tables, and those of the
// system in memory for the tables without rows. Taken before anything is read, as the reader walks
// the sheets.
SystemCounts countsOf(const Workbook &book, const SheetCells &settings)
{
    const TimetableSystem &s = Sys();
    auto count = [&](int row) { return CellToInt16(settings.value(row, 2)).value_or(0); };
    SystemCounts c;
    c.lessonKinds = std::max<qint64>(FieldCount(settings.text(kRowKeXZNames, 2), u','), 1);
    c.halfDayNames = FieldCount(settings.text(kRowSXNames, 2), u',');
    c.subjectKindNames = FieldCount(settings.text(kRowKmKindNames, 2), u',');
    c.slotCount = qint64(count(kRowKeJsCount)) * 7 * count(kRowZouCount);
    // The workbook carries no merged lessons: one blank record remains.
    c.mergedLessons = 1;
    c.mergedNames = 2;

    auto orCurrent = [](qint64 rows, qsizetype current) { return rows > 0 ? rows : qint64(current); };
    qint64 rows = 0;
    int row = settings.countTable(kRowPeriodHeader, kGroupHeader, &rows);
    c.periods = std::max<qint64>(orCurrent(rows, s.KeJsList.size()), count(kRowKeJsCount));
    row = settings.countTable(row, kGradeHeader, &rows);
    c.groups = orCurrent(rows, s.GpList.size());
    row = settings.countTable(row, kRoomHeader, &rows);
    c.grades = orCurrent(rows, s.LjList.size());
    settings.countTable(row, kPresetRow, &rows);
    c.rooms = orCurrent(rows, s.ClassRomList.size());

    // A class read gets one blank subject row, which its first lesson task fills; a class the
    // workbook does not list keeps its rows and gains its tasks.
    const SheetCells teachers(book.sheet(kTeacherSheet));
    QStringList fullNames;
    row = 2;
    for (++row; teachers.has(row) && teachers.text(row, 1) != kTeacherTitle; ++row)
        fullNames.append(teachers.text(row, 1) + teachers.text(row, 2));
    const bool classesRead = !fullNames.isEmpty();
    if (!classesRead)
        fullNames = classFullNames();
    c.classes = fullNames.size();
    row = teachers.countTable(row + 1, kTaskTitle, &rows);
    c.teachers = orCurrent(rows, s.TeaList.size());

    // A task fills the class's last row when that row has no subject name yet, else it adds one.
    QList<qint64> subjectRows(fullNames.size());
    QList<bool> lastNamed(fullNames.size());
    for (int k = 0; k < fullNames.size(); ++k) {
        subjectRows[k] = classesRead ? 1 : std::max<qint64>(s.BanList[k].km.size(), 1);
        lastNamed[k] = !classesRead && !s.BanList[k].km.isEmpty() && !s.BanList[k].km.last().name.isEmpty();
    }
    const QHash<QString, int> classes = classIndex(fullNames);
    for (row += 2; teachers.has(row); ++row) {
        const QString fullName = teachers.text(row, 1);
        if (fullName.isEmpty() || fullName == kEnd)
            break;
        if (const int ban = classes.value(fullName, -1); ban >= 0) {
            if (lastNamed[ban])
                ++subjectRows[ban];
            lastNamed[ban] = !teachers.text(row, 2).isEmpty();
        }
    }
    for (qint64 n : subjectRows) {
        c.mostSubjectRows = std::max(c.mostSubjectRows, n);
        c.subjectRows += n;
    }
    return c;
}

// Merged lessons are not carried by the workbook: none remains, in the list, the cells or the
// teachers' slots; then every list takes the shape of the grid that was read.
void bringIntoLine()
{
    TimetableSystem &s = Sys();
    MergedLesson blank;
    blank.teas = QStringList{QString()};
    blank.bans = QStringList{QString()};
    s.HbList = {blank};
    for (Class &c : s.BanList)
        for (Cell &cell : c.kb)
            cell.hb = 0;
    for (Teacher &t : s.TeaList)
        t.hb.fill(0);
    EnsureGridShape();
}

// Closing on every road that got past the file's existence.
OpenResult finish(const QStringList &messages)
{
    if (Sys().KsDay[40] == 0)
        SetDefaultKsTable();
    for (const QString &m : messages)
        prompter().showMessage(m);
    progress().end();
    return messages.isEmpty() ? OpenResult::Opened : OpenResult::Refused;
}

} // namespace

bool kbxls::GainsDot(const QString &shortName) { return !shortName.endsWith(u'.'); }

QString kbxls::WithDot(const QString &shortName) { return GainsDot(shortName) ? shortName + u'.' : shortName; }

bool kbxls::ShapeInRange(int periods, int weeks, int days, int firstDay)
{
    return periods >= 1 && periods <= kMaxPeriods && weeks >= 1 && weeks <= kMaxWeeks && days >= 1 && days <= 7
        && firstDay >= 0 && firstDay <= 6;
}

OpenResult OpenKbXls(const QString &FileName)
{
    progress().begin(QStringLiteral("正在打开课表文件，请稍侯..."));
    // A link that leads nowhere names no file either.
    if (!QFileInfo::exists(FileName)) {
        prompter().showMessage(QStringLiteral("没有找到指定文件！"));
        progress().end();
        return OpenResult::Refused;
    }

    // A file that cannot be read as a workbook (a folder, a FIFO, too large, damaged) is refused
    // with the reader's reason on a line of its own.
    Workbook book;
    QString why;
    const bool read = ReadWorkbook(FileName, &book, &why);
    progress().setText(QStringLiteral("正在读出系统设置..."));
    if (!read)
        return finish({kNotOurs + u'\n' + why});
    const Worksheet *settingsSheet = book.sheet(kSettingsSheet);
    if (!settingsSheet || settingsSheet->text(1, 1) != kMarker)
        return finish({kNotOurs});
    if (settingsSheet->text(2, 1) != kVersion)
        return finish({QStringLiteral("版本错误！不能读入。"), kNotOurs});
    const SheetCells settings(settingsSheet);
    if (!gridInRange(settings))
        return finish({kNotOurs});
    if (const QString tooLarge = SystemTooLarge(countsOf(book, settings)); !tooLarge.isEmpty())
        return finish({kNotOurs + u'\n' + tooLarge});

    SystemRollback rollback;
    readSettingRows(settings);
    readSettingTables(settings);
    readTeacherSheet(SheetCells(book.sheet(kTeacherSheet)));
    readTimetableSheets(book);
    bringIntoLine();
    // A system that could not be written in both formats is not kept.
    if (const TextsRefusal texts = SystemTextsRefusal(); !texts.isEmpty())
        return finish({texts.toOpen() + u'\n' + texts.reason});
    rollback.keep();

    WriteTreeview1();
    // Entries of the move log and the class copied in the class dialog name classes (and slots) of
    // the system that was open before.
    RecLog().Clear();
    Sys().BanClip = -1;
    progress().setText(QStringLiteral("打开完毕！"));
    Sys().CurFile = FileName;
    CheckMenuFile(Sys().CurFile);
    return finish({});
}

} // namespace velmora
