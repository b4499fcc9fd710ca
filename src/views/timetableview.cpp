/*
 * Base for the timetable views. It sizes the view from twips, lays a stacked Resizer over it,
 * places the grid pane and the pane below it, and passes slot clicks, class renames and resets on
 * to the detail panel when there is one. showsAnotherKey and renameKey together track the key last
 * drawn, so a rename is not taken for a new key.
 */
#include "views/timetableview.h"

#include "grid/resizer.h"
#include "platform/widgets/twips.h"
#include "views/kbts.h"

#include <algorithm>

namespace velmora {

TimetableView::TimetableView(int width, int height, QWidget *parent) : QWidget(parent)
{
    resize(TwipsToPx(width), TwipsToPx(height));
    splitter_ = new Resizer(this);
    splitter_->setObjectName(QStringLiteral("Resizer1"));
    splitter_->readProperties({{QStringLiteral("Orientation"), Resizer::kStacked}, {QStringLiteral("BorderStyle"), 0}});
}

void TimetableView::stackPanes(QWidget *top, QWidget *bottom, int width, int topHeight, int bottomHeight)
{
    top->setGeometry(0, 0, TwipsToPx(width), TwipsToPx(topHeight));
    // The bottom pane starts below the top pane plus the splitter's default separator.
    bottom->setGeometry(0, TwipsToPx(topHeight + Resizer::kDefaultSeparator), TwipsToPx(width),
                        TwipsToPx(bottomHeight));
    splitter_->setGeometry(rect());
}

// A hidden view gets its resize event only when shown, so the splitter is sized here directly: the
// splitter keeps a pane within its own height.
void TimetableView::setGridPane(int twips)
{
    // A view 300 px tall asked for a 200 px pane grows to 400 px, so the splitter can hold the
    // pane.
    const int tall = std::max(height(), 2 * TwipsToPx(twips));
    resize(width(), tall);
    splitter_->setGeometry(0, 0, width(), tall);
    splitter_->setControl1Size(twips);
}

void TimetableView::showInPanel(int ban, int njs)
{
    if (KBTS *p = panel()) {
        p->setBan(ban);
        p->setNjs(njs);
        p->ReWrite();
    }
}

void TimetableView::renameKey(const QString &key)
{
    // The shown key follows the rename only when the old key was the one last drawn.
    if (shown_ && shownKey_ == czStr)
        shownKey_ = key;
    czStr = key;
}

void TimetableView::renameClass(const QString &oldFullName, const QString &newFullName)
{
    if (KBTS *p = panel())
        p->renameClass(oldFullName, newFullName);
}

void TimetableView::forget()
{
    shown_ = false;
    if (KBTS *p = panel())
        p->forget();
}

bool TimetableView::showsAnotherKey()
{
    // Returns true on the first call and after forget(), since shown_ is false then.
    const bool another = !shown_ || shownKey_ != czStr;
    shown_ = true;
    shownKey_ = czStr;
    return another;
}

void TimetableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    splitter_->setGeometry(rect());
}

} // namespace velmora
