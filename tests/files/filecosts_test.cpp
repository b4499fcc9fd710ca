// What the files of a system take, known from its sizes before anything is read or written: the
// counts must be those of the files that the writers really write, or a system could fit its
// limits and still not be written in one of the formats.

#include "files/kbxlsfile.h"
#include "files/xmlfile.h"

#include "model/systemlimits.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookreader.h"
#include "platform/xmlcost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace velmora;

namespace {

// A system of every kind of record on a grid of the periods a day over four weeks: every text is
// text, every number 0, every logical value true, and each subject row has kinds lesson kinds.
void loadEveryRecord(const QString &text, int kinds, int periods)
{
    TimetableSystem &s = Sys();
    s.KeJsCount = qint16(periods);
    s.ZouCount = 4;
    s.XqCount = 5;
    s.FirstXq = 1;
    s.SchoolName = s.KbName = s.QvOptStr = s.PrintOptStr = text;
    s.KeXZNames = QStringList(kinds, text);
    s.SXNames = s.KmKindNames = QStringList{text};
    s.XqNames = QStringList(7, text);
    s.KbSimple = s.KsAllKinds = true;
    const int slotCount = periods * 7 * 4;
    s.DefaultPreset = QStringList(slotCount, text);
    s.NjsKeXZ = QList<qint16>(slotCount, 0);
    s.KeJsList = QList<Period>(periods, Period{text, true, 0, 0, 0, 0});
    s.GpList = QList<SubjectGroup>(2, SubjectGroup{text, text, text, 0, true, text, text});
    s.LjList = QList<Grade>(2, Grade{text, text});
    s.ClassRomList = QList<Room>(2, Room{text, text, text, 0});
    s.HbList = QList<MergedLesson>(2, MergedLesson{{text}, {text}, text, 0, QList<qint16>(periods * 7, 0)});
    s.BanList.clear();
    for (int i = 0; i < 3; ++i) {
        Class c{text, text, text, text, {}, {}, text, true, true};
        c.kb = QList<Cell>(slotCount, Cell{text, text, text, text, 0, qint16(i), 0, true});
        ClassSubject row{text, text, text, text, QList<KindHours>(kinds, KindHours{0, 0, 0, text, text}), text, {}};
        c.km = QList<ClassSubject>(i + 1, row);
        s.BanList.append(c);
    }
    s.TeaList = QList<Teacher>(4, Teacher{text, text, 0, QList<qint16>(slotCount, 0), QList<qint16>(slotCount, 0), text, text, true});
}

XmlCost costOf(const QByteArray &text)
{
    XmlCost cost;
    cost.feed(text.constData(), size_t(text.size()));
    return cost;
}

qint64 largestSheet(const Workbook &book)
{
    qint64 largest = 0;
    for (int i = 0; i < book.sheetCount(); ++i) {
        qint64 cells = 0;
        book.sheetAt(i).forEachCell([&cells](int, int, const CellValue &value, const CellFormat &) {
            if (!value.isEmpty())
                ++cells;
        });
        largest = std::max(largest, cells);
    }
    return largest;
}

} // namespace

// With a text in every leaf the 3.X file holds as many elements and texts as counted, and a
// workbook with every cell filled as many cells; with every text empty and every number a digit
// the 3.X file is as small as counted. Each kind of record is counted on its own.
TEST(FileCosts, AreTheCostsOfTheFilesWritten)
{
    const struct {
        const char *what;
        int periods;
        std::function<void(TimetableSystem &)> add;
    } cases[] = {
        {"every kind of record", 3, [](TimetableSystem &) {}},
        {"a period more a day", 4, [](TimetableSystem &) {}},
        {"a class more", 3, [](TimetableSystem &s) { s.BanList.append(s.BanList[0]); }},
        {"a subject row more", 3, [](TimetableSystem &s) { s.BanList[0].km.append(s.BanList[0].km[0]); }},
        {"a teacher more", 3, [](TimetableSystem &s) { s.TeaList.append(s.TeaList[0]); }},
        {"a subject more", 3, [](TimetableSystem &s) { s.GpList.append(s.GpList[0]); }},
        {"a grade more", 3, [](TimetableSystem &s) { s.LjList.append(s.LjList[0]); }},
        {"a room more", 3, [](TimetableSystem &s) { s.ClassRomList.append(s.ClassRomList[0]); }},
        {"a merged lesson more", 3, [](TimetableSystem &s) { s.HbList.append(s.HbList[0]); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        loadEveryRecord(QStringLiteral("x"), 2, c.periods);
        c.add(Sys());
        const FileCosts full = FileCostsOf(CountsOfSystem());
        EXPECT_EQ(costOf(XmlFileText()).nodes(), full.xmlNodes);
        const Workbook book = KbXlsWorkbook();
        EXPECT_EQ(CellsWithValues(book), full.workbookCells);
        EXPECT_EQ(largestSheet(book), full.largestSheetCells);

        loadEveryRecord(QString(), 1, c.periods);
        c.add(Sys());
        EXPECT_EQ(costOf(XmlFileText()).bytes(), FileCostsOf(CountsOfSystem()).xmlBytes);
    }
}
