#pragma once

#include "pickers/tsgridform.h"

namespace velmora {

// The teacher's special-requirement grid: each slot allowed, forbidden ("×") or naming a mutually
// exclusive teacher ("?"). A click on a cell or a header selects it and opens the menu 允许, 禁止,
// 互斥教师; the pointer over a cell colours it and tells its state in the footer.
class SelectTsTea : public TsGridForm {
    Q_OBJECT
public:
    explicit SelectTsTea(QWidget *parent = nullptr);

    // The owner's name for the caption; "" for an unnamed owner.
    QString SM;

    QAction *Menu_R_Tea() const { return tea_; }
    // The pointer over a point of the grid, given in twips.
    void moveAt(const QPoint &twips);

public slots:
    void Menu_R_Tea_Click();

protected:
    QString caption() const override;
    QString mark() const override { return QStringLiteral("×"); }
    void released(const TsHit &hit, Qt::MouseButton button) override;
    void commandDone() override;
    void loaded() override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QAction *tea_ = nullptr;
};

} // namespace velmora
