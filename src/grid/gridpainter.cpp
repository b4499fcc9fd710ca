#include "grid/gridpainter.h"

#include "grid/gridsheet.h"
#include "grid/jblabel.h"

#include <QPainter>
#include <QTextOption>

namespace velmora {

namespace {

constexpr int kCourseTextColour = 0xFF0000;

} // namespace

void GridPainter::paint(const GridSheet &sheet)
{
    background(sheet);
    lines(sheet);
    headers(sheet);
    cells(sheet);
    courseList(sheet);
}

void GridPainter::background(const GridSheet &sheet)
{
    painter_.fillRect(scale_.rect(0, 0, sheet.surfaceWidth, sheet.surfaceHeight), Qt::white);
}

void GridPainter::lines(const GridSheet &sheet)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    pen.setCosmetic(true);
    painter_.setPen(pen);
    auto draw = [&](int x1, int y1, int x2, int y2) { painter_.drawLine(scale_.point(x1, y1), scale_.point(x2, y2)); };
    for (const GridLine &line : sheet.rowLines)
        if (line.visible)
            draw(line.x1, line.y1, line.x2, line.y2);
    for (const GridLine &line : sheet.columnLines)
        if (line.visible)
            draw(line.x1, line.y1, line.x2, line.y2);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    for (const auto &d : gridlayout::kCornerDiagonals)
        draw(d[0], d[1], d[2], d[3]);
    painter_.restore();
}

void GridPainter::headers(const GridSheet &sheet)
{
    painter_.save();
    painter_.setPen(Qt::black);
    for (const gridlayout::CornerWord &t : gridlayout::kCornerWords)
        painter_.drawText(scale_.rect(t.left, t.top, t.width, t.height),
                          (t.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, QString::fromUtf8(t.caption));
    for (const GridText &t : sheet.weekdays)
        if (t.visible)
            painter_.drawText(scale_.rect(t.rect.x(), t.rect.y(), t.rect.width(), t.rect.height()),
                              Qt::AlignLeft | Qt::AlignTop, t.caption);
    for (const GridText &t : sheet.periods)
        if (t.visible)
            painter_.drawText(scale_.rect(t.rect.x(), t.rect.y(), t.rect.width(), t.rect.height()), Qt::AlignCenter,
                              t.caption);
    // The half-day labels are one character wide: their two characters stand one above the other.
    QTextOption vertical(Qt::AlignLeft | Qt::AlignTop);
    vertical.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    using namespace gridlayout;
    painter_.drawText(scale_.rect(kHalfDayLeft, kHalfDayTop, kHalfDayWidth, kHalfDayHeight), QStringLiteral("上  午"),
                      vertical);
    if (sheet.afternoon.visible) {
        const QRect &r = sheet.afternoon.rect;
        painter_.drawText(scale_.rect(r.x(), r.y(), r.width(), r.height()), sheet.afternoon.caption, vertical);
    }
    painter_.restore();
}

void GridPainter::cells(const GridSheet &sheet)
{
    JBLabelLook look;
    look.FillColor = kVbWhite;
    for (const CellLabel &label : sheet.cells) {
        if (!label.visible)
            continue;
        look.Caption = label.caption;
        look.BackColoR = label.back;
        look.ForeColor = label.fore;
        look.Lockkb = label.lock;
        PaintJBLabel(painter_, scale_.rect(label.left, label.top, gridlayout::kCellWidth, gridlayout::kCellHeight),
                     look);
    }
}

void GridPainter::courseList(const GridSheet &sheet)
{
    if (!sheet.courseListVisible)
        return;
    const QRect &panel = sheet.courseList;
    painter_.fillRect(scale_.rect(panel.x(), panel.y(), panel.width(), panel.height()), Qt::white);
    JBLabelLook look;
    look.FillColor = kVbWhite;
    look.ForeColor = kCourseTextColour;
    for (const CourseRow &row : sheet.courses) {
        if (!row.visible)
            continue;
        const QRect c = row.courseRect().translated(panel.topLeft());
        look.Caption = row.caption;
        look.BackColoR = row.back;
        PaintJBLabel(painter_, scale_.rect(c.x(), c.y(), c.width(), c.height()), look);
        const QRect l = row.leftRect().translated(panel.topLeft());
        painter_.setPen(VbColor(row.leftFore));
        painter_.drawText(scale_.rect(l.x(), l.y(), l.width(), l.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          row.left);
    }
}

} // namespace velmora
