#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QScrollBar;

namespace velmora {

struct SystemSettings;

// The page "预设课表" of the settings dialog: the school preset as a week grid of buttons, rows from
// the dialog's own period list, edited with the mouse. It works on the dialog's settings (the
// period list and the preset copy); nothing reaches the timetable system before the dialog saves.
class PresetGrid : public QWidget {
    Q_OBJECT
public:
    PresetGrid(SystemSettings &settings, QWidget *parent = nullptr);

    // Lays the grid out afresh from the period list and the preset copy.
    void BuildPresetGrid();

    // Controls, by their index: weekday headers 0 to 6, row headers and cells as far as the grid
    // has ever needed them.
    QWidget *Picture2() const { return canvas_; }
    QScrollBar *VScroll1() const { return scroll_; }
    QPushButton *CommandXQ(int xq) const { return dayHeaders_.value(xq); }
    QPushButton *CommandJS(int row) const { return rowHeaders_.value(row); }
    QPushButton *ComKb(int c) const { return cells_.value(c); }
    int cellCount() const { return cells_.size(); }

    // The mouse: a button released over cell c (Qt::LeftButton steps through the subjects, any
    // other button toggles between "" and "自动"); clicks on the headers.
    void ComKb_MouseUp(int c, Qt::MouseButton button);
    void CommandJS_Click(int row);
    void CommandXQ_Click(int xq);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *cell(int c);
    QPushButton *rowHeader(int row);
    void showCellText(int c);

    SystemSettings &settings_;
    QWidget *canvas_ = nullptr;
    QScrollBar *scroll_ = nullptr;
    QList<QPushButton *> dayHeaders_;
    QList<QPushButton *> rowHeaders_;
    QList<QPushButton *> cells_;
};

} // namespace velmora
