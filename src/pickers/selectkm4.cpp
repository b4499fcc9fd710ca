/*
 * Runs the teaching-assignment picker. load builds one tab per grade from LjList, parses Sstr into
 * choices_ with StrtoSZ and shows the first tab. Each AssignChoice keeps in listPos its row on the
 * tab shown, or -1 when it is not shown. TakeSelection copies the ticks of the shown rows back
 * into choices_ before a tab change and before 确定, which writes Sstr with SZtoStr. 全清 unticks the
 * shown rows only.
 */
#include "pickers/selectkm4.h"

#include "model/timetablesystem.h"
#include "platform/widgets/dialogframe.h"
#include "platform/widgets/twips.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

namespace velmora {

namespace {

int px(int twips) { return TwipsToPx(twips); }

constexpr int kWidth = 8400;
constexpr int kListHeight = 4200;
constexpr int kColumns = 3;

} // namespace

SelectKM4::SelectKM4(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选择科目"));
    setWindowFlags(FixedFrameFlags());

    tabs_ = new QTabBar(this);
    tabs_->setExpanding(false);
    tabs_->setGeometry(px(120), px(120), px(kWidth - 240), px(360));
    list_ = new QListWidget(this);
    list_->setGeometry(px(120), px(480), px(kWidth - 240), px(kListHeight));
    // Items flow down the first column, then the second and the third.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    // Three columns: the list's width less 8 px is split into thirds, each row 300 twips high, and
    // items flow down before wrapping into the next column.
    list_->setGridSize(QSize((px(kWidth - 240) - 8) / kColumns, px(300)));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    const int buttonTop = 480 + kListHeight + 180;
    clear_ = new QPushButton(QStringLiteral("全清"), this);
    clear_->setGeometry(px(120), px(buttonTop), px(975), px(375));
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    // 确定 sits one button width plus 120 twips to the left of 取消, both aligned 120 twips from the
    // right edge.
    ok_->setGeometry(px(kWidth - 120 - 2 * 975 - 120), px(buttonTop), px(975), px(375));
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setGeometry(px(kWidth - 120 - 975), px(buttonTop), px(975), px(375));

    connect(tabs_, &QTabBar::currentChanged, this, &SelectKM4::tabClicked);
    connect(clear_, &QPushButton::clicked, this, &SelectKM4::clearShown);
    connect(ok_, &QPushButton::clicked, this, &SelectKM4::confirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // buttonTop is 480 + 4200 + 180 = 4860 twips, so the window is 8400 by 5415 twips.
    setFixedSize(px(kWidth), px(buttonTop + 375 + 180));
}

void SelectKM4::load()
{
    // removeTab and addTab emit currentChanged; while loading_ is set, tabClicked ignores those
    // signals, so no ticks are read from an earlier list and no list is built for a passing tab.
    loading_ = true;
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (const Grade &g : Sys().LjList)
        tabs_->addTab(g.name);
    choices_ = StrtoSZ(Sstr);
    // Emptied so that no rows of an earlier run are left when the new choices are shown.
    list_->clear();
    loading_ = false;
    // The first addTab already made tab 0 current, so this call emits nothing and the explicit
    // ShowLjTab shows the tab; with no grades the index is -1.
    tabs_->setCurrentIndex(0);
    ShowLjTab(tabs_->currentIndex());
}

int SelectKM4::exec()
{
    load();
    return QDialog::exec();
}

void SelectKM4::tabClicked(int index)
{
    if (loading_)
        return;
    // The ticks must be saved while listPos still points at the rows of the tab being left.
    TakeSelection();
    ShowLjTab(index);
}

void SelectKM4::ShowLjTab(int g)
{
    list_->clear();
    int row = 0;
    for (AssignChoice &c : choices_) {
        // Reset for every choice, so choices of other grades are never read from this tab's rows.
        c.listPos = -1;
        if (!ChoiceInGrade(c, g))
            continue;
        auto *item = new QListWidgetItem(ChoiceText(c), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(c.ticked ? Qt::Checked : Qt::Unchecked);
        c.listPos = row++;
    }
}

void SelectKM4::TakeSelection()
{
    // The bounds check skips positions that the shown list does not have.
    for (AssignChoice &c : choices_)
        if (c.listPos >= 0 && c.listPos < list_->count())
            c.ticked = list_->item(c.listPos)->checkState() == Qt::Checked;
}

void SelectKM4::clearShown()
{
    // Ticks on other tabs stay in choices_; the cleared ones reach choices_ at the next
    // TakeSelection.
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setCheckState(Qt::Unchecked);
}

void SelectKM4::confirm()
{
    // Reads the shown tab first, otherwise its last changes would be lost from Sstr.
    TakeSelection();
    Sstr = SZtoStr(choices_);
    accept();
}

} // namespace velmora
