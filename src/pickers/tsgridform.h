#pragma once

#include "pickers/tsgrid.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace velmora {

// What the special-requirement slot grids share: the grid of the day's periods by the seven
// weekdays drawn on the window, built from TsString and the period plan; the cells a click
// selects; the context menu's 允许 and 禁止; 确定, which writes the edited list back into TsString
// in its canonical form, and 取消, which leaves TsString as the caller set it.
//
// Callers set the public variables, may call load() and change the caption, and then exec(); exec()
// builds the grid itself unless load() already did for this opening.
class TsGridForm : public QDialog {
    Q_OBJECT
public:
    // In: the list to edit. Out after 确定: the edited list, "" when every slot is allowed.
    QString TsString;

    void load();
    int exec() override;

    // The entries (tsIndex order) and the cells the menu acts on.
    const QStringList &TsCells() const { return cells_; }
    const QList<int> &TsSel() const { return sel_; }
    const TsGridLayout &gridLayout() const { return layout_; }
    // What cell k shows.
    QString cellText(int k) const;
    // The cell painted as under the pointer (-1 none) and its colour (0xBBGGRR).
    int hoverCell() const { return hoverCell_; }

    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }
    QLabel *footerLabel() const { return footer_; }
    QMenu *Menu_R() const { return menu_; }
    QAction *Menu_R_Yes() const { return yes_; }
    QAction *Menu_R_No() const { return no_; }

    // A mouse button released over a point of the grid, given in twips of the client area.
    void releaseAt(const QPoint &twips, Qt::MouseButton button);

public slots:
    void Menu_R_Yes_Click();
    void Menu_R_No_Click();

protected:
    TsGridForm(TsDesign design, QWidget *parent);

    virtual QString caption() const = 0;
    virtual QString mark() const = 0;
    // What a release over a header or a cell does; TsSel is already set.
    virtual void released(const TsHit &hit, Qt::MouseButton button) = 0;
    // After a command changed the selected cells.
    virtual void commandDone() {}
    virtual void loaded() {}

    void setSelection(const TsHit &hit);
    void setSelected(const QString &value);
    void toggleSelected();
    void popUpMenu();
    void showHover(int cell);
    void done(int r) override;

    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    QStringList cells_;
    QList<int> sel_;

private:
    void confirm();

    TsDesign design_;
    TsGridLayout layout_;
    bool loaded_ = false;
    int periods_ = 0;
    QStringList periodNames_;
    int hoverCell_ = -1;
    quint32 hoverColour_ = 0;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QLabel *footer_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *yes_ = nullptr;
    QAction *no_ = nullptr;
    QPoint menuPos_;
};

} // namespace velmora
