/*
 * Tests the teacher routines on the shared system: where AddTea places a new teacher, how
 * RenameTea and DelTea reach class rows, placed cells and merged lessons, and how SetTeaTs keeps
 * paired requirements consistent between teachers. Most cases build the small school first. Each
 * case also compares the tree calls recorded by the scripted services, which BuildSmallSchool
 * clears beforehand.
 */
#include "smallschool.h"

#include "model/entities.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Place;
using test::services;
using test::Slot;

const QString kOdrin = QStringLiteral("Odrin");
const QString kChinese = QStringLiteral("语文");

Teacher &teacher(const QString &name) { return Sys().TeaList[FindTea(name)]; }

TEST(AddTea, FillsRecordZeroFirstThenABlankLastRecordThenAppends)
{
    ReSetSystem();
    services().treeCalls.clear();
    Sys().KeJsCount = 1;
    // After the reset, record 0 is the single, blank teacher. Its sex is set first to show that
    // AddTea fills the record in place rather than replacing it.
    Sys().TeaList[0].sex = 2;
    EXPECT_EQ(AddTea(kOdrin, QString()), 0);
    const Teacher &t = Sys().TeaList[0];
    EXPECT_EQ(t.sex, 2);
    EXPECT_EQ(t.py, QStringLiteral("Odrin"));
    // KeJsCount 1 with the reset's single week gives seven slots, all -1 in kb and 0 in hb.
    EXPECT_EQ(t.kb, QList<qint16>(7, -1));
    EXPECT_EQ(t.hb, QList<qint16>(7, 0));

    // An empty code is derived from the name, so 王老师 gives wls; a code passed in is kept as given.
    EXPECT_EQ(AddTea(QStringLiteral("王老师"), QString()), 1);
    EXPECT_EQ(Sys().TeaList[1].py, QStringLiteral("wls"));
    EXPECT_EQ(AddTea(QStringLiteral("Wemba"), QStringLiteral("wmb")), 2);
    EXPECT_EQ(Sys().TeaList[2].py, QStringLiteral("wmb"));

    // A blank last record is reused, but a blank record 0 comes first.
    Sys().TeaList[2].name.clear();
    // Record 2 is blank and last, so Fesko reuses it instead of appending a new one.
    EXPECT_EQ(AddTea(QStringLiteral("Fesko"), QString()), 2);
    Sys().TeaList[0].name.clear();
    Sys().TeaList.append(Teacher());
    // When both record 0 and the appended last record are blank, record 0 is chosen and the list
    // stays at four records.
    EXPECT_EQ(AddTea(QStringLiteral("Yunda"), QString()), 0);
    EXPECT_EQ(Sys().TeaList.size(), 4);
    // Each teacher added, whether into a reused record or not, reports exactly one add call to the
    // tree.
    EXPECT_EQ(services().treeCalls,
              (QStringList{QStringLiteral("add Odrin Ste Mte"), QStringLiteral("add 王老师 Ste Mte"),
                           QStringLiteral("add Wemba Ste Mte"), QStringLiteral("add Fesko Ste Mte"),
                           QStringLiteral("add Yunda Ste Mte")}));
}

TEST(AddTea, FindsAnExistingTeacherAnywhereInTheList)
{
    test::BuildSmallSchool();
    // An existing name returns its index and leaves the record as it was, including its code, with
    // no tree call.
    EXPECT_EQ(AddTea(QStringLiteral("Wemba"), QStringLiteral("zz")), 1);
    EXPECT_EQ(Sys().TeaList.size(), 3);
    EXPECT_EQ(Sys().TeaList[1].py, QStringLiteral("Wemba"));
    EXPECT_TRUE(services().treeCalls.isEmpty());
}

TEST(RenameTea, CarriesTheNameToRowsCellsAndMergedLessons)
{
    test::BuildSmallSchool();
    const int njs = Slot(1, 2, 1);
    Place(2, kChinese, njs);
    // The old code is replaced by one derived from the new name: 李老师 yields lls.
    Sys().TeaList[0].py = QStringLiteral("odr");
    Sys().HbList[0].teas = {kOdrin, QStringLiteral("Odrinson"), QStringLiteral("Wemba")};

    EXPECT_EQ(RenameTea(kOdrin, QStringLiteral("李老师")), 0);
    EXPECT_EQ(Sys().TeaList[0].name, QStringLiteral("李老师"));
    EXPECT_EQ(Sys().TeaList[0].py, QStringLiteral("lls"));
    for (const Class &c : Sys().BanList)
        EXPECT_EQ(c.km[0].tea, QStringLiteral("李老师"));
    EXPECT_EQ(Sys().BanList[2].kb[njs].tea, QStringLiteral("李老师"));
    // In a merged lesson's teacher list only exact matches change, so Odrinson stays as it is.
    EXPECT_EQ(Sys().HbList[0].teas,
              (QStringList{QStringLiteral("李老师"), QStringLiteral("Odrinson"), QStringLiteral("Wemba")}));
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("rename Odrin Ste 李老师")});
}

TEST(RenameTea, Refusals)
{
    test::BuildSmallSchool();
    Sys().TeaList.append(Teacher());
    struct Case {
        const char *from;
        const char *to;
    };
    // Each of these returns -1 and changes nothing: renaming to the same name, to another
    // teacher's name, from a name no teacher has, and from the empty name even though a blank
    // record exists.
    const Case cases[] = {
        {"Odrin", "Odrin"}, // its own name
        {"Odrin", "Wemba"},
        {"Nobody", "Yunda"},
        {"", "Yunda"},      // the blank record
    };
    for (const Case &c : cases)
        EXPECT_EQ(RenameTea(QString::fromUtf8(c.from), QString::fromUtf8(c.to)), -1) << c.from << c.to;
    EXPECT_EQ(Sys().TeaList[0].name, kOdrin);
    EXPECT_EQ(Sys().BanList[0].km[0].tea, kOdrin);
    EXPECT_EQ(FindTea(QStringLiteral("Yunda")), -1);
    EXPECT_TRUE(services().treeCalls.isEmpty());
}

TEST(RenameTea, ToTheEmptyNameLeavesABlankRecordInPlace)
{
    test::BuildSmallSchool();
    // The empty name is accepted. The record keeps its place, and the rows it taught lose their
    // teacher.
    EXPECT_EQ(RenameTea(QStringLiteral("Wemba"), QString()), 1);
    EXPECT_EQ(Sys().TeaList.size(), 3);
    EXPECT_EQ(Sys().BanList[0].km[1].tea, QString());
}

TEST(DelTea, GivesUpItsLessonsAndLeavesMergedLessonsConsistent)
{
    test::BuildSmallSchool();
    const int njs = Slot(0, 4, 0);
    Place(1, kChinese, njs);
    // Merged lesson 0 names only Odrin, while lesson 1 names Odrin between two other teachers.
    Sys().HbList[0].teas = {kOdrin};
    Sys().HbList.append(Sys().HbList[0]);
    Sys().HbList[1].teas = {QStringLiteral("Odrinson"), kOdrin, QStringLiteral("Wemba")};

    // Deleting removes the record. Class rows keep their subject but lose the teacher, and the
    // placed cell is emptied back to its 自动 preset.
    EXPECT_EQ(DelTea(kOdrin), 0);
    EXPECT_EQ(FindTea(kOdrin), -1);
    EXPECT_EQ(Sys().TeaList.size(), 2);
    for (const Class &c : Sys().BanList) {
        EXPECT_EQ(c.km[0].name, kChinese);
        EXPECT_EQ(c.km[0].tea, QString());
    }
    EXPECT_EQ(Sys().BanList[1].kb[njs].km, QString());
    EXPECT_EQ(Sys().BanList[1].kb[njs].preset, QStringLiteral("自动"));
    // A merged lesson left with no teacher keeps one empty entry rather than an empty list. In the
    // other lesson Odrin is dropped and the rest keep their order.
    EXPECT_EQ(Sys().HbList[0].teas, QStringList{QString()});
    EXPECT_EQ(Sys().HbList[1].teas, (QStringList{QStringLiteral("Odrinson"), QStringLiteral("Wemba")}));
    EXPECT_EQ(services().treeCalls, QStringList{QStringLiteral("remove Odrin Ste")});

    // A second delete of the same name and a delete of the empty name both fail with -1.
    EXPECT_EQ(DelTea(kOdrin), -1);
    EXPECT_EQ(DelTea(QString()), -1);
}

TEST(DelTea, DeletingTheOnlyTeacherBlanksIt)
{
    ReSetSystem();
    Sys().KeJsCount = 1;
    AddTea(kOdrin, QString());
    Teacher &t = Sys().TeaList[0];
    t.sex = 1;
    t.locked = true;
    t.ts = QStringLiteral("1");
    t.gps = QStringLiteral("语文组");
    t.kb[3] = 5;

    // When only one teacher exists, its record is blanked instead of removed. Name, code,
    // requirements and groups are cleared, while sex, lock and timetable entries stay.
    EXPECT_EQ(DelTea(kOdrin), 0);
    ASSERT_EQ(Sys().TeaList.size(), 1);
    EXPECT_EQ(t.name, QString());
    EXPECT_EQ(t.py, QString());
    EXPECT_EQ(t.ts, QString());
    EXPECT_EQ(t.gps, QString());
    EXPECT_EQ(t.sex, 1);
    EXPECT_TRUE(t.locked);
    EXPECT_EQ(t.kb[3], 5);
    EXPECT_EQ(t.hb.size(), 7);
}

// Teachers A (Odrin), B (Wemba) and C (Fesko); fourteen slots a week. Each case starts from the
// stored requirements, calls SetTeaTs for A and compares all three afterwards.
TEST(SetTeaTs, KeepsMutuallyExclusiveTeachersPaired)
{
    struct Case {
        const char *what;
        QStringList a, b, c; // stored before, by slot; missing slots are ""
        QStringList wanted;  // passed for A
        QStringList a2, b2, c2;
    };
    // X forbids a slot. A name in a slot asks to pair with that teacher, who gets A in the same
    // slot if its entry there is empty or already A; otherwise A's entry is dropped. When A drops
    // or changes a partner, the old partner's entry is cleared only if it named A.
    const QString A = kOdrin, B = QStringLiteral("Wemba"), C = QStringLiteral("Fesko"), X = QStringLiteral("1");
    const QString e;
    const Case cases[] = {
        {"pair with a free partner", {}, {}, {}, {e, B}, {e, B}, {e, A}, {}},
        {"partner forbidden there", {}, {e, X}, {}, {e, B}, {}, {e, X}, {}},
        {"partner paired with another", {}, {e, C}, {e, B}, {e, B}, {}, {e, C}, {e, B}},
        {"unknown teacher", {}, {}, {}, {e, QStringLiteral("Nobody")}, {}, {}, {}},
        {"pairing removed", {e, B}, {e, A}, {}, {}, {}, {}, {}},
        {"partner no longer names A", {e, B}, {e, C}, {e, B}, {X}, {X}, {e, C}, {e, B}},
        {"partner changed", {e, B}, {e, A}, {}, {e, C}, {e, C}, {}, {e, A}},
        {"forbidden slots kept", {}, {}, {}, {X, e, X}, {X, e, X}, {}, {}},
        {"unchanged entry", {e, B}, {e, A}, {}, {e, B}, {e, B}, {e, A}, {}},
    };
    // An empty list stands for an empty stored text. Anything else is padded to the 14 slots of
    // the week (2 periods × 7 days) and joined with '|', so a requirement left with no entries is
    // stored as the empty text.
    auto stored = [](const QStringList &entries) {
        if (entries.isEmpty())
            return QString();
        QStringList full = entries;
        full.resize(14);
        return full.join(QLatin1Char('|'));
    };
    for (const Case &c : cases) {
        test::BuildSmallSchool();
        teacher(A).ts = stored(c.a);
        teacher(B).ts = stored(c.b);
        teacher(C).ts = stored(c.c);
        // A requirement shorter than the plan counts its missing entries as "".
        EXPECT_EQ(SetTeaTs(A, c.wanted.join(QLatin1Char('|'))), 0) << c.what;
        EXPECT_EQ(teacher(A).ts, stored(c.a2)) << c.what;
        EXPECT_EQ(teacher(B).ts, stored(c.b2)) << c.what;
        EXPECT_EQ(teacher(C).ts, stored(c.c2)) << c.what;
    }
}

TEST(SetTeaTs, UnknownTeacher)
{
    test::BuildSmallSchool();
    // A teacher name that no record has fails with -1.
    EXPECT_EQ(SetTeaTs(QStringLiteral("Nobody"), QStringLiteral("1")), -1);
}

} // namespace
} // namespace velmora
