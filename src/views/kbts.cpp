/*
 * Builds and fills the slot-detail panel of one class. Every label is made once by makeLabel,
 * positioned in twips and converted to pixels. The constructor builds the title, the column heads,
 * the merged-lesson text and a first week row. ensureRows only ever adds rows, keeping teaLink_
 * index for index with rows_. ReWrite clears every label and works out the slot from njs_ and the
 * week count. It then fills the title and one row per week from the class's timetable and presets,
 * and adds a block for each merged lesson. The event filter turns releases on the title and
 * teacher labels into the link signals, which AttachPanelPopUps connects to pop-up timetables.
 */
#include "views/kbts.h"

#include "grid/songti.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "platform/widgets/twips.h"
#include "views/showkb.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace velmora {

namespace {

// Row i starts at kRowTop + kRowHeight * i twips, so row 2's top is 480 + 750 = 1230.
constexpr int kRowTop = 480;
constexpr int kRowHeight = 375;
constexpr int kTitleTop = 120;
constexpr int kMergedLeft = 120, kMergedWidth = 7335, kMergedHeight = 1575;
// Gap in twips between the last week row and the merged-lesson text that ReWrite moves below it.
constexpr int kMergedBelowRows = 20;

// Columns of a week row: left and width in twips.
struct Column {
    int left, width;
};
// Each week row puts one label in each of these columns; three of them also place the header
// labels above the rows.
constexpr Column kLockColumn{120, 375}, kZouColumn{720, 615}, kKmColumn{1560, 975}, kTeaColumn{2760, 1215},
    kRoomColumn{4200, 975}, kSetColumn{5400, 855}, kXzColumn{6480, 855};

const QString kTeacherTip = QStringLiteral("可以在这里击左键或者右键打开课表窗口。");

// Geometry is converted from twips once, here; nothing later resizes a label, and only merged_ is
// moved.
QLabel *makeLabel(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFont songti(bool bold, bool underline) { return SongTi(QApplication::font(), 9, bold, underline); }

// Changes the label's own palette, so the colour applies to that label alone and not to its
// siblings.
void setColour(QLabel *label, const QColor &c)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
}

} // namespace

KBTS::KBTS(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    title_ = makeLabel(this, QStringLiteral("Label1"), 0, kTitleTop, 2655, 255);
    title_->setFont(songti(true, true));
    setColour(title_, Qt::blue);
    title_->setToolTip(QStringLiteral("可以在这里击左键或者右键"));
    // Until a class's slot is shown the title names none: the teacher and grade views leave their
    // panel alone until a lesson is clicked, and a text naming a slot the timetable does not have
    // would read as one. With no class named, the title's link does nothing.
    title_->installEventFilter(this);

    // index gives the header label's object name, Labhead_<index>; the 性质 head is Labhead_0.
    struct Head {
        int index;
        Column column;
        const char *text;
    } heads[] = {{1, kTeaColumn, "教师"}, {2, kRoomColumn, "教室"}, {3, kSetColumn, "预设"}, {0, kXzColumn, "性质"}};
    for (const Head &h : heads) {
        QLabel *label = makeLabel(this, QStringLiteral("Labhead_%1").arg(h.index), h.column.left, kTitleTop,
                                  h.column.width, 255);
        label->setFont(songti(true, false));
        label->setText(QString::fromUtf8(h.text));
    }

    // Hidden until ReWrite finds a merged lesson; ReWrite also replaces the top of 1080 given
    // here.
    merged_ = makeLabel(this, QStringLiteral("Label2"), kMergedLeft, 1080, kMergedWidth, kMergedHeight);
    setColour(merged_, QColor(128, 128, 128));
    merged_->hide();
    // At least one row exists before the first redraw.
    ensureRows(1);
}

void KBTS::ensureRows(int count)
{
    while (rows_.size() < count) {
        const int i = rows_.size();
        // Each pass appends row i = rows_.size(), so rows already made are never rebuilt or
        // removed.
        const int top = kRowTop + kRowHeight * i;
        auto cell = [&](const char *name, Column c) {
            return makeLabel(this, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i), c.left, top, c.width,
                             kRowHeight);
        };
        Row row;
        row.lock = cell("LabLock", kLockColumn);
        row.zou = cell("LabZou", kZouColumn);
        row.km = cell("LabKM", kKmColumn);
        row.tea = cell("LabTea", kTeaColumn);
        row.room = cell("LabRoom", kRoomColumn);
        row.set = cell("LabSet", kSetColumn);
        row.xz = cell("LabXZ", kXzColumn);
        // Only the teacher label of a row is watched, so among the row labels only the teacher
        // text reacts to the mouse.
        row.tea->installEventFilter(this);
        rows_ << row;
        // teaLink_ must already hold entry i, because setTeacherLink writes through it by index.
        teaLink_ << true;
        setTeacherLink(i, true);
    }
}

void KBTS::setTeacherLink(int i, bool link)
{
    // The flag also gates teacherReleased: a row whose teacher is not a link ignores clicks.
    teaLink_[i] = link;
    rows_[i].tea->setFont(songti(false, link));
    setColour(rows_[i].tea, link ? Qt::blue : Qt::black);
}

void KBTS::setBan(int ban)
{
    // ban_ is set even when the index is unchanged, but the redraw happens only when it changes.
    const bool same = ban == ban_.index();
    ban_.set(ban);
    if (same)
        return;
    ReWrite();
}

void KBTS::renameClass(const QString &oldFullName, const QString &newFullName)
{
    // The panel is not redrawn here; the new name shows at the next ReWrite.
    ban_.rename(oldFullName, newFullName);
}

// A class deleted in a dialog while the panel shows a slot has moved the classes after it down
// one place; the panel's class is the one of its name, or none once that class is gone.
void KBTS::findClassAgain()
{
    if (ban_.index() >= 0 && ban_.follow() < 0)
        title_->clear();
}

void KBTS::setNjs(int njs)
{
    if (njs == njs_)
        return;
    // A repeated slot does not trigger a redraw.
    njs_ = njs;
    ReWrite();
}

void KBTS::forget()
{
    // ReWrite with no class leaves the title alone, so the title has to be emptied here.
    ban_.set(-1);
    njs_ = 0;
    title_->clear();
    ReWrite();
}

QString KBTS::mergedBlocks(int week, int tsIndex, const QString &fullName) const
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    // Only lessons flagged in the tsIndex entry of their kb list count. A lesson is also listed
    // once for each time fullName appears among its classes.
    for (const MergedLesson &m : Sys().HbList) {
        if (tsIndex < 0 || tsIndex >= m.kb.size() || m.kb[tsIndex] != 1)
            continue;
        // A lesson held every week is listed once, with the first week's row.
        if (!((m.zou == -1 && week == 0) || m.zou == week))
            continue;
        for (const QString &entry : m.bans) {
            if (entry != fullName)
                continue;
            // Weeks are stored from 0 but shown from 1: zou 0 reads as 第1周.
            text += (m.zou == -1 ? QStringLiteral("所有周") : QStringLiteral("第%1周").arg(m.zou + 1))
                  + QStringLiteral(" 由以下班合上这一节课：") + crlf;
            for (const QString &b : m.bans)
                text += QStringLiteral("    ") + b + crlf;
            text += QStringLiteral("    合课教师：") + m.teas.join(QLatin1Char(',')) + crlf;
        }
    }
    return text;
}

// Every step stands alone: data that does not exist leaves its part empty and the redraw goes on.
void KBTS::ReWrite()
{
    // Runs first so that ban_ already points at the class's current index when the index is read.
    findClassAgain();
    const int ban = ban_.index();
    const TimetableSystem &s = Sys();
    for (const Row &row : rows_)
        for (QLabel *label : {row.lock, row.zou, row.km, row.tea, row.room, row.set, row.xz})
            label->clear();
    merged_->clear();
    merged_->hide();

    // base rounds njs_ down to the first week's slot of the same weekday and period. For example,
    // W = 2 and njs_ = 17 give base 16, tsIndex 8, weekday 1 and period 1.
    const int W = s.ZouCount > 0 ? s.ZouCount : 1;
    const int base = W * (njs_ / W);
    const int tsIndex = base / W;
    const int xq = tsIndex % 7, js = tsIndex / 7;
    QString slotText = s.XqNames.value(xq);
    if (js >= 0 && js < s.KeJsList.size())
        slotText += QLatin1Char(' ') + s.KeJsList[js].name;

    const bool validClass = ban >= 0 && ban < s.BanList.size();
    if (validClass)
        title_->setText(BanFullName(ban) + QLatin1Char(' ') + slotText);

    // The week rows are labelled and shown even when no class is set.
    ensureRows(W);
    for (int i = 0; i < W; ++i) {
        const Row &row = rows_[i];
        row.zou->setText(QStringLiteral("第%1周").arg(i + 1));
        for (QLabel *label : {row.lock, row.zou, row.km, row.tea, row.room, row.set, row.xz})
            label->show();
    }
    if (ban < 0)
        return;

    for (int i = 0; i < W; ++i) {
        const Row &row = rows_[i];
        const int slot = base + i;
        // The lesson kind comes from the system's slot list, so it shows even when the class
        // record has no such slot.
        if (slot >= 0 && slot < s.NjsKeXZ.size())
            row.xz->setText(s.KeXZNames.value(s.NjsKeXZ[slot]));
        if (!validClass || slot < 0 || slot >= s.BanList[ban].kb.size())
            continue;
        const Cell &cell = s.BanList[ban].kb[slot];
        row.km->setText(cell.km);
        row.tea->setText(cell.tea);
        row.room->setText(cell.room);
        row.lock->setText(cell.locked ? QStringLiteral("锁定") : QString());
        QString preset = GetPreset(ban, slot);
        // In a merged lesson the teacher text is not a link; the merged teachers are listed in
        // merged_ instead. Blocks build up across weeks, and with W = 2 the text is moved to 480 +
        // 375 + 375 + 20 = 1250 twips.
        if (cell.hb == 1) {
            preset += QStringLiteral(" 合班");
            setTeacherLink(i, false);
            merged_->setText(merged_->text() + mergedBlocks(i, tsIndex, BanFullName(ban)));
            merged_->move(merged_->x(), TwipsToPx(kRowTop + kRowHeight * (W - 1) + kRowHeight + kMergedBelowRows));
            merged_->show();
        } else {
            // The link is restored explicitly because an earlier redraw may have turned it off for
            // this row.
            setTeacherLink(i, true);
            if (!cell.tea.isEmpty())
                row.tea->setToolTip(kTeacherTip);
        }
        row.set->setText(preset);
    }
}

void KBTS::titleReleased(Qt::MouseButton button)
{
    const QString text = title_->text();
    const QList<Class> &classes = Sys().BanList;
    int found = -1;
    for (int i = 0; i < classes.size() && found < 0; ++i) {
        // The title begins with the class's full name, so the first class in list order whose full
        // name is a prefix of the title is taken.
        const QString full = classes[i].lj + classes[i].name;
        // Blank class records have no name to find.
        if (!full.isEmpty() && text.left(full.size()) == full)
            found = i;
    }
    if (found < 0)
        return;
    if (button == Qt::LeftButton)
        emit showClassView(classes[found].lj + classes[found].name);
    else
        // While no class is shown the title still names the last one; the pop-up shows that class.
        emit popUpClass(ban() >= 0 && ban() < classes.size() ? ban() : found);
}

void KBTS::teacherReleased(int i, Qt::MouseButton button)
{
    const QString text = rows_[i].tea->text();
    // Releases on a teacher label are ignored when the row is a merged lesson or has no teacher.
    if (!teaLink_[i] || text.isEmpty())
        return;
    if (button == Qt::LeftButton)
        emit showTeacherView(text);
    else
        emit popUpTeacher(FindTea(text));
}

bool KBTS::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (watched == title_) {
            titleReleased(button);
            // A release on a link is consumed here, so the label never sees it.
            return true;
        }
        for (int i = 0; i < rows_.size(); ++i) {
            if (watched == rows_[i].tea) {
                teacherReleased(i, button);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AttachPanelPopUps(KBTS &panel)
{
    // Each teacher click opens a new pop-up window, with class 0.
    QObject::connect(&panel, &KBTS::popUpTeacher, &panel, [&panel](int tea) { ShowKB::Open(&panel, tea, 0); });
    QObject::connect(&panel, &KBTS::popUpClass, &panel, [&panel](int ban) {
        // All class clicks reuse the one pop-up of the panel's window. setShown comes before
        // ReWrite so that the redraw shows the clicked class, with -1 for the teacher.
        ShowKB *shared = ShowKB::Shared(panel.window());
        shared->setShown(-1, ban);
        shared->show();
        shared->ReWrite();
        shared->raise();
    });
}

} // namespace velmora
