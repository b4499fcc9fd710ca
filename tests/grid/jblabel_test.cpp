/*
 * Tests JBLabel, the grid's cell label, at a cell's size of 49 x 17 pixels. The tests cover its
 * change notices, flat and gradient painting, the grey padlock drawn while Lockkb is set, centring
 * and clipping of the caption, and saving and restoring its design. Each painting test grabs the
 * widget into an image and checks chosen pixels. The expected values therefore rest on the
 * fixture's white fill, white background and black text. Notices are caught with a spy on
 * propertyChanged, whose first argument is read as the storage key.
 */
#include "grid/jblabel.h"
#include "platform/widgets/twips.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A cell label of the grid's size: 735 x 255 twips.
class LessonLabel : public testing::Test {
public:
    // Fill and background are both white, so a test starts from a flat label and changes only the
    // colour it studies.
    void SetUp() override
    {
        // At 15 twips per pixel, 735 / 15 = 49 and 255 / 15 = 17, the size SizeInPixels asserts.
        label.resize(TwipsToPx(735), TwipsToPx(255));
        label.setFillColor(kVbWhite);
        label.setBackColoR(kVbWhite);
        label.setForeColor(kVbBlack);
    }
    // grab renders the widget into a pixmap, so the tests need no window on screen.
    QImage draw() { return label.grab().toImage(); }
    JBLabel label;
};

QColor rgb(quint32 vb) { return VbColor(vb); }

} // namespace

TEST_F(LessonLabel, SizeInPixels)
{
    // The grabbed image must match the widget size, so the painting covers the whole widget and
    // nothing more.
    EXPECT_EQ(label.size(), QSize(49, 17));
    EXPECT_EQ(draw().size(), QSize(49, 17));
}

TEST_F(LessonLabel, ChangesNotifyTheirStorageKeyOnce)
{
    QSignalSpy spy(&label, &JBLabel::propertyChanged);
    label.setCaption(QStringLiteral("语文"));
    // Assigning the same caption again must add no notice; only a real change counts.
    label.setCaption(QStringLiteral("语文"));
    // The notice key is BackColor, although the setter is spelled setBackColoR.
    label.setBackColoR(kMarkAllowed);
    label.setBackColoR(kMarkAllowed);
    label.setLockkb(true);
    label.setAutoRedraw(true);
    QStringList keys;
    for (const QList<QVariant> &args : spy)
        keys << args[0].toString();
    // Four changing assignments give four keys in call order, and the two repeats give none.
    EXPECT_EQ(keys, QStringList({QStringLiteral("Caption"), QStringLiteral("BackColor"), QStringLiteral("LockKB"),
                                 QStringLiteral("AutoRedraw")}));
}

TEST_F(LessonLabel, FlatWhenFillEqualsBackground)
{
    const QImage image = draw();
    // With fill equal to background, the corners and the centre are all plain white.
    for (QPoint p : {QPoint(0, 0), QPoint(24, 8), QPoint(48, 16)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

TEST_F(LessonLabel, GradientFromFillAtTheTopToTheMarkAtTheBottom)
{
    // Only the background changes, so the inside runs from the white fill down to the mark colour.
    label.setBackColoR(kMarkAllowed);
    const QImage image = draw();
    const QColor mark = rgb(kMarkAllowed);
    EXPECT_EQ(image.pixelColor(0, 0), mark) << "framed in the background colour";
    EXPECT_EQ(image.pixelColor(48, 8), mark);
    EXPECT_EQ(image.pixelColor(24, 16), mark);
    // The bounds leave room for the gradient's rounding: row 1 must stay close to the fill, and
    // row 15 close to the mark.
    const QColor nearTop = image.pixelColor(24, 1);
    EXPECT_GT(nearTop.green(), 240) << "white at the top";
    const QColor nearBottom = image.pixelColor(24, 15);
    EXPECT_LT(nearBottom.green(), 205);
    EXPECT_GT(nearBottom.red(), 250);
}

TEST_F(LessonLabel, PadlockPixels)
{
    label.setLockkb(true);
    const QImage image = draw();
    const QColor grey(0xC0, 0xC0, 0xC0);
    // The grey points lie on the padlock's outline; the white points next to them show the outline
    // is one pixel thin and stays in the top-left corner.
    for (QPoint p : {QPoint(4, 2), QPoint(3, 3), QPoint(3, 7), QPoint(6, 3), QPoint(2, 5), QPoint(7, 8)})
        EXPECT_EQ(image.pixelColor(p), grey) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(5, 2), QPoint(4, 3), QPoint(8, 8), QPoint(2, 9), QPoint(1, 5)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

TEST_F(LessonLabel, CaptionIsCentredAndClipped)
{
    // Columns holding dark pixels of the drawn caption.
    auto inked = [this] {
        const QImage image = draw();
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).lightness() < 160) {
                    columns << x;
                    // Only whether a column has ink matters, so the scan of that column stops at
                    // its first dark pixel.
                    break;
                }
        return columns;
    };
    label.setCaption(QStringLiteral("一一"));
    const QList<int> centred = inked();
    ASSERT_FALSE(centred.isEmpty());
    // The short caption starts more than 5 pixels in. Its left margin and its right margin (48
    // minus the last column) differ by at most 2.
    EXPECT_GT(centred.first(), 5);
    EXPECT_LE(std::abs(centred.first() - (48 - centred.last())), 2) << "centred";
    // Forty characters are far wider than 49 pixels, so centred text runs past both edges and is
    // clipped there.
    label.setCaption(QString(40, QChar(0x4E00)));
    const QList<int> cut = inked();
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_LE(cut.first(), 1) << "too wide: cut at both sides";
    EXPECT_GE(cut.last(), 47);
}

TEST_F(LessonLabel, DesignStoreKeepsOnlyWhatDiffersFromTheDefaults)
{
    // A label with no setter called holds only defaults, so nothing is written.
    JBLabel fresh;
    PropertyBag bag;
    fresh.writeProperties(bag);
    EXPECT_TRUE(bag.isEmpty());

    label.setCaption(QStringLiteral("数学"));
    label.setLockkb(true);
    label.writeProperties(bag);
    EXPECT_EQ(bag.value(QStringLiteral("LockKB")).toBool(), true);
    // BackColor is found as white in the bag, so white differs from the default back colour and is
    // kept.
    EXPECT_EQ(bag.value(QStringLiteral("BackColor")).toUInt(), kVbWhite);
    JBLabel copy;
    QSignalSpy spy(&copy, &JBLabel::propertyChanged);
    copy.readProperties(bag);
    EXPECT_EQ(copy.Caption(), QStringLiteral("数学"));
    EXPECT_TRUE(copy.Lockkb());
    // ForeColor comes back black, whether it was stored or taken as the default.
    EXPECT_EQ(copy.ForeColor(), kVbBlack);
    EXPECT_EQ(spy.count(), 0) << "restoring a design is no change";
}
