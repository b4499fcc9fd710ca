#pragma once

#include "views/ljgridinteraction.h"
#include "views/ljgridstate.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace velmora {

// The timetables of all classes of one grade, or of the whole school, side by side: one column per
// (weekday, class), scrolled a column at a time, with the display-mode buttons, "设置", the title
// and, in the bar below, "打印", the week buttons and the scroll bar. Hosts set lj and StartL and
// call ReWrite.
class LjKBGrid : public QWidget {
    Q_OBJECT
public:
    explicit LjKBGrid(QWidget *parent = nullptr);
    ~LjKBGrid() override;

    int lj() const { return state_.lj; }
    void setLj(int lj) { state_.lj = lj; }
    int StartL() const { return state_.StartL; }
    void setStartL(int position) { state_.StartL = position; }
    int DispZou() const { return state_.DispZou; }
    int DispLR() const { return state_.DispLR; }

    void ReWrite();
    void FillCells();
    // The display-mode buttons 0 to 4 and "设置" (5), the week buttons (0 "全部", k week k).
    void clickModeButton(int i);
    void clickWeekButton(int k);

    // What "设置" opens: the system settings (whole school) or the grade's properties (the grade
    // index), without blocking. The button is enabled while the handler for what is shown is set.
    using SettingsHandler = std::function<void(int lj)>;
    void setSettingsHandlers(SettingsHandler school, SettingsHandler grade);
    // What "打印" does: one print target (kind 2, the grade or 9999 for the whole school, cells
    // showing courses). Enabled exactly while set.
    using PrintHandler = std::function<void(int xz, int BJ, int kblr)>;
    void setPrintHandler(PrintHandler handler);

    LjGridState &state() { return state_; }
    const LjGridState &state() const { return state_; }
    LjGridInteraction &interaction() { return interaction_; }
    QWidget *surface() const { return surface_; }
    QScrollBar *hScroll() const { return hScroll_; }
    QLabel *titleLabel() const { return title_; }
    QPushButton *modeButton(int i) const { return modeButtons_.value(i); }
    QPushButton *weekButton(int k) const { return weekButtons_.value(k); }
    QPushButton *printButton() const { return printButton_; }
    QLabel *ghost() const { return labMove_; }

    // Brings the widgets in step with the state after it changed.
    void sync();

signals:
    void KBClick(int ban, int njs, bool Isban, int DispZou);
    void KBmove(int ban, int njs);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();
    void updateSettingsButton();

    LjGridState state_;
    LjGridInteraction interaction_;
    QWidget *surface_ = nullptr;
    QLabel *title_ = nullptr;
    QList<QPushButton *> modeButtons_;
    QWidget *bottomBar_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QList<QPushButton *> weekButtons_;
    QScrollBar *hScroll_ = nullptr;
    QLabel *labMove_ = nullptr;
    SettingsHandler school_, grade_;
    PrintHandler print_;
    bool syncing_ = false;
};

} // namespace velmora
