#pragma once

#include "grid/gridframe.h"
#include "grid/gridinteraction.h"
#include "grid/gridstate.h"

#include <functional>

namespace velmora {

class GridSurface;
class JBLabel;

// The interactive timetable of one class or one teacher: display-mode buttons and the title above
// the table, the print and week buttons below it, scroll bars, and the course list of a class
// view. Hosts set tea (below 0 for a class view) and ban and call ReWrite.
class KBGrid : public GridFrame {
    Q_OBJECT
public:
    explicit KBGrid(QWidget *parent = nullptr);
    ~KBGrid() override;

    int tea() const { return state_.view.tea; }
    void setTea(int tea) { state_.view.tea = tea; }
    int ban() const { return state_.view.ban; }
    void setBan(int ban) { state_.view.ban = ban; }
    int DispZou() const { return state_.view.DispZou; }
    int DispLR() const { return state_.view.DispLR; }

    void ReSetAllKbThis();
    void ReWrite();

    // For the context menu of a cell: the cell it acts on, the class of a cell, the padlocks.
    int MenuCell() const { return state_.MenuCell; }
    int cellBan(int s) const { return state_.cellBan(s); }
    bool lockMark(int s) const;
    void setLockMark(int s, bool locked);

    // The display-mode buttons 0 to 4 and "设置" (5), the week buttons ("展开", "全部", weeks).
    void clickModeButton(int i);
    void clickWeekButton(int i);

    // What "设置" and a right-click on the course list open: the property dialog of the class
    // (isClass) or teacher, shown modal; the grid redraws once it returns.
    using SettingsHandler = std::function<void(bool isClass, int index)>;
    // What "打印" does: print the timetable of a class (xz 0) or a teacher (xz 1), with its courses.
    using PrintHandler = std::function<void(int xz, int index)>;
    // Each button is enabled exactly while its handler is set; until then it does nothing.
    void setSettingsHandler(SettingsHandler handler);
    void setPrintHandler(PrintHandler handler);

    GridState &state() { return state_; }
    const GridState &state() const { return state_; }
    GridInteraction &interaction() { return interaction_; }
    GridSurface *surface() const { return surface_; }

    // Brings the widgets in step with the state after it changed outside a mouse event.
    void sync();

signals:
    void KBClick(int ban, int njs, bool Isban, int DispZou);
    void KBmove(int ban, int njs);
    // The context menu of cell `cell` (MenuCell), at the mouse pointer.
    void contextMenuRequested(int cell);
    // The title was clicked: a new pop-up timetable of this class or teacher.
    void titleClicked(int tea, int ban);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncFloating(JBLabel *label, const FloatingLabel &state);

    GridState state_;
    GridInteraction interaction_;
    GridSurface *surface_ = nullptr;
    JBLabel *labMove_ = nullptr;
    JBLabel *commandL_ = nullptr;
    PrintHandler print_;
};

} // namespace velmora
