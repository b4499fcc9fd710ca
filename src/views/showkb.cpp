/*
 * Builds and redraws a fixed-size window with the weekly timetable of one class or one teacher,
 * laid out in twips and converted to pixels. The constructor makes a surface whose paint handler
 * draws three sets of lines, a button bar for display modes and weeks, and header and cell labels
 * that are created on demand. ReWrite first calls Clear, which maps each slot to a class, sizes
 * the line lists and the window to the current day and period counts, and places the labels.
 * ReWrite then sets each cell's text for the chosen mode and week and colours it. Mode and week
 * clicks, activation and show events all end in ReWrite.
 */
#include "views/showkb.h"

#include "grid/gridsheet.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vbcolor.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace velmora {

namespace {

// place() and the other layout code pass twips here, so every geometry value in this file is in
// twips until it is converted.
int px(int twips) { return TwipsToPx(twips); }

constexpr quint32 kBarColor = 0xC0FFFF;
constexpr quint32 kGreen = 0x00FF00;

// The raw colour value is also stored as a property, so backColorOf and foreColorOf return exactly
// what was set rather than a palette colour.
const char *const kBackProperty = "vbBackColor";
const char *const kForeProperty = "vbForeColor";

// Setting both the Window and Button roles lets one call colour labels and push buttons alike, and
// autofill makes a label paint its background.
void setBackColor(QWidget *w, quint32 value)
{
    w->setProperty(kBackProperty, value);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, VbColor(value));
    palette.setColor(QPalette::Button, VbColor(value));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget *w, quint32 value)
{
    w->setProperty(kForeProperty, value);
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, VbColor(value));
    w->setPalette(palette);
}

void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// The first character of a text, a surrogate pair counting as one.
QString firstChar(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // A leading high surrogate followed by another unit yields two code units; a lone high
    // surrogate with nothing after it yields one.
    return text.left(text[0].isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

// Starting spots for the first cell, header and buttons; Clear later moves the cell and header
// labels to their table positions.
constexpr int kButtonWidth = 495;
constexpr int kButtonHeight = 300;
constexpr int kCellWidth = 615;
constexpr int kCellHeight = 225;
constexpr int kCellLeft = 1680;
constexpr int kCellTop = 1170;
constexpr int kXqLeft = 1680;
constexpr int kXqTop = 720;
constexpr int kJsLeft = 600;
constexpr int kJsTop = 1200;
constexpr int kJsWidth = 975;
constexpr int kJsHeight = 255;

} // namespace

// The drawing surface: the background and the lines of the table.
class ShowKB::Surface : public QWidget {
public:
    // The surface reads the owner's line lists at every paint, so a change shows after the next
    // update(); as a child of the owner it is deleted with the owner.
    explicit Surface(ShowKB *owner) : QWidget(owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const auto draw = [&](const Line &l) {
            if (!l.visible)
                return;
            p.setPen(QPen(Qt::black, l.width, Qt::SolidLine, Qt::SquareCap));
            // Twips are divided as doubles, so lines keep sub-pixel positions, while the pen width
            // is given directly in pixels.
            p.drawLine(QPointF(l.x1 / double(kTwipsPerPixel), l.y1 / double(kTwipsPerPixel)), QPointF(l.x2 / double(kTwipsPerPixel), l.y2 / double(kTwipsPerPixel)));
        };
        // Row lines are drawn first, then column lines, then the two corner diagonals.
        for (const Line &l : owner_->lineT_)
            draw(l);
        for (const Line &l : owner_->lineL_)
            draw(l);
        for (const Line &l : owner_->line1_)
            draw(l);
    }

private:
    ShowKB *owner_;
};

ShowKB::ShowKB(QWidget *owner) : QWidget(owner, FixedFrameFlags(Qt::Window))
{
    setWindowTitle(QStringLiteral("的课表"));
    setBackColor(this, 0xFFFFFF);

    picture1_ = new Surface(this);
    setBackColor(picture1_, kBarColor);
    // The table's rows are 360 twips (24 pixels) high; its texts take the small size of the layout.
    QFont small = picture1_->font();
    small.setPointSize(9);
    picture1_->setFont(small);
    place(picture1_, 0, 0, 6015, 3015);

    // These form the header frame. Clear recomputes lineT_ from index 2 and lineL_ from index 3,
    // and only adjusts the ends of the first ones.
    lineT_ = {{240, 480, 3360, 480}, {240, 1080, 3600, 1080}, {600, 1440, 3240, 1440}};
    lineL_ = {{240, 480, 240, 2400}, {600, 1080, 600, 2400}, {1560, 480, 1560, 2040}};
    // Each diagonal is copied from four ints of the shared corner layout, in the order x1, y1, x2,
    // y2.
    for (int i = 0; i < 2; ++i) {
        const int *d = gridlayout::kCornerDiagonals[i];
        line1_[i] = {d[0], d[1], d[2], d[3]};
    }
    for (const gridlayout::CornerWord &c : gridlayout::kCornerWords) {
        auto *label = new QLabel(QString::fromUtf8(c.caption), picture1_);
        label->setAlignment((c.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        place(label, c.left, c.top, c.width, c.height);
    }
    for (int i = 0; i < 2; ++i) {
        // Both half-day labels start at the same spot; Clear hides the second and shows it again
        // below a half-day change (the last such change if there are several).
        label3_[i] = new QLabel(i == 0 ? QStringLiteral("上  午") : QStringLiteral("下  午"), picture1_);
        label3_[i]->setWordWrap(true);
        label3_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        place(label3_[i], 360, 1200, 255, 615);
    }

    picture3_ = new QWidget(this);
    setBackColor(picture3_, kBarColor);
    place(picture3_, 0, 0, 6015, 380);
    const char *const modes[] = {"课程", "教师", "教室", "班级", "预设"};
    for (int i = 0; i < 5; ++i) {
        // Mode buttons sit 480 twips apart, starting at 0. The captured i makes each button set
        // DispLR to its own index.
        QPushButton *b = button(picture3_, QString::fromUtf8(modes[i]), 480 * i);
        connect(b, &QPushButton::clicked, this, [this, i] { clickCommand2(i); });
        command2_ << b;
    }
    // comZou_[0] is the all-weeks button; week buttons follow from index 1, so button k stands for
    // DispZou k - 1.
    QPushButton *all = button(picture3_, QStringLiteral("全部"), 2880);
    connect(all, &QPushButton::clicked, this, [this] { clickComZou(0); });
    comZou_ << all;

    // Index 0 of both header lists and the first cell label exist before the first Clear; the cell
    // label stays hidden until it is used.
    headerLabel(labXQ_, 0, kXqLeft, kXqTop, 735, 255, Qt::AlignLeft | Qt::AlignVCenter)->setText(QStringLiteral("星期一"));
    headerLabel(labJS_, 0, kJsLeft, kJsTop, kJsWidth, kJsHeight, Qt::AlignCenter)->setText(QStringLiteral("第一节"));
    cellLabel(0);
}

ShowKB::~ShowKB() = default;

ShowKB *ShowKB::Open(QWidget *owner, int tea, int ban)
{
    auto *w = new ShowKB(owner);
    // The window deletes itself when closed, so the returned pointer must not be used after that.
    // show() sends a Show event, which runs ReWrite through event().
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setShown(tea, ban);
    w->show();
    return w;
}

void ShowKB::setShown(int tea, int ban)
{
    // A negative tea selects the class view; tea_ and ban_ each record their value in either case.
    showsTeacher_ = tea >= 0;
    tea_.set(tea);
    ban_.set(ban);
}

void ShowKB::renameClass(const QString &oldFullName, const QString &newFullName) { ban_.rename(oldFullName, newFullName); }

void ShowKB::renameTeacher(const QString &oldName, const QString &newName) { tea_.rename(oldName, newName); }

ShowKB *ShowKB::Shared(QWidget *owner)
{
    // The QPointer turns null once the shared window is deleted, so the next call builds a new
    // one. owner is used only when the window is created.
    static QPointer<ShowKB> shared;
    if (!shared)
        shared = new ShowKB(owner);
    return shared;
}

QPushButton *ShowKB::button(QWidget *parent, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, parent);
    b->setFlat(false);
    place(b, left, 0, kButtonWidth, kButtonHeight);
    setBackColor(b, kVbButtonFace);
    return b;
}

QLabel *ShowKB::headerLabel(QList<QLabel *> &list, int i, int left, int top, int width, int height,
                            Qt::Alignment align)
{
    while (list.size() <= i)
        list << nullptr;
    // Geometry and alignment are applied only when the label is created; later calls return it
    // unchanged, so callers move it themselves.
    if (!list[i]) {
        // The surface's colour shows through, and so do the lines that the label overlaps.
        auto *label = new QLabel(picture1_);
        label->setAlignment(align);
        place(label, left, top, width, height);
        list[i] = label;
    }
    return list[i];
}

QLabel *ShowKB::cellLabel(int i)
{
    // Grows labKB_ up to index i with hidden labels at the default cell spot. The event filter
    // sends their mouse releases to clickLabKB.
    while (labKB_.size() <= i) {
        auto *label = new QLabel(picture1_);
        label->setAlignment(Qt::AlignCenter);
        setBackColor(label, kBarColor);
        setForeColor(label, kVbBlack);
        place(label, kCellLeft, kCellTop, kCellWidth, kCellHeight);
        label->hide();
        label->installEventFilter(this);
        labKB_ << label;
    }
    return labKB_[i];
}

quint32 ShowKB::backColorOf(const QWidget *w) { return w->property(kBackProperty).toUInt(); }
quint32 ShowKB::foreColorOf(const QWidget *w) { return w->property(kForeProperty).toUInt(); }

// Slots out of range count as empty (-1).
int ShowKB::cellBan(int s) const { return s >= 0 && s < cellBan_.size() ? cellBan_[s] : -1; }

const Cell *ShowKB::cellOf(int b, int s) const
{
    const TimetableSystem &sys = Sys();
    // A null result means there is no class or no slot at these indices; callers treat it as an
    // empty cell.
    if (b < 0 || b >= sys.BanList.size() || s < 0 || s >= sys.BanList[b].kb.size())
        return nullptr;
    return &sys.BanList[b].kb[s];
}

void ShowKB::Clear()
{
    const TimetableSystem &s = Sys();
    const int P = qMax<int>(s.KeJsCount, 0);
    // cellBan_ is rebuilt at MaxNjs() + 1 entries on every call, all -1 at first.
    const int slotCount = qMax(MaxNjs() + 1, 0);

    // 1. Which class each slot shows. The class or teacher is found again by its name, as a
    // deletion may have moved it up the list; one that is gone shows nothing.
    const int tea = showsTeacher_ ? tea_.follow() : -1;
    const int ban = showsTeacher_ ? -1 : ban_.follow();
    cellBan_ = QList<int>(slotCount, -1);
    if (!showsTeacher_) {
        if (ban >= 0 && ban < s.BanList.size())
            for (int i = 0; i < qMin<int>(slotCount, s.BanList[ban].kb.size()); ++i)
                cellBan_[i] = ban;
    } else if (tea >= 0 && tea < s.TeaList.size()) {
        const Teacher &t = s.TeaList[tea];
        for (int i = 0; i < qMin<int>(slotCount, t.kb.size()); ++i) {
            const int k = t.kb[i];
            // When hb is 1, kb holds an index into HbList and the slot shows the class that
            // FindBan finds for the merged lesson's first entry; otherwise kb holds the class
            // index itself.
            if (i < t.hb.size() && t.hb[i] == 1) {
                const MergedLesson *hb = k >= 0 && k < s.HbList.size() ? &s.HbList[k] : nullptr;
                cellBan_[i] = hb && !hb->bans.isEmpty() ? FindBan(hb->bans[0]) : -1;
            } else {
                // A negative k passes through unchanged and so marks an empty slot.
                cellBan_[i] = k < s.BanList.size() ? k : -1;
            }
        }
    }

    // 2. - 3.
    setWindowTitle(QString());
    picture1_->move(0, 0);
    MakeZouButtons();
    if (Bh == 0)
        Bh = 360;
    if (Bw == 0)
        Bw = 800;

    // 4.
    label3_[1]->hide();
    // C is the number of day columns, clipped so that FirstXq + C never passes 7: FirstXq 3 with
    // XqCount 5 gives 4.
    int C = s.XqCount;
    if (s.FirstXq + s.XqCount > 7)
        C = 7 - s.FirstXq;
    C = qMax(C, 0);

    // 5. - 6.
    for (QLabel *l : labXQ_)
        l->hide();
    for (QLabel *l : labJS_)
        l->hide();
    // Makes a label for each of the 7 * P period-by-weekday places, indexed 7 * js + xq, so step
    // 12 can index without checks; P 8 gives labels 0 to 55.
    cellLabel(qMax(7 * P - 1, 0));
    for (QLabel *l : labKB_) {
        l->hide();
        l->clear();
        setBackColor(l, kBarColor);
    }
    // Lines beyond the frame are hidden and thinned, and only the ones needed are shown again
    // below. The lists only ever grow.
    for (int i = 3; i < lineL_.size(); ++i)
        lineL_[i] = {lineL_[i].x1, lineL_[i].y1, lineL_[i].x2, lineL_[i].y2, 1, false};
    for (int i = 2; i < lineT_.size(); ++i) {
        lineT_[i].visible = false;
        lineT_[i].width = 1;
    }
    // After this, lineL_ reaches index C + 2 and lineT_ reaches index P + 1, which steps 7 to 10
    // index directly.
    while (lineL_.size() < C + 3)
        lineL_.append(Line{0, 0, 0, 0, 1, false});
    while (lineT_.size() < P + 2)
        lineT_.append(Line{0, 0, 0, 0, 1, false});

    // 7. Column lines.
    const int bottom = lineT_[1].y2 + P * Bh;
    for (int n = 3; n <= C + 2; ++n) {
        // Column line n lies (n - 2) * Bw right of lineL_[2]: with x 1560 and Bw 800, n 3 is at
        // 2360, and line C + 2 closes the last column.
        const int x = lineL_[2].x1 + (n - 2) * Bw;
        lineL_[n] = {x, lineL_[2].y1, x, bottom, 1, true};
    }
    for (int n = 0; n <= 2; ++n)
        lineL_[n].y2 = bottom;

    // 8. Row lines; where the half-day changes the line is wider and spans the half-day column.
    const QList<Period> &periods = s.KeJsList;
    const auto halfDay = [&](int js) { return js >= 0 && js < periods.size() ? periods[js].sx : 0; };
    for (int n = 2; n <= P + 1; ++n) {
        Line &l = lineT_[n];
        // Row line n lies (n - 1) * Bh below lineT_[1]; with the defaults, n 2 is at 1440.
        const int y = lineT_[1].y1 + (n - 1) * Bh;
        l = {lineL_[0].x1, y, lineL_[2].x1 + C * Bw, y, 1, true};
        // Only lines between two periods compare half-days; the bottom line (n = P + 1) keeps its
        // full span. An ordinary line starts at lineL_[1] and so leaves the half-day column open.
        if (n - 2 < P - 1) {
            if (halfDay(n - 2) != halfDay(n - 1)) {
                l.width = 2;
                // The second half-day label goes 100 twips below the line where the half-day
                // changes.
                label3_[1]->move(label3_[1]->x(), px(y + 100));
                label3_[1]->show();
            } else {
                l.x1 = lineL_[1].x1;
            }
        }
    }
    // The header rows are stretched to the table's right edge, which lineT_[2] now holds.
    lineT_[0].x2 = lineT_[2].x2;
    lineT_[1].x2 = lineT_[2].x2;

    // 9.
    for (Line *l : {&lineT_[0], &lineT_[1], &lineT_[P + 1], &lineL_[0], &lineL_[2], &lineL_[C + 2]})
        l->width = 2;

    // 10. The window's outer size is the surface's plus the caption; here the client takes the surface.
    const int surfaceHeight = lineT_[P + 1].y1 + 100;
    const int surfaceWidth = lineL_[C + 2].x1 + 200;
    place(picture1_, 0, 0, surfaceWidth, surfaceHeight);
    windowHeight_ = surfaceHeight + 500;
    windowWidth_ = surfaceWidth;
    setFixedSize(px(surfaceWidth), px(surfaceHeight));
    // The button bar is widened to the new width and raised, because the surface also starts at
    // 0,0 and would cover it.
    picture3_->resize(px(windowWidth_), picture3_->height());
    picture3_->raise();

    // 11. Headers.
    for (int c = 0; c < C; ++c) {
        QLabel *l = headerLabel(labXQ_, c, kXqLeft + c * Bw, kXqTop, 735, 255, Qt::AlignLeft | Qt::AlignVCenter);
        // headerLabel positions a label only when it creates it, so each day header is moved here
        // by steps of Bw.
        l->move(px(kXqLeft + c * Bw), px(kXqTop));
        // QList::value gives an empty name for a day beyond XqNames.
        l->setText(s.XqNames.value(s.FirstXq + c));
        l->show();
    }
    // A period name stands centred in its row, clear of the row lines (the half-day line is 2 wide).
    for (int js = 0; js < P; ++js) {
        QLabel *l = headerLabel(labJS_, js, kJsLeft, kJsTop, kJsWidth, kJsHeight, Qt::AlignCenter);
        // The period label is inset by kRowTextInset at top and bottom, and its height never goes
        // below 0.
        place(l, kJsLeft, lineT_[js + 1].y1 + gridlayout::kRowTextInset, kJsWidth,
              qMax(Bh - 2 * gridlayout::kRowTextInset, 0));
        l->setText(js < periods.size() ? periods[js].name : QString());
        l->show();
    }

    // 12. Cells.
    for (int js = 0; js < P; ++js) {
        for (int c = 0; c < C; ++c) {
            // Only weekdays in the shown range are handled; each label sits 80 twips right of and
            // 60 below its box's corner.
            QLabel *l = labKB_[7 * js + s.FirstXq + c];
            setForeColor(l, kVbBlack);
            l->move(px(lineL_[c + 2].x1 + 80), px(lineT_[js + 1].y1 + 60));
            l->setToolTip(QString());
        }
    }

    // 13.
    ColorCells();
    picture1_->update();
}

void ShowKB::ReWrite()
{
    // Clear runs first, so the layout, cellBan_ and labels match the current system before any
    // text is set.
    Clear();
    const TimetableSystem &s = Sys();
    const int tea = tea_.index(), ban = ban_.index();
    if (!showsTeacher_)
        setWindowTitle(ban >= 0 && ban < s.BanList.size()
                           ? s.BanList[ban].lj + s.BanList[ban].name + QStringLiteral("的课表")
                           : QString());
    else
        setWindowTitle(tea >= 0 && tea < s.TeaList.size() ? s.TeaList[tea].name + QStringLiteral("的课表")
                                                          : QString());

    const int P = qMax<int>(s.KeJsCount, 0);
    // A system with no week count is treated as a cycle of one week.
    const int W = s.ZouCount > 0 ? s.ZouCount : 1;
    int C = s.FirstXq + s.XqCount > 7 ? 7 - s.FirstXq : s.XqCount;
    C = qMax(C, 0);
    for (int js = 0; js < P; ++js) {
        for (int c = 0; c < C; ++c) {
            const int xq = s.FirstXq + c;
            QLabel *l = labKB_[7 * js + xq];
            QString caption;
            if (DispZou == -1) {
                caption = GetAllZouText(js, xq);
            } else {
                // A week beyond the cycle shows nothing.
                const int slot = DispZou < W ? W * (xq + 7 * js) + DispZou : -1;
                caption = cellBan(slot) < 0 ? QString() : modeText(slot);
            }
            l->setText(caption);
            l->show();
            // A cell showing "..." gets the per-week list as its tooltip; any other cell repeats
            // its caption.
            l->setToolTip(caption == QStringLiteral("...") ? GetCellToolTip(js, xq) : caption);
        }
    }
    ColorCells();
}

void ShowKB::MakeZouButtons()
{
    const int W = Sys().ZouCount > 0 ? Sys().ZouCount : 1;
    // Week buttons are made on demand, and each is placed right after the previous one, so the
    // first follows the all-weeks button.
    for (int k = 1; k <= W; ++k) {
        if (k >= comZou_.size()) {
            QPushButton *b = button(picture3_, QString(), 0);
            connect(b, &QPushButton::clicked, this, [this, k] { clickComZou(k); });
            comZou_ << b;
        }
        QPushButton *b = comZou_[k];
        b->move(comZou_[k - 1]->x() + comZou_[k - 1]->width(), 0);
        b->setText(QString::number(k) + QStringLiteral("周"));
        b->show();
        b->lower();
    }
    // The buttons of weeks that the cycle no longer has.
    for (int k = W + 1; k < comZou_.size(); ++k)
        comZou_[k]->hide();
    comZou_[0]->setText(QStringLiteral("全部"));
    // DispZou -1 maps to button 0; value() gives null for an index out of range, and then no
    // button is marked.
    if (QPushButton *b = comZou_.value(DispZou + 1))
        setBackColor(b, kVbYellow);
    if (QPushButton *b = command2_.value(DispLR))
        setBackColor(b, kVbYellow);
    const bool classView = !showsTeacher_;
    // Buttons 1 and 3 swap captions between the class and teacher views, matching cases 1 and 3 of
    // modeText.
    command2_[1]->setText(classView ? QStringLiteral("教师") : QStringLiteral("全部"));
    command2_[3]->setText(classView ? QStringLiteral("全部") : QStringLiteral("班级"));
}

QString ShowKB::GetBanName(int b) const
{
    const TimetableSystem &s = Sys();
    if (b < 0 || b >= s.BanList.size())
        return QString();
    const Class &c = s.BanList[b];
    // KbSimple selects the short grade and class names.
    return s.KbSimple ? c.ljShort + c.shortName : c.lj + c.name;
}

QString ShowKB::modeText(int s) const
{
    const int b = cellBan(s);
    const Cell *k = cellOf(b, s);
    if (!k)
        return QString();
    const bool classView = !showsTeacher_;
    switch (DispLR) {
    case 0:
        return k->km;
    case 1:
        // In the teacher view, mode 1 shows the class name followed by the first character of the
        // course.
        return classView ? k->tea : GetBanName(b) + firstChar(k->km);
    case 2:
        return k->room;
    case 3:
        if (!classView)
            return GetBanName(b);
        // In the class view, mode 3 shows the initials of the course and the teacher: a course
        // starting A and a teacher starting B give "A B".
        return k->km.isEmpty() ? QString() : firstChar(k->km) + QLatin1Char(' ') + firstChar(k->tea);
    case 4:
        return GetPreset(b, s);
    default:
        return QString();
    }
}

QString ShowKB::weekValue(int s) const
{
    const int b = cellBan(s);
    const Cell *k = cellOf(b, s);
    // Unlike modeText, this compares full values, and mode 3 compares class names in both views,
    // so abbreviated captions do not hide a difference between weeks.
    switch (DispLR) {
    case 0:
        return k ? k->km : QString();
    case 1:
        return k ? k->tea : QString();
    case 2:
        return k ? k->room : QString();
    case 3:
        return GetBanName(b);
    case 4:
        return GetPreset(b, s);
    default:
        return QString();
    }
}

QString ShowKB::GetAllZouText(int js, int xq) const
{
    const int W = Sys().ZouCount > 0 ? Sys().ZouCount : 1;
    const int b0 = W * (xq + 7 * js);
    // Neighbouring weeks are compared in pairs. A change of class, or a differing weekValue while
    // a class is set, gives "..."; in mode 3 the same class is enough. With W 1 the loop does not
    // run.
    for (int i = 0; i + 1 < W; ++i) {
        const int a = cellBan(b0 + i), b = cellBan(b0 + i + 1);
        if (a != b)
            return QStringLiteral("...");
        if (a < 0 || DispLR == 3)
            continue;
        if (weekValue(b0 + i) != weekValue(b0 + i + 1))
            return QStringLiteral("...");
    }
    return cellBan(b0) < 0 ? QString() : modeText(b0);
}

QString ShowKB::GetCellToolTip(int js, int xq) const
{
    const int W = Sys().ZouCount > 0 ? Sys().ZouCount : 1;
    const int b0 = W * (xq + 7 * js);
    QString list;
    // Joins every week's value with '/', and an empty week keeps its place: A, empty, B give
    // "A//B". chop removes the trailing slash.
    for (int k = 0; k < W; ++k) {
        if (cellBan(b0 + k) >= 0)
            list += weekValue(b0 + k);
        list += QLatin1Char('/');
    }
    list.chop(1);
    return list;
}

void ShowKB::ColorCells()
{
    const TimetableSystem &s = Sys();
    const int P = qMax<int>(s.KeJsCount, 0);
    const int W = s.ZouCount > 0 ? s.ZouCount : 1;
    // Label i is 7 * js + xq, so W * i is the first-week slot of that place. Text equal to kAuto
    // turns grey, and a non-zero NjsKeXZ entry turns it blue.
    for (int i = 0; i < labKB_.size() && i / 7 < P; ++i) {
        QLabel *l = labKB_[i];
        const int slot = W * i;
        const bool otherKind = slot < s.NjsKeXZ.size() && s.NjsKeXZ[slot] != 0;
        setForeColor(l, l->text() == kAuto ? kVbGrey : otherKind ? kVbBlue : kVbBlack);
    }
}

void ShowKB::clickCommand2(int i)
{
    // All mode buttons are reset first, so only the clicked one stays yellow.
    for (QPushButton *b : command2_)
        setBackColor(b, kVbButtonFace);
    setBackColor(command2_[i], kVbYellow);
    DispLR = i;
    ReWrite();
}

void ShowKB::clickComZou(int i)
{
    for (QPushButton *b : comZou_)
        setBackColor(b, kVbButtonFace);
    setBackColor(comZou_[i], kVbYellow);
    // Button 0 gives DispZou -1 (all weeks merged), and button k gives week k - 1.
    DispZou = i - 1;
    ReWrite();
}

void ShowKB::clickLabKB(int i)
{
    const QString t = labKB_.value(i) ? labKB_[i]->text() : QString();
    // Marks green every cell whose text equals the clicked one; clicking an empty cell clears all
    // the marks.
    for (QLabel *l : labKB_)
        setBackColor(l, !t.isEmpty() && l->text() == t ? kGreen : kBarColor);
}

bool ShowKB::event(QEvent *event)
{
    // Every activation draws anew, so the window shows the timetable as it is now.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        ReWrite();
    return QWidget::event(event);
}

bool ShowKB::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const int i = labKB_.indexOf(static_cast<QLabel *>(watched));
        // Only cell labels are looked up; their release is consumed and goes no further.
        if (i >= 0) {
            clickLabKB(i);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora
