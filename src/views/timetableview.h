#pragma once

#include <QString>
#include <QWidget>

namespace velmora {

class KBTS;
class Resizer;

// What the main window uses of every timetable view: the key of what it shows, the redraw, the
// splitter that stacks its grid above what goes with it, and the hover event of its grid.
class TimetableView : public QWidget {
    Q_OBJECT
public:
    // The tree key of what to show ("Sba" and a class's full name, "Ste" and a teacher's name,
    // "Mlj" and a grade's name or "" for the whole school, "Sjs" and a room, "Sgp" and a subject or
    // group).
    QString czStr;

    // Shows what czStr names.
    virtual void ReWrite() = 0;

    Resizer *splitter() const { return splitter_; }
    // Gives the grid pane that height (twips), also where the view's design is shorter: the view
    // takes a height that holds it until its host sizes it.
    void setGridPane(int twips);
    // The slot-detail panel below the grid; nullptr for a view without one.
    virtual KBTS *panel() const { return nullptr; }

    // The record that czStr names was renamed: the view goes on showing it under the new key.
    void renameKey(const QString &key);
    // A class was renamed: the slot details that show one of its slots go on showing it.
    virtual void renameClass(const QString &oldFullName, const QString &newFullName);
    // Forgets what it showed (another system came): the slot details are emptied and the next
    // key counts as another one.
    virtual void forget();

signals:
    // The mouse moves over a cell without dragging: its class and slot, for the swap hint.
    void KBmove(int ban, int njs);

protected:
    // The design size in twips; the splitter fills the view.
    TimetableView(int width, int height, QWidget *parent);
    // The name that czStr carries after its three-letter prefix.
    QString keyName() const { return czStr.mid(3); }
    // For ReWrite: true when czStr names something other than the last redraw showed, whose slot
    // details then belong to another timetable. Records czStr as shown.
    bool showsAnotherKey();
    // Puts the two panes into the splitter as designed (twips): top above bottom, the splitter's
    // separator between them, and lets the splitter fill the view.
    void stackPanes(QWidget *top, QWidget *bottom, int width, int topHeight, int bottomHeight);
    // A click on a cell of the grid: the panel shows that slot of that class.
    void showInPanel(int ban, int njs);
    void resizeEvent(QResizeEvent *event) override;

private:
    Resizer *splitter_ = nullptr;
    QString shownKey_;
    bool shown_ = false;
};

} // namespace velmora
