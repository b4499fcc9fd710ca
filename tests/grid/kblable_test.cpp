/*
 * Tests KBLable, a painted label with styles 0 to 4, colour themes, an optional icon and caption,
 * and a lock mark. Most tests check single pixels of its off-screen surface after a property
 * change or a resize. The fixture puts each label in a white container and calls InitProperties.
 * This lets the tests check the defaults a new instance takes from its container and from its
 * object name. Property assignments are judged by the keys they send through propertyChanged, and
 * designs travel through PropertyBag by writeProperties and readProperties. The free functions
 * PlaceKBLable, MidColor and GradientColor are also tested directly, including where text and icon
 * go and how halves are rounded.
 */
#include "grid/kblable.h"
#include "platform/widgets/vbcolor.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A label in a white container, made as a new instance and sized (which paints it).
class BalloonLabel : public testing::Test {
public:
    BalloonLabel()
    {
        // The container's window colour becomes white; InitProperties copies it into the label's
        // back, fill and text box colours.
        QPalette white = container.palette();
        white.setColor(QPalette::Window, Qt::white);
        container.setPalette(white);
        // The container owns the label as its Qt child, so the label is deleted along with the
        // fixture.
        label = new KBLable(&container);
        // The name is set before InitProperties because a new instance takes its name as its
        // caption.
        label->setObjectName(QStringLiteral("KBLable1"));
        label->InitProperties();
        // A hidden widget hears of its size only when shown.
        container.show();
        label->resize(60, 40);
    }
    // Reads the label's own painted surface directly, with no grab of the widget.
    QColor at(int x, int y) const { return label->surface().pixelColor(x, y); }
    // Runs act with a spy attached and returns the notice keys in order. The spy ends with the
    // call, so notices from other steps are not counted.
    QStringList notices(const std::function<void()> &act)
    {
        QSignalSpy spy(label, &KBLable::propertyChanged);
        act();
        QStringList keys;
        for (const QList<QVariant> &args : spy)
            keys << args[0].toString();
        return keys;
    }

    QWidget container;
    KBLable *label = nullptr;
};

QColor rgb(quint32 vb) { return VbColor(vb); }

// A one-colour square used as Picture, so icon pixels are easy to pick out.
QPixmap solid(int size, QColor colour)
{
    QPixmap pm(size, size);
    pm.fill(colour);
    return pm;
}

// The settings of the help window's balloon, as its design stores them.
PropertyBag helpBalloon()
{
    PropertyBag bag;
    bag.insert(QStringLiteral("Style"), 3);
    bag.insert(QStringLiteral("BackColorOLD"), quint32(0xC0FFFF));
    bag.insert(QStringLiteral("FillColor"), quint32(0xE0FFFF));
    bag.insert(QStringLiteral("TextBoxColor"), quint32(0xB0EFF0));
    bag.insert(QStringLiteral("RoundedCornerTxtBox"), true);
    bag.insert(QStringLiteral("ColorFrom"), quint32(0));
    bag.insert(QStringLiteral("BackColoR"), quint32(0));
    return bag;
}

} // namespace

TEST_F(BalloonLabel, NewInstanceTakesTheContainersColourAndItsName)
{
    // The caption is the object name set in the fixture.
    EXPECT_EQ(label->Caption(), QStringLiteral("KBLable1"));
    EXPECT_EQ(label->BackColorOLD(), kVbWhite);
    EXPECT_EQ(label->FillColor(), kVbWhite);
    EXPECT_EQ(label->Style(), 1);
    EXPECT_EQ(label->TextBoxColor(), kVbWhite);
    EXPECT_EQ(label->Alignment(), 2);
    EXPECT_EQ(label->IconSize(), 16);
    EXPECT_EQ(label->ColorFrom(), 0u);
    EXPECT_EQ(label->look().current, KBLableThemeColors(0, 0, 0, 0));

    // Only settings that differ from their defaults are stored; ColorFrom and BackColoR of a new
    // instance (0) differ from theirs.
    PropertyBag bag;
    label->writeProperties(bag);
    QStringList keys = bag.keys();
    keys.sort();
    // The keys are sorted so the comparison does not depend on the bag's order.
    EXPECT_EQ(keys, QStringList({QStringLiteral("BackColoR"), QStringLiteral("ColorFrom")}));
}

// The help window's balloon, painted from its stored settings, against a picture made pixel by
// pixel from the band colours (tests/data/grid/README.md).
TEST_F(BalloonLabel, StyleThreeMatchesTheGoldenPicture)
{
    PropertyBag bag = helpBalloon();
    // An empty caption and an 8-pixel icon at IconSize 8 leave only bands and icon in the picture,
    // with no text to rasterise.
    bag.insert(QStringLiteral("Caption"), QString());
    bag.insert(QStringLiteral("Picture"), solid(8, QColor(200, 30, 30)));
    bag.insert(QStringLiteral("IconSize"), 8);
    label->readProperties(bag);
    label->resize(40, 30);

    const QImage golden(QStringLiteral(VELMORA_TEST_DATA_DIR "/grid/kblable-style3.png"));
    ASSERT_FALSE(golden.isNull());
    const QImage actual = label->surface().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(actual.size(), golden.size());
    constexpr int kTolerance = 2; // per channel
    int wrong = 0;
    // Every pixel is compared per channel within the tolerance, and all mismatches are counted
    // rather than stopping at the first.
    for (int y = 0; y < golden.height(); ++y)
        for (int x = 0; x < golden.width(); ++x) {
            const QColor a = actual.pixelColor(x, y), g = golden.pixelColor(x, y);
            if (std::abs(a.red() - g.red()) > kTolerance || std::abs(a.green() - g.green()) > kTolerance
                || std::abs(a.blue() - g.blue()) > kTolerance)
                ++wrong;
        }
    // Only on a failure is the actual painting saved in the working directory, for comparison by
    // eye.
    if (wrong)
        actual.save(QDir::current().absoluteFilePath(QStringLiteral("kblable-style3-actual.png")));
    EXPECT_EQ(wrong, 0) << "pixels off the golden picture; the painting is in kblable-style3-actual.png";
}

TEST_F(BalloonLabel, StyleThreeBandsPerTheme)
{
    struct Case {
        int theme;
        int height;
        int row;
        quint32 colour;
    };
    // Each case reads the pixel at column 30 of its row after setting the theme and the height;
    // rows 0 to 39 exist at height 40 and 0 to 19 at height 20.
    const Case cases[] = {
        {0, 40, 1, 0xF1D4C9},  {0, 40, 11, 0xE6AC76}, {0, 40, 12, 0xE2A66A}, {0, 40, 28, 0xE2A66A},
        {0, 40, 29, 0xE6AC76}, {0, 40, 36, 0xFFE6AD}, {0, 40, 39, 0xE9E2C5},
        // Every other theme, the custom one included, takes the silver table.
        {1, 40, 1, 0xF5F4F6},  {5, 40, 8, 0xE1E1E1},  {6, 40, 20, 0xEAE7E8}, {-1, 40, 33, 0xFFFEFE},
        // On a low label the bottom band covers the top one and no body shows.
        {0, 20, 8, 0xCE9963},  {0, 20, 9, 0xE6AC76},  {0, 20, 12, 0xFCC592}, {0, 20, 19, 0xE9E2C5},
    };
    label->setStyle(3);
    label->setBackColorOLD(0xC0FFFF);
    label->setCaption(QString());
    for (const Case &c : cases) {
        label->setThemeColor(c.theme);
        // The resize repaints the surface at the case's height before the pixel is read.
        label->resize(60, c.height);
        EXPECT_EQ(at(30, c.row), rgb(c.colour)) << "theme " << c.theme << " height " << c.height << " row " << c.row;
        EXPECT_EQ(at(0, 0), rgb(0xC0FFFF)) << "row 0 is the background";
    }
}

TEST_F(BalloonLabel, ThemeColourAssignments)
{
    // The same theme again: no repaint and no notice.
    const int before = label->repaints();
    EXPECT_TRUE(notices([&] { label->setThemeColor(0); }).isEmpty());
    EXPECT_EQ(label->repaints(), before);

    // Values outside the table paint like theme 1.
    label->setThemeColor(6);
    EXPECT_EQ(label->look().current, KBLableThemeColors(1, 0, 0, 0));
    // Theme -1 sets its own current colours, compared here as a whole.
    label->setThemeColor(-1);
    EXPECT_EQ(label->look().current, (KBLableColors{0xB49799, 0xFBF4F4, 0x6F4B4B}));

    // ColorFrom and BackColoR become the current colours under any theme; theme 0 again does not
    // bring its own back.
    label->setThemeColor(0);
    label->setColorFrom(0x123456);
    label->setBackColoR(0x654321);
    // Under theme 0 the current colours become ColorFrom as dark and BackColoR as the second
    // field, with frame 0x800000.
    EXPECT_EQ(label->look().current, (KBLableColors{0x123456, 0x654321, 0x800000}));
    label->setThemeColor(0);
    EXPECT_EQ(label->look().current.dark, 0x123456u);
    label->setThemeColor(2);
    // Switching to another theme does set that theme's own dark colour.
    EXPECT_EQ(label->look().current.dark, 0x8FC5B5u);

    // FrameColor is the frame of theme 5 only.
    label->setFrameColor(0x0000AA);
    // Under theme 2 the frame stays the theme's own, and the FrameColor just set is ignored.
    EXPECT_EQ(label->look().current.frame, 0x385D3Fu);
    label->setThemeColor(5);
    EXPECT_EQ(label->look().current, (KBLableColors{0x123456, 0x654321, 0x0000AA}));
    // Under theme 5 each later FrameColor takes effect at once.
    label->setFrameColor(0x00AA00);
    EXPECT_EQ(label->look().current.frame, 0x00AA00u);
}

TEST_F(BalloonLabel, ChangeNoticesPerAssignment)
{
    // Caption and Lockkb send no notice here. The other six assignments each send their own key
    // once, in call order, Font and Picture included.
    EXPECT_EQ(notices([&] {
                  label->setCaption(QStringLiteral("x"));
                  label->setLockkb(1);
                  label->setStyle(2);
                  label->setAlignment(0);
                  label->setThemeColor(3);
                  label->setColorFrom(1);
                  label->setFont(QFont());
                  label->setPicture(QPixmap());
              }),
              QStringList({QStringLiteral("Style"), QStringLiteral("Alignment"), QStringLiteral("ThemeColor"),
                           QStringLiteral("ColorFrom"), QStringLiteral("Font"), QStringLiteral("Picture")}));
}

TEST_F(BalloonLabel, StylePresets)
{
    // Theme 3 and a fore colour are set first, to show that style 1 resets them: theme 0 and its
    // colours, fore colour 0 and alignment 2.
    label->setThemeColor(3);
    label->setForeColor(0x111111);
    label->setStyle(1);
    EXPECT_EQ(label->ThemeColor(), 0);
    EXPECT_EQ(label->look().current, KBLableThemeColors(0, 0, 0, 0));
    EXPECT_EQ(label->ForeColor(), 0u);
    EXPECT_EQ(label->Alignment(), 2);

    // Style 0 sets the fore colour, the frame colour and alignment 0, and takes its fill from the
    // container.
    label->setStyle(0);
    EXPECT_EQ(label->ForeColor(), 0xCF3603u);
    EXPECT_EQ(label->FrameColor(), 0xC3C3C3u);
    EXPECT_EQ(label->Alignment(), 0);
    EXPECT_EQ(label->FillColor(), kVbWhite) << "the container's back colour";

    // Style 2 turns on the rounded text box and sets its colour and the frame colour.
    label->setStyle(2);
    EXPECT_TRUE(label->RoundedCornerTxtBox());
    EXPECT_EQ(label->TextBoxColor(), 0xB0EFF0u);
    EXPECT_EQ(label->FrameColor(), 0x6A6A6Au);

    label->setStyle(3);
    EXPECT_EQ(label->FillColor(), 0xE0FFFFu);

    // A style outside 0 to 4 keeps everything.
    label->setAlignment(1);
    label->setStyle(7);
    EXPECT_EQ(label->Alignment(), 1);
    EXPECT_EQ(label->FillColor(), 0xE0FFFFu);

    // Restored settings stand: no preset overwrites them.
    PropertyBag bag;
    bag.insert(QStringLiteral("Style"), 3);
    bag.insert(QStringLiteral("FillColor"), quint32(0x010203));
    bag.insert(QStringLiteral("ForeColor"), quint32(0x0000FF));
    bag.insert(QStringLiteral("ThemeColor"), 4);
    // readProperties applies Style 3 without its preset, so the stored fill, the fore colour and
    // theme 4 all stand.
    label->readProperties(bag);
    EXPECT_EQ(label->FillColor(), 0x010203u);
    EXPECT_EQ(label->ForeColor(), 0x0000FFu);
    EXPECT_EQ(label->look().current, KBLableThemeColors(4, 0, 0, 0));
    PropertyBag written;
    // The stored fill is written back out, so a restored design survives a save.
    label->writeProperties(written);
    EXPECT_EQ(written.value(QStringLiteral("FillColor")).value<quint32>(), 0x010203u);
    EXPECT_FALSE(written.contains(QStringLiteral("Caption"))) << "the name is the default caption";
}

TEST_F(BalloonLabel, WhereCaptionAndIconGo)
{
    struct Case {
        const char *what;
        int style;
        int alignment;
        int iconAlignment;
        bool caption;
        bool picture;
        KBLablePlacement expected;
    };
    // W = 100, H = 30, IconSize 16.
    const Case cases[] = {
        {"style 0 left", 0, 0, 0, true, false, {{21, 0, 79, 30}, 0, 7}},
        {"style 0 without caption keeps the icon on row 0", 0, 0, 0, false, true, {{22, 0, 0, 0}, 6, 0}},
        {"style 1 icon clamped", 1, 2, 0, true, true, {{28, 2, 72, 30}, 6, 10}},
        {"style 2 icon right of a centred caption", 2, 2, 1, true, true, {{46, 0, 54, 29}, 57, 7}},
        {"style 2 other icon alignment", 2, 2, 2, true, true, {{24, 0, 76, 29}, 12, 7}},
        {"style 3", 3, 2, 0, true, false, {{6, 0, 94, 29}, 0, 7}},
        {"style 4", 4, 0, 0, true, true, {{28, 8, 94, 30}, 6, 13}},
        {"style 7", 7, 2, 0, true, true, {{22, 0, -22, 0}, 6, 0}},
    };
    for (const Case &c : cases) {
        // A bare KBLableLook is filled in per case, so PlaceKBLable is tested without a widget.
        KBLableLook look;
        look.Style = c.style;
        look.Alignment = c.alignment;
        look.IconAlignment = c.iconAlignment;
        // Whether caption and picture are present is what the cases switch; the caption's text is
        // the same in every case.
        look.Caption = c.caption ? QStringLiteral("课表") : QString();
        if (c.picture)
            look.Picture = solid(16, Qt::green);
        const KBLablePlacement at = PlaceKBLable(look, 100, 30);
        EXPECT_EQ(at.text, c.expected.text) << c.what << ": " << at.text.left << "," << at.text.top << ","
                                            << at.text.right << "," << at.text.bottom;
        EXPECT_EQ(at.iconX, c.expected.iconX) << c.what;
        EXPECT_EQ(at.iconY, c.expected.iconY) << c.what;
    }
}

TEST_F(BalloonLabel, GradientLockAndGrip)
{
    // Style 1: light at the top, dark at row H, framed on the top, left and right.
    label->setCaption(QString());
    // Style 1 on 20 x 10: row 0 and columns 0 and 19 are frame. Rows 1 to 9 follow GradientColor
    // over 10 steps and are uniform across each row.
    label->setStyle(1);
    label->resize(20, 10);
    EXPECT_EQ(at(5, 0), rgb(0x800000)) << "frame";
    EXPECT_EQ(at(0, 5), rgb(0x800000));
    EXPECT_EQ(at(19, 5), rgb(0x800000));
    EXPECT_EQ(at(5, 1), rgb(GradientColor(0xFEECDD, 0xE2A981, 10, 1)));
    EXPECT_EQ(at(5, 9), rgb(GradientColor(0xFEECDD, 0xE2A981, 10, 9)));
    EXPECT_EQ(at(18, 9), rgb(GradientColor(0xFEECDD, 0xE2A981, 10, 9)));

    // In style 1 the lock mark is red. The first points lie on it and the second list lies off it.
    label->setLockkb(1);
    const QColor red(255, 0, 0);
    for (QPoint p : {QPoint(4, 2), QPoint(3, 3), QPoint(6, 7), QPoint(2, 5), QPoint(7, 8)})
        EXPECT_EQ(at(p.x(), p.y()), red) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(5, 2), QPoint(5, 3), QPoint(8, 5), QPoint(4, 4)})
        EXPECT_NE(at(p.x(), p.y()), red) << p.x() << "," << p.y();
    label->setStyle(3);
    EXPECT_NE(at(4, 2), red) << "the lock mark belongs to style 1";

    // Style 4 on 101 pixels: the grip starts at (101 - 34) / 2 = 34 (half to even) on row 2.
    label->setStyle(4);
    label->resize(101, 30);
    // The dark dot colour is MidColor of black and 0xE2A981, each channel halfway and rounded to
    // even.
    const QColor dark = rgb(MidColor(0, 0xE2A981));
    EXPECT_EQ(at(34, 2), dark);
    EXPECT_EQ(at(35, 3), dark) << "the dark square covers 2 x 2 pixels";
    EXPECT_EQ(at(36, 4), QColor(Qt::white)) << "light edge right and below";
    // The ninth dot at x 66 is 32 pixels right of the first at 34, so the dots are 4 pixels apart.
    EXPECT_EQ(at(66, 2), dark) << "ninth dot";
    EXPECT_EQ(at(50, 20), rgb(MidColor(0xE2A981, 0xFFFFFF))) << "body";
    // Column 0 and the bottom-right pixel are black, the outer edge of style 4.
    EXPECT_EQ(at(0, 20), QColor(Qt::black));
    EXPECT_EQ(at(100, 29), QColor(Qt::black));
}

TEST_F(BalloonLabel, RoundEndsKeepTheBackgroundInTheCorners)
{
    label->setCaption(QString());
    // A green background makes the corners outside the rounded ends easy to tell.
    label->setBackColorOLD(0x00FF00);
    label->setStyle(2);
    label->resize(100, 20);
    // Both corners keep the background, the middle shows the text box colour, and the top edge
    // shows the frame.
    EXPECT_EQ(at(0, 0), rgb(0x00FF00));
    EXPECT_EQ(at(99, 19), rgb(0x00FF00));
    EXPECT_EQ(at(50, 10), rgb(0xB0EFF0));
    EXPECT_EQ(at(50, 0), rgb(0x6A6A6A));

    // Without rounding, the box reaches the corner, so the frame colour shows there.
    label->setRoundedCornerTxtBox(false);
    EXPECT_EQ(at(0, 0), rgb(0x6A6A6A));
}

TEST_F(BalloonLabel, ColourArithmeticRoundsHalvesToEven)
{
    EXPECT_EQ(MidColor(0x000001, 0x000000), 0x000000u); // 0.5 -> 0
    EXPECT_EQ(MidColor(0x000003, 0x000000), 0x000002u); // 1.5 -> 2
    EXPECT_EQ(MidColor(0xFF0000, 0x000000), 0x800000u); // 127.5 -> 128
    // From 0 to 5 in 2 steps, step 1 is 2.5 and rounds to 2. From 0 to 3 it is 1.5 and rounds to
    // 2. Both round to even.
    EXPECT_EQ(GradientColor(0x000000, 0x000005, 2, 1), 0x000002u);
    EXPECT_EQ(GradientColor(0x000000, 0x000003, 2, 1), 0x000002u);
    // With zero steps the start colour comes back unchanged.
    EXPECT_EQ(GradientColor(0x0000FF, 0x000000, 0, 0), 0x0000FFu) << "no steps";
}

TEST_F(BalloonLabel, MouseEventsReachTheContainerInTwips)
{
    // The right button arrives as 2 and Shift as 1. Pixel (10, 4) arrives in twips as 150 and 60,
    // at 15 twips per pixel.
    QSignalSpy down(label, &KBLable::MouseDown);
    QSignalSpy up(label, &KBLable::MouseUp);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 4), label->mapToGlobal(QPointF(10, 4)), Qt::RightButton,
                      Qt::RightButton, Qt::ShiftModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 4), label->mapToGlobal(QPointF(10, 4)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].toInt(), 2);
    EXPECT_EQ(down[0][1].toInt(), 1);
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 60.0);
    EXPECT_EQ(up.size(), 1);
}
