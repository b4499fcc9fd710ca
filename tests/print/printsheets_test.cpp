// The timetable sheets: the workbook a print job lays out, the file it writes and hands to the
// desktop, and what the user is told when that fails.

#include "printfixture.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/sheet/textextent.h"
#include "platform/sheet/workbookreader.h"
#include "print/printkbclass.h"
#include "print/printsheet.h"
#include "print/printpreview.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace velmora::test {
namespace {

const QString CRLF = QStringLiteral("\r\n");

class PrintSheets : public PrintFixture {
protected:
    // Prints the targets (xz, BJ, kblr) with PrintKB and returns the sheet it laid out.
    const Worksheet &print(const QList<PrintTarget> &targets)
    {
        job_ = std::make_unique<PrintKBClass>();
        for (const PrintTarget &t : targets)
            job_->Add(t.xz, t.BJ, t.kblr);
        job_->PrintKB();
        return job_->workbook().sheetAt(0);
    }

    static bool merged(const Worksheet &ws, const char *range)
    {
        return ws.merges().contains(CellRange::parse(QString::fromLatin1(range)));
    }

    std::unique_ptr<PrintKBClass> job_;
};

bool Framed(const CellFormat &f)
{
    return f.left.style == BorderStyle::Thin && f.right.style == BorderStyle::Thin &&
           f.top.style == BorderStyle::Thin && f.bottom.style == BorderStyle::Thin;
}

TEST_F(PrintSheets, ClassSheetHasTitleHalfDayLabelsAndAFramedTable)
{
    Put(0, 1, 1, -1, QStringLiteral("语文"), QStringLiteral("Odrin"));
    Put(0, 2, 1, 0, QStringLiteral("数学"), QStringLiteral("Wemba"));
    const Worksheet &ws = print({{0, 0, 0}});

    EXPECT_EQ(ws.text(2, 1), QStringLiteral("测试学校 一年级一班的课表"));
    EXPECT_TRUE(merged(ws, "A2:G2"));
    EXPECT_TRUE(ws.format(2, 1).bold);
    EXPECT_EQ(ws.format(2, 1).fontName, QStringLiteral("黑体"));
    EXPECT_EQ(ws.format(2, 1).fontSize, 12);
    EXPECT_EQ(ws.rowHeight(2), 21.75);
    EXPECT_EQ(ws.format(2, 1).top.style, BorderStyle::None) << "the title row has no frame";

    QStringList header;
    for (int column = 1; column <= 8; ++column)
        header << ws.text(3, column);
    EXPECT_EQ(header, QStringList({"", "", "星期一", "星期二", "星期三", "星期四", "星期五", ""}));
    QStringList periods;
    for (int row = 4; row <= 11; ++row)
        periods << ws.text(row, 2);
    EXPECT_EQ(periods, QStringList({"早自习", "第一节", "第二节", "第三节", "第一节", "第二节", "晚自习", ""}));
    EXPECT_TRUE(ws.format(4, 2).bold);
    EXPECT_EQ(ws.format(4, 2).fontSize, 10);

    EXPECT_EQ(ws.text(4, 1), QStringLiteral("上午"));
    EXPECT_TRUE(merged(ws, "A4:A7"));
    EXPECT_EQ(ws.format(4, 1).rotation, CellFormat::VerticalText);
    EXPECT_EQ(ws.text(8, 1), QStringLiteral("下午"));
    EXPECT_TRUE(merged(ws, "A8:A10"));
    EXPECT_EQ(ws.columnWidth(1), 3.63);
    EXPECT_LT(ws.columnWidth(3), 0) << "the day columns keep the default width";

    EXPECT_EQ(ws.text(5, 3), QStringLiteral("语文"));
    EXPECT_EQ(ws.text(6, 3), QStringLiteral("1.数学") + CRLF + QStringLiteral("2."));
    EXPECT_TRUE(ws.format(6, 3).wrap);
    EXPECT_EQ(ws.format(5, 3).hAlign, HAlign::Center);
    EXPECT_EQ(ws.format(5, 3).vAlign, VAlign::Center);
    EXPECT_EQ(ws.format(5, 3).fontSize, 10);
    for (int row = 3; row <= 10; ++row)
        for (int column = 1; column <= 7; ++column)
            EXPECT_TRUE(Framed(ws.format(row, column))) << row << "," << column;
    EXPECT_EQ(ws.format(11, 3).top.style, BorderStyle::None);
    EXPECT_EQ(ws.pageSetup().paperSize, 9);
    EXPECT_TRUE(ws.pageSetup().centerHorizontally);
}

TEST_F(PrintSheets, WrittenFileReadsBackCellForCellAndOpensOnTheDesktop)
{
    Put(0, 2, 1, 0, QStringLiteral("数学"), QStringLiteral("Wemba"));
    const Worksheet &ws = print({{0, 0, 0}, {1, 1, 0}});
    const QString file = job_->writtenFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(folder_.path()).absolutePath());
    EXPECT_TRUE(file.endsWith(QStringLiteral(".xlsx")));
    EXPECT_EQ(services().openedDocuments, QStringList({file}));
    EXPECT_TRUE(services().messages.isEmpty()) << services().messages.join('\n').toStdString();

    Workbook back;
    QString why;
    ASSERT_TRUE(ReadWorkbook(file, &back, &why)) << why.toStdString();
    ASSERT_EQ(back.sheetCount(), 1);
    const Worksheet &read = back.sheetAt(0);
    int cells = 0;
    ws.forEachCell([&](int row, int column, const CellValue &value, const CellFormat &) {
        EXPECT_EQ(read.value(row, column), value) << row << "," << column;
        cells += value.isEmpty() ? 0 : 1;
    });
    EXPECT_EQ(CellsWithValues(back), cells);
    EXPECT_EQ(read.text(12, 1), QStringLiteral("Wemba 的课表")) << "two rows below the class table";
    EXPECT_EQ(read.text(13, 3), QStringLiteral("星期一"));
    EXPECT_EQ(read.text(16, 3), QStringLiteral("1.数学") + CRLF + QStringLiteral("2."));

    EXPECT_EQ(services().progressCaptions, QStringList({"请稍候，正在生成课表..."}));
    EXPECT_EQ(services().progressTexts, QStringList({"正在生成一年级一班的课表...", "正在生成Wemba 的课表..."}));
    EXPECT_EQ(services().progressOpen, 0);
}

TEST_F(PrintSheets, TargetsFollowOneAnotherAndEmptyOnesAreSkipped)
{
    const Worksheet &ws = print({{0, 1, 0}, {9, 0, 0}, {0, 99, 0}, {2, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(ws.text(2, 1), QStringLiteral("测试学校 一年级二班的课表"));
    EXPECT_EQ(ws.text(13, 1), QStringLiteral("测试学校一年级的总课表")) << "three rows below a class table";
    // The grade table: header 14, periods 15, two classes to row 17; the next title two rows on.
    EXPECT_EQ(ws.text(19, 1), QStringLiteral("Odrin 的课表"));
    EXPECT_EQ(services().progressTexts.size(), 4) << "three targets and the grade table's formatting";
}

TEST_F(PrintSheets, JobWithoutTargetsStillOpensAnEmptySheet)
{
    const Worksheet &ws = print({});
    EXPECT_EQ(ws.cellCount(), 0);
    EXPECT_EQ(ws.pageSetup().paperSize, 9);
    EXPECT_EQ(services().openedDocuments.size(), 1);
}

TEST_F(PrintSheets, GradeSheetNarrowAndWide)
{
    Put(0, 1, 1, -1, QStringLiteral("语文"), QStringLiteral("Odrin"));
    Put(1, 2, 2, 1, QStringLiteral("数学"), QStringLiteral("Wemba"));
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        Sys().PrintOptStr = wide ? QStringLiteral("0000010") : QStringLiteral("0110000");
        const Worksheet &ws = print({{2, 0, 0}});
        EXPECT_EQ(ws.text(3, 1), QStringLiteral("测试学校一年级的总课表"));
        EXPECT_TRUE(merged(ws, "A3:AK3"));
        EXPECT_TRUE(ws.format(3, 1).bold);
        EXPECT_EQ(ws.text(4, 2), QStringLiteral("星期一"));
        EXPECT_TRUE(merged(ws, "B4:H4"));
        EXPECT_TRUE(merged(ws, "AD4:AJ4"));
        EXPECT_EQ(ws.text(5, 2), QStringLiteral("早自习"));
        EXPECT_EQ(ws.text(6, 1), QStringLiteral("一班"));
        EXPECT_EQ(ws.text(7, 1), QStringLiteral("二班"));
        EXPECT_EQ(ws.text(6, 3), QStringLiteral("语文"));
        // 二班, Tuesday 第二节, week 2 only: column 1 + 7 + 2 + 1.
        const QString differing = QStringLiteral("1.") + CRLF + QStringLiteral("2.数学");
        EXPECT_EQ(ws.text(7, 11), differing);
        EXPECT_TRUE(ws.format(7, 11).wrap);
        EXPECT_TRUE(Framed(ws.format(7, 37))) << "the spare last column is inside the frame";
        EXPECT_EQ(ws.format(8, 1).top.style, BorderStyle::None);
        EXPECT_EQ(ws.format(6, 3).fontSize, 10);
        EXPECT_EQ(ws.format(6, 3).hAlign, HAlign::Center);
        // Rows grow to their texts: two lines for the week texts (10 points), two stacked characters
        // of a class name (the default font) in narrow columns.
        EXPECT_EQ(ws.rowHeight(7), wide ? LinesHeight(2, 10) : LinesHeight(2, 11));
        EXPECT_LT(ws.rowHeight(4), 0);
        if (wide) {
            for (int column = 1; column <= 37; ++column)
                EXPECT_EQ(ws.columnWidth(column), 5.63) << column;
            EXPECT_EQ(ws.format(6, 3).rotation, 0);
            EXPECT_LT(ws.rowHeight(6), 0);
            EXPECT_LT(ws.rowHeight(5), 0);
        } else {
            EXPECT_EQ(ws.columnWidth(3), 2.75);
            EXPECT_EQ(ws.columnWidth(11), 5.63) << "widened for its cell of two lines";
            EXPECT_EQ(ws.format(7, 11).rotation, 0);
            EXPECT_EQ(ws.format(6, 3).rotation, CellFormat::VerticalText);
            EXPECT_EQ(ws.rowHeight(6), LinesHeight(2, 11)) << "一班 stacked in the default font";
            EXPECT_EQ(ws.rowHeight(5), LinesHeight(3, 11)) << "早自习 stacked";
            EXPECT_EQ(services().progressTexts.last(), QStringLiteral("正在对课表进行格式设置..."));
        }
    }
}

TEST_F(PrintSheets, WholeSchoolSheetLabelsGradesBesideTheirClasses)
{
    TimetableSystem &s = Sys();
    AddLj(QStringLiteral("二年级"));
    AddLj(QStringLiteral("三年级"));
    AddBan(QStringLiteral("三年级"), QStringLiteral("一班"));
    AddBan(QStringLiteral("三年级"), QStringLiteral("二班"));
    s.BanList[3].lj = QStringLiteral("无年级");
    Put(2, 1, 1, -1, QStringLiteral("语文"));
    const Worksheet &ws = print({{2, kWholeSchool, 0}, {0, 0, 0}});
    EXPECT_EQ(ws.text(3, 1), QStringLiteral("测试学校的全校总课表"));
    EXPECT_EQ(ws.text(4, 3), QStringLiteral("星期一"));
    EXPECT_TRUE(merged(ws, "C4:I4"));
    EXPECT_EQ(ws.text(5, 3), QStringLiteral("早自习"));
    EXPECT_EQ(ws.text(6, 1), QStringLiteral("一年级"));
    EXPECT_TRUE(merged(ws, "A6:A7"));
    EXPECT_EQ(ws.text(8, 1), QStringLiteral("三年级"));
    QStringList classes;
    for (int row = 6; row <= 9; ++row)
        classes << ws.text(row, 2);
    EXPECT_EQ(classes, QStringList({"一班", "二班", "一班", ""})) << "the class in no grade is not listed";
    EXPECT_EQ(ws.text(8, 4), QStringLiteral("语文"));
    EXPECT_TRUE(Framed(ws.format(8, 37)));
    EXPECT_EQ(ws.format(8, 38).left.style, BorderStyle::None) << "no spare column";
    EXPECT_EQ(ws.text(10, 1), QStringLiteral("测试学校 一年级一班的课表"));
}

TEST_F(PrintSheets, RoomAndSubjectGroupSheets)
{
    Put(0, 1, 1, -1, QStringLiteral("电脑"), QStringLiteral("Yunda"), QStringLiteral("微机室"));
    const int computing = FindGp(QStringLiteral("电脑"));
    ASSERT_GE(computing, 0);
    const Worksheet &ws = print({{3, 0, 0}, {4, qint16(computing), 1}, {0, 0, 0}});
    EXPECT_EQ(ws.text(2, 1), QStringLiteral("微机室 的课表"));
    EXPECT_TRUE(merged(ws, "A2:F2"));
    EXPECT_EQ(ws.format(2, 1).hAlign, HAlign::Center);
    EXPECT_TRUE(Framed(ws.format(2, 1))) << "room titles are framed";
    EXPECT_EQ(ws.text(3, 2), QStringLiteral("星期一"));
    EXPECT_EQ(ws.text(4, 1), QStringLiteral("早自习"));
    EXPECT_EQ(ws.text(5, 2), QStringLiteral("一.一电脑"));
    EXPECT_EQ(ws.text(12, 1), QStringLiteral("电脑组 的课表"));
    EXPECT_EQ(ws.text(15, 2), QStringLiteral("一.一Yunda"));
    EXPECT_EQ(ws.text(22, 1), QStringLiteral("测试学校 一年级一班的课表"));
    EXPECT_EQ(ws.columnWidth(3), 9.7) << "the room table's widths hold for the class table too";
    EXPECT_EQ(ws.columnWidth(1), 3.63);
}

TEST_F(PrintSheets, VerticalClassSheetTurnsTheTable)
{
    Sys().PrintOptStr = QStringLiteral("0000000000001");
    Put(0, 1, 1, -1, QStringLiteral("语文"), QStringLiteral("Odrin"));
    const Worksheet &ws = print({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(ws.text(2, 1), QStringLiteral("测试学校 一年级一班的课表"));
    EXPECT_TRUE(ws.format(2, 1).isDefault()) << "a plain title";
    EXPECT_EQ(ws.text(3, 2), QStringLiteral("上午"));
    EXPECT_TRUE(merged(ws, "B3:E3"));
    EXPECT_EQ(ws.text(3, 6), QStringLiteral("下午"));
    EXPECT_TRUE(merged(ws, "F3:H3"));
    EXPECT_EQ(ws.text(3, 1), QStringLiteral("时间"));
    EXPECT_TRUE(merged(ws, "A3:A4"));
    EXPECT_EQ(ws.format(3, 2).rotation, 0);
    QStringList periods, days;
    for (int column = 2; column <= 8; ++column)
        periods << ws.text(4, column);
    for (int row = 5; row <= 9; ++row)
        days << ws.text(row, 1);
    EXPECT_EQ(periods, QStringList({"早自习", "第一节", "第二节", "第三节", "第一节", "第二节", "晚自习"}));
    EXPECT_EQ(days, QStringList({"星期一", "星期二", "星期三", "星期四", "星期五"}));
    EXPECT_EQ(ws.text(5, 3), QStringLiteral("语文"));
    EXPECT_TRUE(Framed(ws.format(3, 1)));
    EXPECT_TRUE(Framed(ws.format(9, 8)));
    EXPECT_EQ(ws.text(11, 1), QStringLiteral("Odrin 的课表"));
    EXPECT_EQ(ws.text(14, 3), QStringLiteral("语文"));
    EXPECT_EQ(job_->kbTxt().size(), 6) << "the last table stays turned";
}

TEST_F(PrintSheets, VerticalGradeAndWholeSchoolSheets)
{
    Sys().PrintOptStr = QStringLiteral("0000000000001");
    Put(1, 1, 1, -1, QStringLiteral("语文"), QStringLiteral("Odrin"));
    AddLj(QStringLiteral("二年级"));
    const Worksheet &ws = print({{2, 0, 0}, {2, kWholeSchool, 0}});
    EXPECT_EQ(ws.text(3, 1), QStringLiteral("测试学校一年级的总课表"));
    EXPECT_EQ(ws.text(4, 3), QStringLiteral("一班"));
    EXPECT_EQ(ws.text(4, 4), QStringLiteral("二班"));
    EXPECT_EQ(ws.text(5, 1), QStringLiteral("星期一"));
    EXPECT_TRUE(merged(ws, "A5:A11"));
    EXPECT_EQ(ws.format(5, 1).rotation, CellFormat::VerticalText);
    EXPECT_EQ(ws.text(5, 2), QStringLiteral("早自习"));
    EXPECT_EQ(ws.text(6, 4), QStringLiteral("语文"));
    EXPECT_EQ(ws.columnWidth(1), 3.63);
    EXPECT_EQ(ws.columnWidth(3), 2.75);
    EXPECT_TRUE(Framed(ws.format(39, 4)));
    EXPECT_EQ(ws.format(40, 4).bottom.style, BorderStyle::None) << "the empty last row is outside the frame";

    // The whole school: title 43, grade labels 44, class names 45.
    EXPECT_EQ(ws.text(43, 1), QStringLiteral("测试学校的全校总课表"));
    EXPECT_EQ(ws.text(44, 3), QStringLiteral("一年级"));
    EXPECT_TRUE(merged(ws, "C44:D44"));
    EXPECT_TRUE(Framed(ws.format(44, 3)));
    EXPECT_EQ(ws.text(45, 3), QStringLiteral("一班"));
    EXPECT_EQ(ws.text(47, 4), QStringLiteral("语文"));
}

// The fewest lines that text can take in a cell of the given width (column units, the width of a
// digit of the workbook's 11-point font, 7 pixels): each of its lines fills at least as many as its
// characters take at their narrowest. An East Asian character is an em wide, 13.3 pixels at 10
// points; Latin letters and digits are taken narrower than in any font the sheet may be shown in.
int FewestLines(const QString &text, double width, double fontSize)
{
    int lines = 0;
    for (const QString &line : QString(text).replace(CRLF, QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        double need = 0;
        for (const char32_t c : line.toUcs4()) {
            double w = 0.3; // punctuation and spaces
            if (c >= 0x2E80)
                w = 1.9;
            else if (c == U'I' || c == U'J')
                w = 0.4;
            else if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
                w = 0.8;
            else if (c >= U'a' && c <= U'z')
                w = QStringLiteral("fijlrt").contains(QChar(c)) ? 0.3 : 0.6;
            else if (c == U'-' || c == U'/')
                w = 0.4;
            need += w * fontSize / 10;
        }
        lines += std::max(1, int(std::ceil(need / width)));
    }
    return lines;
}

// Printed with long names, a cell of several lines wraps some of them at its column's edge: every
// row is at least as tall as the lines of its texts, each line at least as tall as the line of the
// narrowest font (1.15 of its size); a row of one line keeps the default height. Weekdays across
// and down, two-week cells of a long Chinese and a long Latin subject, a room and a group cell
// listing two classes; grade tables, whose cells stand in narrow or wide columns, keep holding
// their lines.
TEST_F(PrintSheets, RowsAreAsTallAsTheLinesOfTheirTexts)
{
    const QString chinese = QStringLiteral("综合实践活动");
    const QString latin = QStringLiteral("EDUCAZIONE FISICA");
    const QString room = QStringLiteral("微机室");
    Put(0, 1, 1, 0, QStringLiteral("美术"), QStringLiteral("Odrin"), room);
    Put(0, 1, 1, 1, chinese, QStringLiteral("Odrin"), room);
    Put(1, 1, 1, -1, chinese, QStringLiteral("Wemba"), room);
    Put(0, 3, 2, 0, QStringLiteral("ITA-LAT-STO"), QStringLiteral("Fesko"));
    Put(0, 3, 2, 1, latin, QStringLiteral("Fesko"));
    Put(1, 5, 4, -1, latin, QStringLiteral("Yunda"));
    SubjectGroup group;
    group.name = chinese;
    group.isKm = true;
    Sys().GpList.append(group);
    const qint16 groupIndex = qint16(Sys().GpList.size() - 1);
    const qint16 fesko = qint16(FindTea(QStringLiteral("Fesko")));
    const QString down = QStringLiteral("0000000000001");
    const struct {
        const char *name;
        QString options;
        QList<PrintTarget> targets;
    } cases[] = {
        {"classes", "", {{0, 0, 0}, {0, 1, 0}}},
        {"classes down the page", down, {{0, 0, 0}, {0, 1, 0}}},
        {"a teacher with the class and room lines", "000000011", {{1, fesko, 0}}},
        {"a teacher down the page", "0000000110001", {{1, fesko, 0}}},
        {"room, then its subject as a group", "", {{3, 0, 0}, {4, groupIndex, 0}}},
        {"a class after a room, in the room's wider columns", "", {{3, 0, 0}, {0, 0, 0}}},
        {"a class, then its grade, which narrows the class's columns", "0110000", {{0, 0, 0}, {2, 0, 0}}},
        {"narrow grade", "0110000", {{2, 0, 0}}},
        {"wide grade with teacher lines", "0000110", {{2, 0, 0}}},
        {"whole school down the page", down, {{2, kWholeSchool, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sys().PrintOptStr = c.options;
        const Worksheet &ws = print(c.targets);
        ASSERT_FALSE(job_->writtenFile().isEmpty());
        const CellRange used = ws.usedRange();
        int rowsOfSeveralLines = 0;
        for (int row = used.firstRow; row <= used.lastRow; ++row) {
            double need = 0;
            bool plain = true;
            for (int column = used.firstColumn; column <= used.lastColumn; ++column) {
                const QString text = ws.text(row, column);
                const CellFormat &f = ws.format(row, column);
                const double size = f.fontSize > 0 ? f.fontSize : kDefaultFontSize;
                if (f.rotation == CellFormat::VerticalText && text.size() > 1)
                    plain = false;
                if (!text.contains(CRLF))
                    continue;
                plain = false;
                const double width = ws.columnWidth(column) < 0 ? kDefaultColumnWidth : ws.columnWidth(column);
                need = std::max(need, FewestLines(text, width, size) * 1.15 * size);
            }
            if (need > 0)
                ++rowsOfSeveralLines;
            EXPECT_GE(ws.printedRowHeight(row), need) << "row " << row;
            if (plain && ws.rowHeight(row) != kTitleRowHeight) {
                EXPECT_LT(ws.rowHeight(row), 0) << "row " << row << " of one line keeps the default height";
            }
        }
        EXPECT_GT(rowsOfSeveralLines, 0);
    }
}

// Long subject names in the last day's and the last period's columns run out of the tables; the
// written print area holds the tables alone: from the first title to the last table's last row,
// from column A to the last column of the widest table, or of a title standing in a cell of its
// own that is wider still.
TEST_F(PrintSheets, PrintAreaHoldsTheTablesAlone)
{
    Put(0, 3, 5, -1, QStringLiteral("EDUCAZIONE FISICA"), QStringLiteral("Odrin"), QStringLiteral("微机室"));
    Put(1, 6, 5, -1, QStringLiteral("ITA-LAT-GEO"), QStringLiteral("Wemba"));
    const qint16 computing = qint16(FindGp(QStringLiteral("电脑")));
    ASSERT_GE(computing, 0);
    const QString down = QStringLiteral("0000000000001");
    const struct {
        const char *name;
        QString options;
        QList<PrintTarget> targets; // none: the advanced table
        const char *area;
    } cases[] = {
        // Title 2, header 3, seven periods to row 10; the next table from row 12. Columns A (half
        // days), B (periods), C to G (Monday to Friday).
        {"classes", "", {{0, 0, 0}, {0, 1, 0}}, "A2:G20"},
        {"teachers", "", {{1, 0, 0}, {1, 1, 0}}, "A2:G20"},
        // Title 3, days 4, periods 5, two classes; a spare column after 5 days x 7 periods.
        {"narrow grade", "0110000", {{2, 0, 0}}, "A3:AK7"},
        {"wide grade", "0000010", {{2, 0, 0}}, "A3:AK7"},
        {"whole school", "", {{2, kWholeSchool, 0}}, "A3:AK7"},
        {"a class, then its grade", "", {{0, 0, 0}, {2, 0, 0}}, "A2:AK17"},
        {"room and subject group", "", {{3, 0, 0}, {4, computing, 1}}, "A2:F20"},
        // Title 2, half days 3, periods 4, five days to row 9; columns A (days) to H (晚自习).
        {"classes down the page", down, {{0, 0, 0}, {0, 1, 0}}, "A2:H18"},
        {"teachers down the page", down, {{1, 0, 0}, {1, 1, 0}}, "A2:H18"},
        // Classes across A to D, 35 periods and a spare row down to 40. The plain title, eleven
        // characters of 11 points, runs over E (its width estimated generously: to F).
        {"grade down the page", down, {{2, 0, 0}}, "A3:F40"},
        // Wider columns: the title ends in E.
        {"wide grade down the page", down.left(5) + "1" + down.mid(6), {{2, 0, 0}}, "A3:E40"},
        {"whole school down the page", down, {{2, kWholeSchool, 0}}, "A3:E41"},
        // Title 1, header 2, a row per teacher and subject; four columns and 7 days x 7 periods.
        {"advanced table", "", {}, "A1:BA6"},
        {"nothing printed", "", {{0, 99, 0}}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sys().PrintOptStr = c.options;
        PrintKBClass job;
        if (c.targets.isEmpty()) {
            job.printAllKb();
        } else {
            for (const PrintTarget &t : c.targets)
                job.Add(t.xz, t.BJ, t.kblr);
            job.PrintKB();
        }
        ASSERT_FALSE(job.writtenFile().isEmpty());
        const CellRange area = WrittenPrintArea(job.writtenFile());
        EXPECT_EQ(area.toString(), QString::fromLatin1(c.area));
        EXPECT_EQ(job.workbook().sheetAt(0).pageSetup().printArea, area);
    }
}

TEST_F(PrintSheets, FailuresToWriteOrOpenAreReported)
{
    services().openSucceeds = false;
    print({{0, 0, 0}});
    ASSERT_FALSE(job_->writtenFile().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(job_->writtenFile()));
    ASSERT_EQ(services().messages.size(), 1);
    EXPECT_TRUE(services().messages[0].contains(QDir::toNativeSeparators(job_->writtenFile())));
    EXPECT_EQ(services().progressOpen, 0);

    services().clear();
    const QString blocker = folder_.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    setPrintFolder(blocker + QStringLiteral("/print"));
    print({{0, 0, 0}});
    EXPECT_TRUE(job_->writtenFile().isEmpty());
    EXPECT_TRUE(services().openedDocuments.isEmpty());
    ASSERT_EQ(services().messages.size(), 1);
    EXPECT_TRUE(services().messages[0].startsWith(QStringLiteral("无法生成打印用的课表文件。")));
    EXPECT_EQ(services().progressOpen, 0);
}

TEST_F(PrintSheets, EachPrintGetsAFileOfItsOwn)
{
    print({{0, 0, 0}});
    const QString first = job_->writtenFile();
    print({{0, 1, 0}});
    EXPECT_NE(job_->writtenFile(), first);
    EXPECT_TRUE(QFileInfo::exists(first));
}

} // namespace
} // namespace velmora::test
