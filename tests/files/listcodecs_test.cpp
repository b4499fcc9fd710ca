/*
 * Tests the text codecs for the teachers' daily limits and a teacher's slot list. Each codec
 * encodes when given empty text and decodes otherwise. Every test first writes the global system
 * through the helpers, then calls a codec and reads the system back.
 */
#include "files/listcodecs.h"

#include "model/timetablesystem.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The limits in the order of their text: the four maxima, then the four minima.
QList<int> limits()
{
    const TeaDayLimitsRec &l = Sys().TeaDayLimits;
    return {l.TeaMaxAll, l.TeaMaxZk, l.TeaMaxZkAm, l.TeaMaxZkPm, l.TeaMinAll, l.TeaMinZk, l.TeaMinZkAm, l.TeaMinZkPm};
}

// Takes the eight values in the order limits() returns them and reorders them for the record's
// aggregate initialization, so that limits() afterwards gives back v.
void setLimits(const QList<int> &v)
{
    Sys().TeaDayLimits = {qint16(v[0]), qint16(v[4]), qint16(v[1]), qint16(v[5]),
                          qint16(v[2]), qint16(v[6]), qint16(v[3]), qint16(v[7])};
}

// One period a day, one week: seven slots.
void oneTeacherInSevenSlots(QList<qint16> kb)
{
    Sys().KeJsCount = 1;
    Sys().ZouCount = 1;
    Teacher t;
    t.name = QStringLiteral("Odrin");
    // The list is stored as given, even when it is shorter than seven slots, so a test can start
    // from one that decoding must resize.
    t.kb = kb;
    Sys().TeaList = {t};
}

} // namespace

TEST(LimitsToStr, EncodesTheMaximaThenTheMinima)
{
    setLimits({6, 5, 3, 3, 0, 0, 0, 0});
    // Empty text asks for the encoded limits, joined by '|'.
    EXPECT_EQ(LimitsToStr(QString()), QStringLiteral("6|5|3|3|0|0|0|0"));
    setLimits({-1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(LimitsToStr(QString()), QStringLiteral("-1|0|0|0|0|0|0|0"));
    setLimits({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(LimitsToStr(QString()), QStringLiteral("1|2|3|4|5|6|7|8"));
    EXPECT_EQ(limits(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8})) << "encoding changes nothing";
}

TEST(LimitsToStr, DecodesFieldByFieldAndStopsAtTheFirstThatIsNoNumber)
{
    const QList<int> before = {9, 9, 9, 9, 9, 9, 9, 9};
    struct Case {
        const char *text;
        QList<int> after;
        bool ok;
    } cases[] = {
        {"6|5|3|3|0|0|0|0", {6, 5, 3, 3, 0, 0, 0, 0}, true},
        {"-1|-1|-1|-1|-1|-1|-1|-1", {-1, -1, -1, -1, -1, -1, -1, -1}, true},
        {"6|5", {6, 5, 9, 9, 9, 9, 9, 9}, false},
        {"1|2|3|4|5|6|7|8|9", {1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"1|x|3|4|5|6|7|8", {1, 9, 9, 9, 9, 9, 9, 9}, false},
        {"1||3|4|5|6|7|8", {1, 9, 9, 9, 9, 9, 9, 9}, false},
        {" 4 |3.5|2.5|0|0|0|0|0", {4, 4, 2, 0, 0, 0, 0, 0}, true},
        {"40000|1|1|1|1|1|1|1", {9, 9, 9, 9, 9, 9, 9, 9}, false},
    };
    for (const Case &c : cases) {
        setLimits(before);
        // Starting ok at the opposite of the expected value proves that the codec sets it.
        bool ok = !c.ok;
        // Decoding returns empty text.
        EXPECT_EQ(LimitsToStr(QString::fromUtf8(c.text), &ok), QString()) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(limits(), c.after) << c.text;
    }
}

TEST(LimitsToStr, EmptyTextChangesNothing)
{
    setLimits({1, 2, 3, 4, 5, 6, 7, 8});
    LimitsToStr(QString());
    EXPECT_EQ(limits(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(TeaKbToStr, EncodesOneNumberPerSlot)
{
    oneTeacherInSevenSlots({-1, -1, -1, -1, -1, -1, -1});
    EXPECT_EQ(TeaKbToStr(0, QString()), QStringLiteral("-1,-1,-1,-1,-1,-1,-1"));
    oneTeacherInSevenSlots({-1, 0, 2, -1, -1, -1, -1});
    EXPECT_EQ(TeaKbToStr(0, QString()), QStringLiteral("-1,0,2,-1,-1,-1,-1"));
    EXPECT_EQ(Sys().TeaList[0].kb, QList<qint16>({-1, 0, 2, -1, -1, -1, -1})) << "encoding changes nothing";
}

TEST(TeaKbToStr, DecodingAlwaysLeavesOneEntryPerSlotAndFreesWhatTheTextDoesNotFill)
{
    struct Case {
        const char *what;
        const char *text;
        QList<qint16> kb;
        bool ok;
    } cases[] = {
        {"one field per slot", "-1,0,2,-1,-1,-1,-1", {-1, 0, 2, -1, -1, -1, -1}, true},
        {"fewer fields than slots", "3,1", {3, 1, -1, -1, -1, -1, -1}, true},
        {"more fields than slots", "1,2,3,4,5,6,7,8,9", {1, 2, 3, 4, 5, 6, 7}, true},
        {"a field that is no number", "1,x,3,4,5,6,7", {1, -1, -1, -1, -1, -1, -1}, false},
        {"an empty field", "1,,3", {1, -1, -1, -1, -1, -1, -1}, false},
        {"blanks and fractions", " 1 ,2.5,3.5", {1, 2, 4, -1, -1, -1, -1}, true},
    };
    for (const Case &c : cases) {
        // Starts from three slots of 5, so each case shows that the list is rebuilt to seven
        // entries.
        oneTeacherInSevenSlots({5, 5, 5});
        bool ok = !c.ok;
        EXPECT_EQ(TeaKbToStr(0, QString::fromUtf8(c.text), &ok), QString()) << c.what;
        EXPECT_EQ(ok, c.ok) << c.what;
        // Unlike the limits codec, a field that is not a number frees every later slot to -1
        // instead of leaving it as it was.
        EXPECT_EQ(Sys().TeaList[0].kb, c.kb) << c.what;
    }
}

TEST(TeaKbToStr, ASlotListReadsBackToTheSameText)
{
    const QString text = QStringLiteral("-1,0,2,-1,1,-1,0");
    // An empty list, so only the decode can fill it.
    oneTeacherInSevenSlots({});
    TeaKbToStr(0, text);
    EXPECT_EQ(TeaKbToStr(0, QString()), text);
}

TEST(TeaKbToStr, EmptyTextOrUnknownTeacherChangesNothing)
{
    oneTeacherInSevenSlots({4, 4});
    // Encoding writes the list as it stands, two entries and not seven.
    EXPECT_EQ(TeaKbToStr(0, QString()), QStringLiteral("4,4"));
    EXPECT_EQ(Sys().TeaList[0].kb, QList<qint16>({4, 4}));
    bool ok = true;
    // Index 3 is past the only teacher: the codec returns empty text, clears ok and adds no
    // teacher.
    EXPECT_EQ(TeaKbToStr(3, QStringLiteral("1,2"), &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Sys().TeaList.size(), 1);
}
