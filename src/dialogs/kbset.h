#pragma once

#include "dialogs/kbsetlayout.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace velmora {

// The preset week-grid control: one week of preset texts ("" no lesson, "自动" free for the
// scheduler, any other text a fixed lesson) as seven weekday columns and a row per period, edited
// with the mouse, going in and coming out as one string. Its user sets iString, calls Show, and
// reads the result with GetiString.
class KbSet : public QWidget {
    Q_OBJECT
public:
    explicit KbSet(QWidget *parent = nullptr);

    // The cell texts joined by "|", cell d = 7 x period + weekday.
    QString iString;
    // Kept for the control's users; the control does not read it.
    qint16 ban = 0;

    // Builds the grid from iString, the period plan and the weekday names.
    void Show();
    // Collects the cell texts into iString and returns it.
    QString GetiString();

    int periods() const { return periods_; }
    QString cellText(int d) const { return cells_.value(d); }
    // The text colour of a cell: grey for "自动", blue for anything else.
    static QColor ColorCell(const QString &text);

    // The mouse: a click on an element (the cell click opens the subject picker).
    void clickAt(const KbSetHit &hit);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    KbSetHit hitAt(QPointF position) const;

    int periods_ = 0;
    QStringList cells_;
    QStringList periodNames_;
    QStringList dayNames_;
    KbSetHit pressed_;
};

} // namespace velmora
