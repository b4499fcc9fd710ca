#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class QWidget;

namespace velmora {

class KBGrid;

// What the context menu needs of the class or teacher grid it serves.
class KBGridMenuHost {
public:
    virtual ~KBGridMenuHost() = default;
    // Below 0 in a class view.
    virtual int tea() const = 0;
    virtual int ban() const = 0;
    // 0 all weeks merged (a cell is a week-0 slot standing for every week); any other value one
    // week (the week alone, or every week side by side).
    virtual int DispZou() const = 0;
    // 4 is the preset view.
    virtual int DispLR() const = 0;
    // The class whose lesson the cell of slot s shows, -1 for none.
    virtual int cellBan(int s) const = 0;
    // The padlock of the cell label of slot s.
    virtual bool lockMark(int s) const = 0;
    virtual void setLockMark(int s, bool locked) = 0;
    virtual void ReWrite() = 0;
};

// The context menu of a cell of the class / teacher grid: 选课, 清空, 预设, 锁定 and 有课, each
// acting on the cell the menu was prepared for.
class KBGridMenu : public QObject {
    Q_OBJECT
public:
    // dialogParent owns the pickers that 选课 shows.
    KBGridMenu(KBGridMenuHost &host, QWidget *dialogParent);
    ~KBGridMenu() override;

    QMenu *Menu_R() const { return menu_; }
    QAction *Menu_R_Select() const { return select_; }
    QAction *Menu_R_Clear() const { return clear_; }
    QAction *Menu_R_IsSet() const { return isSet_; }
    QAction *Menu_R_Lock() const { return lock_; }
    QAction *Menu_R_HaveClass() const { return haveClass_; }

    // The cell the commands act on.
    int MenuCell() const { return cell_; }
    // Makes cell the menu's cell and sets the items' enabled and checked states from its preset
    // and lock.
    void prepare(int cell);
    // prepare, then shows the menu at globalPos.
    void popup(int cell, const QPoint &globalPos);

public slots:
    void Menu_R_Select_Click();
    void Menu_R_Clear_Click();
    void Menu_R_IsSet_Click();
    void Menu_R_Lock_Click();
    void Menu_R_HaveClass_Click();

private:
    // One week of the cell in scope: its slot and the class it shows.
    struct Week {
        int slot;
        int ban;
    };
    // The weeks in scope that show a class, in week order.
    QList<Week> weeksWithClass() const;
    bool classView() const { return host_.tea() < 0; }
    bool mergedScope() const { return host_.DispZou() == 0; }
    // False, after the message, when a week in scope holds a merged lesson.
    bool passesMergedTest(const QList<Week> &weeks) const;
    // Asks, for every class of weeks whose first week passes `asks`, that follows the school's
    // presets, to give it its own; false (nothing changed) on the first No.
    template <typename Pred>
    bool askOwnPreset(const QList<Week> &weeks, Pred asks) const;

    KBGridMenuHost &host_;
    QWidget *dialogParent_;
    int cell_ = 0;
    QMenu *menu_ = nullptr;
    QAction *select_ = nullptr;
    QAction *clear_ = nullptr;
    QAction *isSet_ = nullptr;
    QAction *lock_ = nullptr;
    QAction *haveClass_ = nullptr;
};

// Gives the grid its context menu: a right-button release on a cell shows the menu for that cell at
// the pointer. The menu and its link to the grid belong to the grid.
KBGridMenu *AttachGridMenu(KBGrid &grid);

} // namespace velmora
