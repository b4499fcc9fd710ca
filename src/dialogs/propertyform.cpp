/*
 * Builds the buttons shared by the property dialogs and wires them to the subclass's load, save
 * and command hooks. Each writing command first checks refusedAfterReplace, then acts, then has
 * the tree host follow the model. During load, setLoaded ties the boxes to one entity by index and
 * name, so shownIndex and the saves can find it again after the list has shifted.
 */
#include "dialogs/propertyform.h"

#include "dialogs/formlayout.h"
#include "platform/services.h"
#include "platform/widgets/dialogframe.h"

#include <QPushButton>

namespace velmora {

namespace {

constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;

} // namespace

PropertyForm::PropertyForm(const QString &caption, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setWindowFlags(FixedFrameFlags());
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    new_ = new QPushButton(QStringLiteral("新建"), this);
    delete_ = new QPushButton(QStringLiteral("删除"), this);
    rename_ = new QPushButton(QStringLiteral("改名"), this);
    up_ = new QPushButton(QStringLiteral("↑"), this);
    down_ = new QPushButton(QStringLiteral("↓"), this);

    connect(ok_, &QPushButton::clicked, this, [this] {
        // The replaced check runs before save so edits never reach another timetable. The dialog
        // is accepted only after a successful save, so a box that needs mending keeps it open.
        if (!refusedAfterReplace() && save()) {
            treeHost().followModel();
            accept();
        }
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // What these change shows at once in the timetable beside the tree.
    connect(new_, &QPushButton::clicked, this, [this] {
        if (!refusedAfterReplace()) {
            newClicked();
            treeHost().followModel();
        }
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (!refusedAfterReplace()) {
            deleteClicked();
            treeHost().followModel();
        }
    });
    connect(rename_, &QPushButton::clicked, this, [this] {
        if (!refusedAfterReplace()) {
            renameClicked();
            treeHost().followModel();
        }
    });
    // The arrows run their own replaced check inside step.
    connect(up_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { step(1); });
}

int PropertyForm::exec()
{
    load();
    return QDialog::exec();
}

int PropertyForm::shownIndex() const
{
    if (loadedIndex_ < 0)
        return -1;
    // The stored index is trusted only while it still names the loaded entity. Otherwise the name
    // is looked up, for example when an earlier entity was deleted and the loaded one moved from 3
    // to 2. The lookup can still give -1.
    if (loadedIndex_ < count() && nameAt(loadedIndex_) == loadedName_)
        return loadedIndex_;
    return loadedName_.isEmpty() ? -1 : find(loadedName_);
}

void PropertyForm::setLoaded(int i, const QString &name)
{
    loadedIndex_ = i;
    // A negative index clears the name, so shownIndex cannot match a blank entry by name.
    loadedName_ = i >= 0 ? name : QString();
    loadedSystem_.mark();
}

void PropertyForm::step(int delta)
{
    if (refusedAfterReplace())
        return;
    int &i = index();
    // With 5 entities at index 4, ↓ gives 5, which is outside. Nothing happens then, or, with
    // arrowsSaveAtEnds_, entity 4 is saved and loaded again.
    const bool inside = i + delta >= 0 && i + delta < count();
    if (!inside && !arrowsSaveAtEnds_)
        return;
    // A failed save leaves the index alone, so the box to mend stays in view.
    if (!save())
        return;
    treeHost().followModel();
    if (inside)
        i += delta;
    load();
}

int PropertyForm::placeButtons(int top, int width)
{
    PlaceTwips(new_, 120, top, kButtonWidth, kButtonHeight);
    PlaceTwips(delete_, 1200, top, kButtonWidth, kButtonHeight);
    PlaceTwips(rename_, 2280, top, kButtonWidth, kButtonHeight);
    TwipsSeparator(this, 120, top + 510, width - 240);
    // The separator lies 510 twips under the button row and 确定 and 取消 lie 660 under it. A top of
    // 3000 returns 3000 + 660 + 375 + 180 = 4215.
    const int bottom = top + 660;
    // 取消 ends 120 twips from the right edge, and 确定 stands one button width plus a 120-twip gap to
    // its left.
    PlaceTwips(ok_, width - 120 - 2 * kButtonWidth - 120, bottom, kButtonWidth, kButtonHeight);
    PlaceTwips(cancel_, width - 120 - kButtonWidth, bottom, kButtonWidth, kButtonHeight);
    return bottom + kButtonHeight + 180;
}

} // namespace velmora
