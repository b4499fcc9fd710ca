/*
 * Keeps a worksheet's cells sparsely: a map from row to a vector of entries sorted by column, each
 * entry holding a value and an index into a list of interned formats, where index 0 is the default
 * format. Writes go through entry(), which appends when cells arrive left to right and otherwise
 * inserts at the sorted place. dropIfBlank removes an entry again once it holds neither a value
 * nor a format, so cellCount_ matches the stored entries and no row vector stays empty. Every
 * SheetRange format setter passes through change(), which edits a copy of each cell's format,
 * interns the result and caches the old-to-new style mapping.
 */
#include "platform/sheet/worksheet.h"

#include <algorithm>
#include <unordered_map>

namespace velmora {

namespace {

bool InSheet(int row, int column)
{
    // Rows and columns are 1-based, so 0 and negative numbers fall outside.
    return row >= 1 && row <= MaxSheetRows && column >= 1 && column <= MaxSheetColumns;
}

} // namespace

// ---- Worksheet ----

const Worksheet::Entry *Worksheet::find(int row, int column) const
{
    // A missing row means no stored cell; within a row the vector is sorted by column, so a binary
    // search finds the cell.
    const auto found = rows_.find(row);
    if (found == rows_.end())
        return nullptr;
    const auto &cells = found->second;
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const Entry &e, int c) { return e.column < c; });
    return it != cells.end() && it->column == column ? &*it : nullptr;
}

// Creates a blank entry (empty value, style 0) when the cell is missing. The caller must then set
// a value or style, or call dropIfBlank. The returned reference points into the row's vector and
// is invalidated by a later insert into that row. Example: with columns 2 and 5 stored, column 7
// is appended, while column 3 is inserted before 5.
Worksheet::Entry &Worksheet::entry(int row, int column)
{
    // Rows are mostly written top to bottom: the last row needs no search.
    auto &cells = !rows_.empty() && rows_.rbegin()->first == row ? rows_.rbegin()->second : rows_[row];
    // Cells are mostly written left to right: appending needs no search.
    if (cells.empty() || cells.back().column < column) {
        cells.push_back(Entry{column, CellValue(), 0});
        ++cellCount_;
        return cells.back();
    }
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const Entry &e, int c) { return e.column < c; });
    if (it == cells.end() || it->column != column) {
        it = cells.insert(it, Entry{column, CellValue(), 0});
        ++cellCount_;
    }
    return *it;
}

// Removes the entry only when both its value is empty and its style is the default. It also erases
// a row left without cells, which usedRange relies on when it reads front() and back().
void Worksheet::dropIfBlank(int row, int column)
{
    const auto found = rows_.find(row);
    if (found == rows_.end())
        return;
    auto &cells = found->second;
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const Entry &e, int c) { return e.column < c; });
    if (it != cells.end() && it->column == column && it->value.isEmpty() && it->style == 0) {
        cells.erase(it);
        --cellCount_;
    }
    if (cells.empty())
        rows_.erase(found);
}

// Equal formats share one id, the id being the format's place in styles_. styles_ only grows, so
// an id handed out stays valid.
std::uint32_t Worksheet::intern(const CellFormat &format)
{
    auto it = styleIds_.constFind(format);
    if (it != styleIds_.constEnd())
        return *it;
    auto id = std::uint32_t(styles_.size());
    styles_.append(format);
    styleIds_.insert(format, id);
    return id;
}

CellValue Worksheet::value(int row, int column) const
{
    const Entry *e = find(row, column);
    return e ? e->value : CellValue();
}

// Outside the sheet nothing is written and false is returned.
bool Worksheet::setValue(int row, int column, const CellValue &value)
{
    if (!InSheet(row, column))
        return false;
    // Clearing a cell that is not stored needs no work; calling entry() here would create an entry
    // only to drop it.
    if (value.isEmpty() && !find(row, column))
        return true;
    entry(row, column).value = value;
    // An emptied cell keeps its entry only while it still has a non-default style.
    if (value.isEmpty())
        dropIfBlank(row, column);
    return true;
}

bool Worksheet::setValue(QStringView cellName, const CellValue &value)
{
    int row = 0, column = 0;
    // A name that fails to parse returns false without writing.
    return ParseCellName(cellName, &row, &column) && setValue(row, column, value);
}

// Cells with no stored entry stay empty CellValues. Example: for B2:D3 with row 2 storing columns
// 1, 3 and 5, the search starts at column 3, which fills line[1]. The scan stops at column 5,
// beyond D.
QList<QList<CellValue>> Worksheet::block(const CellRange &cells) const
{
    QList<QList<CellValue>> out;
    if (!cells.isValid())
        return out;
    out.reserve(cells.rowCount());
    for (int r = cells.firstRow; r <= cells.lastRow; ++r) {
        QList<CellValue> line(cells.columnCount());
        if (const auto found = rows_.find(r); found != rows_.end()) {
            const auto &entries = found->second;
            auto it = std::lower_bound(entries.begin(), entries.end(), cells.firstColumn,
                                       [](const Entry &e, int c) { return e.column < c; });
            for (; it != entries.end() && it->column <= cells.lastColumn; ++it)
                line[it->column - cells.firstColumn] = it->value;
        }
        out.append(std::move(line));
    }
    return out;
}

bool Worksheet::setCells(const std::vector<CellItem> &cells)
{
    // Every place is checked before any write, so a false result leaves the sheet unchanged.
    for (const CellItem &c : cells)
        if (!InSheet(c.row, c.column))
            return false;
    auto before = [](const CellItem &x, const CellItem &y) {
        return x.row != y.row ? x.row < y.row : x.column < y.column;
    };
    // Files mostly give their cells in order, each place once: then each is appended.
    bool inOrder = true;
    // The test is strict, so a repeated place takes the sorting path, where duplicates are
    // resolved.
    for (std::size_t i = 1; i < cells.size() && inOrder; ++i)
        inOrder = before(cells[i - 1], cells[i]);
    if (inOrder) {
        for (const CellItem &c : cells)
            setValue(c.row, c.column, c.value);
        return true;
    }
    // The order of the cells, sorted by place and, for one place, by when they came: the last of a
    // place wins.
    std::vector<std::size_t> order(cells.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Ties on place are ordered by input index, which makes the sort stable: the entries of one
    // place stay in arrival order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return before(cells[a], cells[b]) || (!before(cells[b], cells[a]) && a < b);
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const CellItem &c = cells[order[k]];
        // Only the last item of a run of equal places is written. Example: items 0 and 2 both at
        // (1,1) sort as 0 then 2, so item 0 is skipped and item 2 wins.
        if (k + 1 < order.size() && cells[order[k + 1]].row == c.row && cells[order[k + 1]].column == c.column)
            continue;
        setValue(c.row, c.column, c.value);
    }
    return true;
}

bool Worksheet::setBlock(int row, int column, const QList<QList<CellValue>> &values)
{
    // The rectangle is as wide as the longest row; shorter rows leave the cells to their right
    // untouched.
    qsizetype width = 0;
    for (const auto &line : values)
        width = std::max(width, line.size());
    // Nothing to write; the result only says whether the corner lies in the sheet.
    if (values.isEmpty() || width == 0)
        return InSheet(row, column);
    // Checking two opposite corners covers the whole rectangle.
    if (!InSheet(row, column) || !InSheet(row + int(values.size()) - 1, column + int(width) - 1))
        return false;
    for (qsizetype r = 0; r < values.size(); ++r)
        for (qsizetype c = 0; c < values[r].size(); ++c)
            setValue(row + int(r), column + int(c), values[r][c]);
    return true;
}

bool Worksheet::setBlock(int row, int column, const QList<QStringList> &texts)
{
    QList<QList<CellValue>> values;
    values.reserve(texts.size());
    for (const QStringList &line : texts) {
        QList<CellValue> cells;
        cells.reserve(line.size());
        for (const QString &t : line)
            cells.append(t.isEmpty() ? CellValue() : CellValue(t));
        values.append(std::move(cells));
    }
    return setBlock(row, column, values);
}

CellRange Worksheet::usedRange() const
{
    // firstColumn starts beyond the last column so that the first row's smallest column replaces
    // it.
    int firstRow = 0, lastRow = 0, firstColumn = MaxSheetColumns + 1, lastColumn = 0;
    // std::map visits rows in ascending order: the first row seen is the topmost, the last the
    // bottom.
    for (const auto &[row, cells] : rows_) {
        if (firstRow == 0)
            firstRow = row;
        lastRow = row;
        firstColumn = std::min(firstColumn, cells.front().column);
        lastColumn = std::max(lastColumn, cells.back().column);
    }
    if (firstRow == 0)
        return {};
    return CellRange(firstRow, firstColumn, lastRow, lastColumn);
}

const CellFormat &Worksheet::format(int row, int column) const
{
    const Entry *e = find(row, column);
    // A cell that is not stored has the default format, style 0.
    return styles_[e ? e->style : 0];
}

bool Worksheet::merge(const CellRange &cells)
{
    // Invalid ranges and single cells are refused.
    if (!cells.isValid() || (cells.rowCount() == 1 && cells.columnCount() == 1))
        return false;
    // Earlier merges that overlap are dropped first, so the stored merges never overlap one
    // another.
    merges_.removeIf([&](const CellRange &m) { return m.intersects(cells); });
    merges_.append(cells);
    return true;
}

double Worksheet::columnWidth(int column) const
{
    auto it = columnWidths_.find(column);
    // -1 stands for the default width.
    return it == columnWidths_.end() ? -1 : it->second;
}

void Worksheet::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    // The column span is clipped to the sheet. If firstColumn ends up past lastColumn, the loop
    // does nothing.
    firstColumn = std::max(firstColumn, 1);
    lastColumn = std::min(lastColumn, MaxSheetColumns);
    for (int c = firstColumn; c <= lastColumn; ++c) {
        // A negative width removes the override; other widths are capped at 255.
        if (width < 0)
            columnWidths_.erase(c);
        else
            columnWidths_[c] = std::min(width, 255.0);
    }
}

double Worksheet::rowHeight(int row) const
{
    auto it = rowHeights_.find(row);
    return it == rowHeights_.end() ? -1 : it->second;
}

void Worksheet::setRowHeight(int row, double points)
{
    // Rows outside the sheet are ignored.
    if (row < 1 || row > MaxSheetRows)
        return;
    if (points < 0)
        rowHeights_.erase(row);
    else
        rowHeights_[row] = std::min(points, kMaxRowHeight);
}

// Only stored cells can raise the font size, and the size never drops below the default. Example:
// a 22-point font gives 15 * 22 / 11 = 30 points.
double Worksheet::printedRowHeight(int row) const
{
    const double own = rowHeight(row);
    if (own >= 0)
        return own;
    double fontSize = kDefaultFontSize;
    const auto found = rows_.find(row);
    if (found != rows_.end())
        for (const Entry &e : found->second)
            fontSize = std::max(fontSize, styles_[e.style].fontSize);
    return kDefaultRowHeight * fontSize / kDefaultFontSize;
}

void Worksheet::addRowBreak(int row)
{
    // Row 1 is refused since the first page starts there anyway; the set keeps each break once.
    if (row > 1 && row <= MaxSheetRows)
        rowBreaks_.insert(row);
}

// ---- SheetRange ----

template <typename Change> SheetRange &SheetRange::change(Change f)
{
    // Change supplies operator()(format, row, column) and a dependsOnPosition flag.
    if (!cells_.isValid())
        return *this;
    // One range gives every cell of a given old format the same new one.
    std::unordered_map<std::uint32_t, std::uint32_t> done;
    for (int r = cells_.firstRow; r <= cells_.lastRow; ++r) {
        for (int c = cells_.firstColumn; c <= cells_.lastColumn; ++c) {
            // Reading through find() creates no entry for a cell whose style ends up unchanged.
            const Worksheet::Entry *old = sheet_.find(r, c);
            std::uint32_t from = old ? old->style : 0;
            std::uint32_t to;
            auto it = done.find(from);
            // A position-dependent edit, such as Lines, is recomputed for each cell instead of
            // reusing the cache.
            if (it != done.end() && !f.dependsOnPosition) {
                to = it->second;
            } else {
                CellFormat fmt = sheet_.styles_[from];
                f(fmt, r, c);
                to = sheet_.intern(fmt);
                done[from] = to;
            }
            // An unchanged style is skipped, so no blank entry is created.
            if (to == from)
                continue;
            sheet_.entry(r, c).style = to;
            // A format reset to the default (id 0, seeded in styleIds_) may leave a cell with
            // nothing stored, which is then dropped. Example: setBold(false) on a cell whose only
            // format was bold.
            if (to == 0)
                sheet_.dropIfBlank(r, c);
        }
    }
    return *this;
}

namespace {

// A format change that is the same for every cell of the range.
template <typename F> struct Uniform {
    F f;
    static constexpr bool dependsOnPosition = false;
    void operator()(CellFormat &fmt, int, int) const { f(fmt); }
};
// Lets Uniform{lambda} deduce its lambda type.
template <typename F> Uniform(F) -> Uniform<F>;

// Border lines whose place depends on where the cell lies in the range.
struct Lines {
    unsigned edges;
    BorderLine line;
    CellRange box;
    static constexpr bool dependsOnPosition = true;
    // In a 2x2 box with AllBorders, the top left cell gets its left and top lines as edges and its
    // right and bottom lines as inside lines. A one-column range gives each cell both vertical
    // edges.
    void operator()(CellFormat &f, int r, int c) const
    {
        // A line between two cells belongs to both: each side gets it.
        if (edges & (c == box.firstColumn ? EdgeLeft : InsideVertical))
            f.left = line;
        if (edges & (c == box.lastColumn ? EdgeRight : InsideVertical))
            f.right = line;
        if (edges & (r == box.firstRow ? EdgeTop : InsideHorizontal))
            f.top = line;
        if (edges & (r == box.lastRow ? EdgeBottom : InsideHorizontal))
            f.bottom = line;
    }
};

} // namespace

SheetRange &SheetRange::setValue(const CellValue &value)
{
    if (!cells_.isValid())
        return *this;
    // Each cell goes through Worksheet::setValue, so an empty value clears values but keeps
    // formats.
    for (int r = cells_.firstRow; r <= cells_.lastRow; ++r)
        for (int c = cells_.firstColumn; c <= cells_.lastColumn; ++c)
            sheet_.setValue(r, c, value);
    return *this;
}

SheetRange &SheetRange::setFormat(const CellFormat &format)
{
    return change(Uniform{[&](CellFormat &f) { f = format; }});
}

SheetRange &SheetRange::setFontName(const QString &name)
{
    return change(Uniform{[&](CellFormat &f) { f.fontName = name; }});
}

SheetRange &SheetRange::setFontSize(double points)
{
    // Negative sizes become 0.
    return change(Uniform{[&](CellFormat &f) { f.fontSize = std::max(points, 0.0); }});
}

SheetRange &SheetRange::setBold(bool bold)
{
    return change(Uniform{[&](CellFormat &f) { f.bold = bold; }});
}

SheetRange &SheetRange::setFontColor(SheetColor color)
{
    return change(Uniform{[&](CellFormat &f) { f.fontColor = color; }});
}

SheetRange &SheetRange::setHAlign(HAlign align)
{
    return change(Uniform{[&](CellFormat &f) { f.hAlign = align; }});
}

SheetRange &SheetRange::setVAlign(VAlign align)
{
    return change(Uniform{[&](CellFormat &f) { f.vAlign = align; }});
}

SheetRange &SheetRange::setRotation(int degrees)
{
    // VerticalText is accepted even though it lies outside -90 … 90.
    if (degrees != CellFormat::VerticalText && (degrees < -90 || degrees > 90))
        return *this;
    return change(Uniform{[&](CellFormat &f) { f.rotation = degrees; }});
}

SheetRange &SheetRange::setWrap(bool wrap)
{
    return change(Uniform{[&](CellFormat &f) { f.wrap = wrap; }});
}

SheetRange &SheetRange::setBorder(unsigned edges, BorderStyle style, SheetColor color)
{
    // Removing a line drops the given color, so every format without that line interns to the same
    // id whatever color was passed.
    BorderLine line{style, style == BorderStyle::None ? AutoColor : color};
    return change(Lines{edges, line, cells_});
}

SheetRange &SheetRange::setFill(SheetColor color)
{
    return change(Uniform{[&](CellFormat &f) { f.fill = color; }});
}

SheetRange &SheetRange::setNumberFormat(const QString &code)
{
    return change(Uniform{[&](CellFormat &f) { f.numberFormat = code; }});
}

SheetRange &SheetRange::merge()
{
    // The result is ignored; an invalid or single-cell range changes nothing.
    sheet_.merge(cells_);
    return *this;
}

SheetRange &SheetRange::setColumnWidth(double width)
{
    if (cells_.isValid())
        sheet_.setColumnWidth(cells_.firstColumn, cells_.lastColumn, width);
    return *this;
}

SheetRange &SheetRange::setRowHeight(double points)
{
    if (cells_.isValid())
        for (int r = cells_.firstRow; r <= cells_.lastRow; ++r)
            sheet_.setRowHeight(r, points);
    return *this;
}

} // namespace velmora
