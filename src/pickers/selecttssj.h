#pragma once

#include "pickers/tsgridform.h"

namespace velmora {

// The special-requirement grid of a subject, a group, a room or a class subject: each slot allowed
// or forbidden. A left click toggles a cell, a period's row (by its header) or a weekday's column;
// the right button opens the menu 允许, 禁止 (so does the middle button, except on a period header,
// which it toggles).
class selectTsSJ : public TsGridForm {
    Q_OBJECT
public:
    explicit selectTsSJ(QWidget *parent = nullptr);

    // The mark of a forbidden slot; "" shows "×". Cleared whenever the grid closes.
    QString goORca;

protected:
    QString caption() const override { return QStringLiteral("不能上课的特殊安排"); }
    QString mark() const override;
    void released(const TsHit &hit, Qt::MouseButton button) override;
    void loaded() override;
    void done(int r) override;

private:
    QString mark_;
};

} // namespace velmora
