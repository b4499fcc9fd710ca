/*
 * Builds the text tables of each timetable kind from the school model. Class, teacher, and room or
 * group tables share one grid of periods by school days. The grade table puts every slot of the
 * week in one row per class. Slot texts come from the cell getters, indexed by a number that
 * combines weekday and period; TransKB turns any table for the vertical layouts.
 */
#include "print/printtables.h"

#include "model/timetablesystem.h"
#include "print/printcells.h"

namespace velmora {

namespace {

QString DayName(int k)
{
    const TimetableSystem &s = Sys();
    // k counts school days from 1, while XqNames is indexed by weekday, starting at FirstXq.
    return s.XqNames.value(s.FirstXq + k - 1);
}

QString PeriodName(int js) { return Sys().KeJsList.value(js).name; }

// The tsIndex of school day k (1-based) in period js.
int DaySlot(int k, int js) { return (Sys().FirstXq + k - 1) + 7 * js; }

// Rows 0 to P, columns 0 to XqCount, with the day and period names; cells filled by text(tsIndex).
template <typename CellText> int MakeWeekTable(KbTable &KbTxt, CellText text)
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    const int D = s.XqCount;
    KbTxt = EmptyKbTable(P + 1, D + 1);
    for (int k = 1; k <= D; ++k)
        KbTxt[0][k] = DayName(k);
    for (int r = 1; r <= P; ++r) {
        KbTxt[r][0] = PeriodName(r - 1);
        for (int k = 1; k <= D; ++k)
            KbTxt[r][k] = text(DaySlot(k, r - 1));
    }
    return P + 1;
}

} // namespace

KbTable EmptyKbTable(int rows, int columns)
{
    return KbTable(qMax(rows, 0), QStringList(qMax(columns, 0)));
}

int MakeBanKB(KbTable &KbTxt, int ban, int kblr)
{
    return MakeWeekTable(KbTxt, [&](int ts) { return GetBanCell(ban, ts, kblr, BanCellMode::Ban); });
}

int MakeTeaKB(KbTable &KbTxt, int tea, int kblr)
{
    return MakeWeekTable(KbTxt, [&](int ts) { return GetTeaCell(tea, ts, kblr); });
}

int MakeGpKB(KbTable &KbTxt, const QString &name, int kblr, bool bySubject)
{
    const int classes = Sys().BanList.size();
    const int rows = MakeWeekTable(KbTxt, [&](int ts) {
        QString text;
        for (int ban = 0; ban < classes; ++ban)
            text += GetGpCell(ban, ts, kblr, name, bySubject);
        return text;
    });
    // Trailing kCrLf separators left at a cell's end by the joined class texts are stripped.
    for (QStringList &row : KbTxt)
        for (QString &cell : row)
            while (cell.endsWith(kCrLf))
                cell.chop(2);
    return rows;
}

bool IsWholeSchool(int lj) { return lj >= Sys().LjList.size(); }

QList<int> LjTableClasses(int lj)
{
    const TimetableSystem &s = Sys();
    QList<int> classes;
    auto addGrade = [&](const QString &grade) {
        for (int ban = 0; ban < s.BanList.size(); ++ban)
            if (s.BanList[ban].lj == grade)
                classes << ban;
    };
    if (IsWholeSchool(lj)) {
        for (const Grade &g : s.LjList)
            addGrade(g.name);
    } else if (lj >= 0) {
        addGrade(s.LjList[lj].name);
    }
    return classes;
}

int LjTableRows(int lj)
{
    // For the whole school, the count includes classes whose grade is not in LjList.
    // LjTableClasses leaves those classes out, so some reserved rows can stay empty.
    return IsWholeSchool(lj) ? int(Sys().BanList.size()) : int(LjTableClasses(lj).size());
}

int GradeClassCount(const QString &grade)
{
    int k = 0;
    for (const Class &c : Sys().BanList)
        k += c.lj == grade ? 1 : 0;
    return k;
}

int MakeLjKB(KbTable &KbTxt, int lj, int kblr)
{
    const TimetableSystem &s = Sys();
    const int P = s.KeJsCount;
    const int D = s.XqCount;
    const QList<int> classes = LjTableClasses(lj);
    KbTxt = EmptyKbTable(LjTableRows(lj) + 2, D * P + 2);
    for (int k = 1; k <= D; ++k) {
        // Day k's periods take columns from (k - 1)·P + 1 onward: with P = 8, day 2's first period
        // is column 9.
        KbTxt[0][(k - 1) * P + 1] = DayName(k);
        for (int j = 0; j < P; ++j)
            KbTxt[1][(k - 1) * P + 1 + j] = PeriodName(j);
    }
    int row = 2;
    for (int ban : classes) {
        KbTxt[row][0] = s.BanList[ban].name;
        for (int k = 1; k <= D; ++k)
            for (int j = 0; j < P; ++j)
                KbTxt[row][(k - 1) * P + 1 + j] = GetBanCell(ban, DaySlot(k, j), kblr, BanCellMode::Lj);
        ++row;
    }
    // Returns the rows filled, which is 2 plus the listed classes and can be fewer than the rows
    // the table holds.
    return row;
}

int TransKB(KbTable &KbTxt)
{
    const int rows = KbTxt.size();
    const int columns = rows ? KbTxt[0].size() : 0;
    KbTable turned = EmptyKbTable(columns, rows);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns && j < KbTxt[i].size(); ++j)
            turned[j][i] = KbTxt[i][j];
    KbTxt = std::move(turned);
    return columns;
}

QString ColName(int n)
{
    if (n < 1 || n > 702)
        return QString();
    if (n <= 26)
        return QString(QChar(64 + n));
    // Columns 27 to 702 get two letters: n = 28 gives 27 / 26 = 1, which is 'A', and 27 mod 26 =
    // 1, which is 'B', so "AB". Column 702 is "ZZ".
    return QString(QChar(64 + (n - 1) / 26)) + QChar(65 + (n - 1) % 26);
}

} // namespace velmora
