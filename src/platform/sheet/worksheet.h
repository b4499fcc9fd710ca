#pragma once

#include "platform/sheet/cellformat.h"
#include "platform/sheet/cellref.h"
#include "platform/sheet/cellvalue.h"
#include "platform/sheet/pagesetup.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace velmora {

class Worksheet;

// The height of a row without a height of its own, in points, and the size of the default font,
// as the written workbook declares them.
inline constexpr double kDefaultRowHeight = 15;
inline constexpr double kDefaultFontSize = 11;
// The tallest row the workbook formats hold: 32767 twentieths of a point. (Excel's own rows stop
// at 409 points; LibreOffice shows a taller row whole.)
inline constexpr double kMaxRowHeight = 32767 / 20.0;

// Which border lines of a range a border call sets: the four outer edges and the lines between
// the cells inside it. AllBorders is what the spreadsheet program's Range.Borders sets.
enum BorderEdge : unsigned {
    EdgeLeft = 1,
    EdgeRight = 2,
    EdgeTop = 4,
    EdgeBottom = 8,
    InsideVertical = 16,
    InsideHorizontal = 32,
    Outline = EdgeLeft | EdgeRight | EdgeTop | EdgeBottom,
    AllBorders = Outline | InsideVertical | InsideHorizontal
};

// A rectangle of one worksheet, to fill and format in one call each. Every setter changes only
// its own property of every cell in the rectangle and keeps the others, as the spreadsheet
// program does. An invalid rectangle changes nothing.
class SheetRange {
public:
    SheetRange(Worksheet &sheet, const CellRange &cells) : sheet_(sheet), cells_(cells) {}

    const CellRange &cells() const { return cells_; }
    bool isValid() const { return cells_.isValid(); }

    SheetRange &setValue(const CellValue &value);
    SheetRange &setFormat(const CellFormat &format);
    SheetRange &setFontName(const QString &name);
    SheetRange &setFontSize(double points);
    SheetRange &setBold(bool bold);
    SheetRange &setFontColor(SheetColor color);
    SheetRange &setHAlign(HAlign align);
    SheetRange &setVAlign(VAlign align);
    // -90 … 90 degrees, or CellFormat::VerticalText; other values are ignored.
    SheetRange &setRotation(int degrees);
    SheetRange &setWrap(bool wrap);
    // edges: BorderEdge flags relative to this rectangle.
    SheetRange &setBorder(unsigned edges, BorderStyle style, SheetColor color = AutoColor);
    SheetRange &setFill(SheetColor color);
    SheetRange &setNumberFormat(const QString &code);
    SheetRange &merge();
    SheetRange &setColumnWidth(double width);
    SheetRange &setRowHeight(double points);

private:
    template <typename Change> SheetRange &change(Change f);

    Worksheet &sheet_;
    CellRange cells_;
};

// One sheet of a workbook: cells addressed by 1-based row and column, each with a value and a
// format, plus merged ranges, column widths, row heights and the page setup. Only cells that hold
// a value or a non-default format are stored. Cells are written fastest from left to right, top to
// bottom; a reader that meets them in another order sorts them first (setCells).
class Worksheet {
public:
    explicit Worksheet(const QString &name) : name_(name) {}

    const QString &name() const { return name_; }

    // An empty value for a cell outside the sheet or never set.
    CellValue value(int row, int column) const;
    QString text(int row, int column) const { return value(row, column).text(); }
    // False, changing nothing, when the cell lies outside the sheet.
    bool setValue(int row, int column, const CellValue &value);
    bool setValue(QStringView cellName, const CellValue &value);

    // The values of a rectangle, rows first: block[0][0] is the top left cell. Empty when the
    // rectangle is invalid.
    QList<QList<CellValue>> block(const CellRange &cells) const;
    // Writes many cells at once, in any order: (row, column, value), a later one of the same cell
    // winning. Sorted first, so that cells given from right to left or bottom to top cost no more
    // than cells in order. False, changing nothing, when any of them lies outside the sheet.
    struct CellItem {
        int row;
        int column;
        CellValue value;
    };
    bool setCells(const std::vector<CellItem> &cells);

    // Writes rows of values with their top left corner at (row, column); false, changing
    // nothing, when any of them would fall outside the sheet. An empty text empties its cell.
    bool setBlock(int row, int column, const QList<QList<CellValue>> &values);
    bool setBlock(int row, int column, const QList<QStringList> &texts);

    // The smallest rectangle holding every stored cell (a value or a format); invalid when the
    // sheet holds none.
    CellRange usedRange() const;

    const CellFormat &format(int row, int column) const;
    SheetRange range(const CellRange &cells) { return SheetRange(*this, cells); }
    SheetRange range(QStringView a1) { return SheetRange(*this, CellRange::parse(a1)); }

    // Merged rectangles in the order they were made. A new merge replaces every earlier one it
    // overlaps; a single cell is never merged.
    const QList<CellRange> &merges() const { return merges_; }
    bool merge(const CellRange &cells);

    // Column width in the program's character units (0 … 255), row height in points (0 …
    // kMaxRowHeight); a negative value, as set or as returned, stands for the default.
    double columnWidth(int column) const;
    void setColumnWidth(int firstColumn, int lastColumn, double width);
    double rowHeight(int row) const;
    void setRowHeight(int row, double points);
    const std::map<int, double> &columnWidths() const { return columnWidths_; }
    const std::map<int, double> &rowHeights() const { return rowHeights_; }
    // The height a row takes on the printed page: its own height when it has one; otherwise the
    // default height, or more when a larger font stands in the row, since the spreadsheet program
    // grows such a row to fit it.
    double printedRowHeight(int row) const;

    // Manual page breaks: each row listed starts a new printed page (row 1 always does).
    const std::set<int> &rowBreaks() const { return rowBreaks_; }
    void addRowBreak(int row);

    PageSetup &pageSetup() { return pageSetup_; }
    const PageSetup &pageSetup() const { return pageSetup_; }

    // Calls f(row, column, value, format) for every stored cell, row by row, left to right.
    template <typename F> void forEachCell(F f) const
    {
        for (const auto &[row, cells] : rows_)
            for (const Entry &e : cells)
                f(row, e.column, e.value, styles_[e.style]);
    }

    // How many cells hold a value or a format.
    qsizetype cellCount() const { return cellCount_; }

private:
    friend class SheetRange;
    friend class Workbook;

    struct Entry {
        int column;
        CellValue value;
        std::uint32_t style;
    };

    const Entry *find(int row, int column) const;
    Entry &entry(int row, int column);
    void dropIfBlank(int row, int column);
    std::uint32_t intern(const CellFormat &format);

    QString name_;
    // Only rows that hold cells, each sorted by column: a cell far down costs no more than one at
    // the top.
    std::map<int, std::vector<Entry>> rows_;
    qsizetype cellCount_ = 0;
    QList<CellFormat> styles_{CellFormat()};
    QHash<CellFormat, std::uint32_t> styleIds_{{CellFormat(), 0}};
    QList<CellRange> merges_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    std::set<int> rowBreaks_;
    PageSetup pageSetup_;
};

} // namespace velmora
