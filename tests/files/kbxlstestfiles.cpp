/*
 * Fills, flattens and rewrites the shared model Sys() for the workbook tests.
 * LoadFilledSampleSystem starts from the plain sample and sets values in the fields the workbook
 * carries, so a field that is lost or misplaced changes what is read back. CarriedByWorkbook turns
 * the model into text lines, one per setting, list entry, class subject, cell and teacher, so two
 * models can be compared line by line. WriteEditedWorkbook builds the sample's workbook, alters
 * cells and saves it, leaving the caller's model in place.
 */
#include "kbxlstestfiles.h"

#include "model/cellwrites.h"
#include "files/kbxlsfile.h"
#include "model/timetablesystem.h"
#include "platform/sheet/workbookwriter.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora::test {

namespace {

// Turns each element into its decimal text with QString::number and joins them with commas, so
// {1,0,1} gives "1,0,1" and an empty list gives an empty string.
template <typename List>
QString Joined(const List &values)
{
    QStringList texts;
    for (const auto v : values)
        texts << QString::number(v);
    return texts.join(u',');
}

QString Flag(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }

} // namespace

void LoadFilledSampleSystem()
{
    LoadSampleSystem();
    TimetableSystem &s = Sys();
    const QString chinese = QStringLiteral("语文"), maths = QStringLiteral("数学"), computing = QStringLiteral("电脑");

    // Monday, first morning period: 语文 in week 0, 数学 in week 1.
    SetKb(0, Slot(1, 1, 0), Row(0, chinese), false, true);
    SetKb(0, Slot(1, 1, 1), Row(0, maths), false, true);
    // Tuesday, periods 2 and 3: a double period of 电脑 in the computer room in both weeks.
    for (int zou = 0; zou < 2; ++zou) {
        SetKb(1, Slot(2, 2, zou), Row(1, computing), false, true);
        SetKb(1, Slot(3, 2, zou), Row(1, computing), false, true);
        // lt numbers the two halves of the double period, 1 then 2; the room timetable shows them
        // as 微机室,1 and 微机室,2 in D12 and D13.
        s.BanList[1].kb[Slot(2, 2, zou)].lt = 1;
        s.BanList[1].kb[Slot(3, 2, zou)].lt = 2;
    }
    // Class 二班 keeps presets of its own: 音乐 fixed on Friday's last afternoon period of week 0.
    s.BanList[1].ownPreset = true;
    s.BanList[1].kb[Slot(5, 5, 0)].preset = QStringLiteral("音乐");
    s.BanList[0].master = QStringLiteral("Wemba");
    s.BanList[0].locked = true;

    s.KbName = QStringLiteral("2006-2007学年度第一学期");
    s.SchoolName = QStringLiteral("Velmora实验学校");
    s.SchoolID = 12;
    s.KbSimple = true;
    // The workbook stores these as 6|5|3|3|1|0|0|-1, the even positions of this list first and the
    // odd ones after, which the writer test checks in B15.
    s.TeaDayLimits = {6, 1, 5, 0, 3, 0, 3, -1};
    s.QvOptStr = QStringLiteral("1|0|1|1|0|1");
    // QvOpt is kept in step with QvOptStr, each of the six fields parsed as a number, so the two
    // forms agree in a round trip.
    for (int i = 0; i < 6; ++i)
        s.QvOpt[i] = qint16(s.QvOptStr.split(u'|')[i].toInt());
    s.PrintOptStr = QStringLiteral("1010101010101");

    s.KeJsList[1].startTime = 480;
    s.KeJsList[1].endTime = 525;
    s.GpList[0].leader = QStringLiteral("Odrin");
    s.GpList[0].kmKind = 1;
    // Special-case strings hold 49 fields, 7 times 7: the two bars of "|1|" plus 46 more make 48
    // separators, with 1 in the second field. The room, teacher and subject strings below keep the
    // same count.
    s.GpList[1].teaTs = QStringLiteral("|1|") + QString(7 * 7 - 3, u'|');
    // A group that is not a subject, so its 科目/组 cell is false; Odrin joins it below, and it
    // becomes row 30 of 系统设置.
    s.GpList << SubjectGroup{QStringLiteral("教研组"), QStringLiteral("Wemba"), QStringLiteral("jyz"), 2, false,
                             QString(), QString()};
    s.LjList[0].shortName = QStringLiteral("初一.");
    s.ClassRomList[0].banCount = 2;
    s.ClassRomList[0].ts = QStringLiteral("1|") + QString(7 * 7 - 2, u'|');

    Teacher &odrin = s.TeaList[0];
    odrin.sex = 1;
    odrin.locked = true;
    odrin.gps = QStringLiteral("教研组");
    s.TeaList[1].sex = 2;
    s.TeaList[1].ts = QStringLiteral("|Odrin|") + QString(7 * 7 - 3, u'|');

    // Per-kind hours and lt are written comma-joined, so this gives 5,2,0 and 1,0,0 in D15 and E15
    // of 教师表.
    ClassSubject &music = s.BanList[0].km[Row(0, QStringLiteral("音乐"))];
    music.ts = QStringLiteral("1|1|") + QString(7 * 7 - 3, u'|');
    music.kinds[1].hours = 2;
    music.kinds[0].lt = 1;
}

// Each class line is followed by indented subject lines, with one hours/lt pair per kind, then one
// line per timetable cell index, so a difference points at the class and cell.
QStringList CarriedByWorkbook()
{
    const TimetableSystem &s = Sys();
    QStringList out;
    out << "school " + s.SchoolName << "name " + s.KbName << "kinds " + s.KeXZNames.join(u',')
        << "halves " + s.SXNames.join(u',') << "subject kinds " + s.KmKindNames.join(u',')
        << "simple " + Flag(s.KbSimple)
        << QStringLiteral("grid %1 %2 %3 %4 id %5").arg(s.KeJsCount).arg(s.ZouCount).arg(s.XqCount).arg(s.FirstXq).arg(s.SchoolID);
    const TeaDayLimitsRec &l = s.TeaDayLimits;
    out << QStringLiteral("limits %1 %2 %3 %4 %5 %6 %7 %8")
               .arg(l.TeaMaxAll).arg(l.TeaMinAll).arg(l.TeaMaxZk).arg(l.TeaMinZk)
               .arg(l.TeaMaxZkAm).arg(l.TeaMinZkAm).arg(l.TeaMaxZkPm).arg(l.TeaMinZkPm);
    out << "options " + s.QvOptStr + " " + Joined(s.QvOpt) << "print " + s.PrintOptStr;
    for (const Period &p : s.KeJsList)
        out << QStringLiteral("period %1 %2 %3 %4 %5 %6").arg(p.name, Flag(p.lt)).arg(p.keXZ).arg(p.sx).arg(p.startTime).arg(p.endTime);
    for (const SubjectGroup &g : s.GpList)
        out << QStringLiteral("group %1 %2 %3 %4 %5 %6").arg(g.name, g.leader, g.py).arg(g.kmKind).arg(Flag(g.isKm), g.teaTs);
    for (const Grade &g : s.LjList)
        out << "grade " + g.name + " " + g.shortName;
    for (const Room &r : s.ClassRomList)
        out << QStringLiteral("room %1 %2 %3 %4").arg(r.name, r.py, r.ts).arg(r.banCount);
    out << "preset " + s.DefaultPreset.join(u',') << "slot kinds " + Joined(s.NjsKeXZ);
    for (const Class &c : s.BanList) {
        out << QStringLiteral("class %1 %2 %3 %4 %5 %6 %7")
                   .arg(c.lj, c.name, c.ljShort, c.shortName, c.master, Flag(c.ownPreset), Flag(c.locked));
        for (const ClassSubject &cs : c.km) {
            QStringList kinds;
            for (const KindHours &k : cs.kinds)
                kinds << QStringLiteral("%1/%2").arg(k.hours).arg(k.lt);
            out << QStringLiteral("  subject %1 %2 %3 %4 %5").arg(cs.name, cs.tea, cs.room, cs.ts, kinds.join(u' '));
        }
        for (int njs = 0; njs < c.kb.size(); ++njs) {
            const Cell &cell = c.kb[njs];
            out << QStringLiteral("  cell %1 %2|%3|%4|%5|%6|%7").arg(njs).arg(cell.km, cell.tea, cell.preset, cell.room)
                       .arg(cell.lt).arg(cell.ban);
        }
    }
    for (const Teacher &t : s.TeaList)
        out << QStringLiteral("teacher %1 %2 %3 %4 %5 %6 %7")
                   .arg(t.name, t.py).arg(t.sex).arg(Flag(t.locked), t.gps, t.ts, Joined(t.kb));
    return out;
}

void WriteEditedWorkbook(const QString &path, const QList<CellEdit> &edits)
{
    // The caller's model is moved aside and restored before the edits, so a failing ASSERT in the
    // loop, which returns from this helper only, still leaves that model in place.
    TimetableSystem kept = std::move(Sys());
    Sys() = TimetableSystem();
    LoadSampleSystem();
    setProgressSink(nullptr); // the writer's progress texts are not the test's
    Workbook book = KbXlsWorkbook();
    setProgressSink(&services());
    Sys() = std::move(kept);
    // A missing sheet or a cell the sheet refuses stops the helper before WriteWorkbook is
    // reached.
    for (const CellEdit &e : edits) {
        Worksheet *sheet = book.sheet(e.sheet);
        ASSERT_NE(sheet, nullptr) << e.sheet.toStdString();
        ASSERT_TRUE(sheet->setValue(e.cell, e.value)) << e.cell.toStdString();
    }
    QString error;
    ASSERT_TRUE(WriteWorkbook(book, path, &error)) << error.toStdString();
}

} // namespace velmora::test
