#pragma once

#include <QString>
#include <QWidget>

namespace velmora {

class KBGrid;
class KBGridMenu;
class KBTS;
class Resizer;

// What the class and teacher views share: the grid above the slot-detail panel in a stacked
// splitter. A click on a cell shows that slot in the panel; a move over a cell is passed on as
// KBmove for the main window's swap hint.
class KbView : public QWidget {
    Q_OBJECT
public:
    // The tree key of what to show: "Sba" and a class's full name, or "Ste" and a teacher's name.
    QString czStr;

    // Shows what czStr names.
    virtual void ReWrite() = 0;

    KBGrid *grid() const { return grid_; }
    KBTS *panel() const { return panel_; }
    KBGridMenu *gridMenu() const { return gridMenu_; }
    Resizer *splitter() const { return splitter_; }

signals:
    void KBmove(int ban, int njs);

protected:
    // gridHeight and panelHeight: the design heights of the two panes, in twips.
    KbView(int width, int height, int gridHeight, int panelHeight, QWidget *parent);
    // The name that czStr carries after its three-letter prefix.
    QString keyName() const { return czStr.mid(3); }
    void resizeEvent(QResizeEvent *event) override;

private:
    Resizer *splitter_ = nullptr;
    KBGrid *grid_ = nullptr;
    KBTS *panel_ = nullptr;
    KBGridMenu *gridMenu_ = nullptr;
};

} // namespace velmora
