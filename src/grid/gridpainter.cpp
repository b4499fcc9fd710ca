/*
 * Draws a grid sheet onto a QPainter, turning each twip place and size into device units through
 * the TwipScale given at construction. paint runs the steps in a fixed order, each one drawing
 * over what came before: a white background over the whole surface, the row and column lines with
 * the corner diagonals, the header texts, the cell labels, then the course list. Elements not
 * marked visible are skipped. lineList, smoothLine and headers save and restore the painter around
 * the pen and hints they change.
 */
#include "grid/gridpainter.h"

#include "grid/gridsheet.h"
#include "grid/jblabel.h"

#include <QPainter>
#include <QTextOption>

namespace velmora {

namespace {

// Course names in the list are drawn in this colour, whatever the row's background.
constexpr int kCourseTextColour = 0xFF0000;

} // namespace

void GridPainter::paint(const GridSheet &sheet)
{
    // The background must come first, since it fills the whole surface and would cover anything
    // drawn before it.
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
    lineList(sheet.rowLines);
    lineList(sheet.columnLines);
    // The diagonals come from a constant table rather than the sheet, so they are drawn on every
    // surface; they go through smoothLine because a slanted line looks stepped without
    // antialiasing.
    for (const auto &d : gridlayout::kCornerDiagonals)
        smoothLine({d[0], d[1], d[2], d[3], true});
}

void GridPainter::lineList(const QList<GridLine> &lines)
{
    painter_.save();
    // Antialiasing off keeps the straight lines sharp; a cosmetic pen measures its width in device
    // pixels, so a width of 2 stays 2 pixels at any scale.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    for (const GridLine &line : lines) {
        if (!line.visible)
            continue;
        // The width is set per line because a border may be 2 pixels wide while inner lines are 1.
        pen.setWidthF(line.width);
        painter_.setPen(pen);
        painter_.drawLine(scale_.point(line.x1, line.y1), scale_.point(line.x2, line.y2));
    }
    painter_.restore();
}

void GridPainter::smoothLine(const GridLine &line)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::black);
    pen.setWidthF(line.width);
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.drawLine(scale_.point(line.x1, line.y1), scale_.point(line.x2, line.y2));
    painter_.restore();
}

void GridPainter::text(const GridText &t, int flags)
{
    if (t.visible)
        painter_.drawText(scale_.rect(t.rect.x(), t.rect.y(), t.rect.width(), t.rect.height()), flags, t.caption);
}

void GridPainter::headers(const GridSheet &sheet)
{
    painter_.save();
    painter_.setPen(Qt::black);
    for (const gridlayout::CornerWord &t : gridlayout::kCornerWords)
        painter_.drawText(scale_.rect(t.left, t.top, t.width, t.height),
                          (t.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, QString::fromUtf8(t.caption));
    for (const GridText &t : sheet.weekdays)
        text(t, Qt::AlignLeft | Qt::AlignTop);
    for (const GridText &t : sheet.periods)
        text(t, Qt::AlignCenter);
    using namespace gridlayout;
    // The morning label is built here at its fixed place; only the afternoon label comes from the
    // sheet, as LayOutTable places it.
    verticalText({QRect(kHalfDayLeft, kHalfDayTop, kHalfDayWidth, kHalfDayHeight), QStringLiteral("上  午"), true});
    verticalText(sheet.afternoon);
    painter_.restore();
}

// The half-day labels are one character wide: their two characters stand one above the other.
void GridPainter::verticalText(const GridText &t)
{
    if (!t.visible)
        return;
    QTextOption vertical(Qt::AlignLeft | Qt::AlignTop);
    // Wrapping anywhere lets a rectangle one character wide (255 twips) break the caption after
    // each character, so the characters stack.
    vertical.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter_.drawText(scale_.rect(t.rect.x(), t.rect.y(), t.rect.width(), t.rect.height()), t.caption, vertical);
}

void GridPainter::cells(const GridSheet &sheet)
{
    // One look serves every label: the fields that vary are set anew for each label, so nothing
    // carries over from the previous cell.
    JBLabelLook look;
    look.FillColor = kVbWhite;
    for (const CellLabel &label : sheet.cells) {
        if (!label.visible)
            continue;
        look.Caption = label.caption;
        look.BackColoR = label.back;
        look.ForeColor = label.fore;
        look.Lockkb = label.lock;
        // Every cell is drawn at the fixed label size, whatever row height and column width the
        // layout used.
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
        // Row rectangles are relative to the panel and are shifted by its top-left corner into
        // surface twips: a row at top 300 in a panel at y 1200 is drawn at y 1500.
        const QRect c = row.courseRect().translated(panel.topLeft());
        look.Caption = row.caption;
        look.BackColoR = row.back;
        PaintJBLabel(painter_, scale_.rect(c.x(), c.y(), c.width(), c.height()), look);
        const QRect l = row.leftRect().translated(panel.topLeft());
        // The remaining-lesson text takes the row's own colour, set by ShowKmLeft, unlike the
        // fixed course colour.
        painter_.setPen(VbColor(row.leftFore));
        painter_.drawText(scale_.rect(l.x(), l.y(), l.width(), l.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          row.left);
    }
}

} // namespace velmora
