/*
 * Writes a Workbook to an .xlsx file through libxlsxwriter. WriteWorkbook hands Produce to
 * SaveReplacing, and Produce adds the sheets in tab order, each written by a SheetWriter: merges,
 * then cells, column widths, row heights, page setup and row breaks. One FormatTable serves the
 * whole file, so equal cell formats become one library format. The library writes the file only in
 * workbook_close; a failure before that frees the workbook and leaves the reason in why. Worksheet
 * rows and columns count from 1 and the library's from 0, hence the - 1 at each call.
 */
#include "platform/sheet/workbookwriter.h"

#include "platform/regularfile.h"
#include "platform/safesave.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace velmora {

namespace {

// Only the low 24 bits are passed on; example: 0 becomes LXW_COLOR_BLACK rather than the library's
// "no colour".
lxw_color_t LxwColor(SheetColor color)
{
    // The library reads 0 as "no colour"; black has its own code.
    return color == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(color & 0xFFFFFF);
}

// A value outside the enum falls through to no border.
uint8_t LxwBorder(BorderStyle style)
{
    switch (style) {
    case BorderStyle::None: return LXW_BORDER_NONE;
    case BorderStyle::Thin: return LXW_BORDER_THIN;
    case BorderStyle::Medium: return LXW_BORDER_MEDIUM;
    case BorderStyle::Dashed: return LXW_BORDER_DASHED;
    case BorderStyle::Dotted: return LXW_BORDER_DOTTED;
    case BorderStyle::Thick: return LXW_BORDER_THICK;
    case BorderStyle::Double: return LXW_BORDER_DOUBLE;
    case BorderStyle::Hair: return LXW_BORDER_HAIR;
    case BorderStyle::MediumDashed: return LXW_BORDER_MEDIUM_DASHED;
    case BorderStyle::DashDot: return LXW_BORDER_DASH_DOT;
    case BorderStyle::MediumDashDot: return LXW_BORDER_MEDIUM_DASH_DOT;
    case BorderStyle::DashDotDot: return LXW_BORDER_DASH_DOT_DOT;
    case BorderStyle::MediumDashDotDot: return LXW_BORDER_MEDIUM_DASH_DOT_DOT;
    case BorderStyle::SlantDashDot: return LXW_BORDER_SLANT_DASH_DOT;
    }
    return LXW_BORDER_NONE;
}

// A value outside the enum gives LXW_ALIGN_NONE, as General does.
uint8_t LxwHAlign(HAlign a)
{
    switch (a) {
    case HAlign::General: return LXW_ALIGN_NONE;
    case HAlign::Left: return LXW_ALIGN_LEFT;
    case HAlign::Center: return LXW_ALIGN_CENTER;
    case HAlign::Right: return LXW_ALIGN_RIGHT;
    case HAlign::Fill: return LXW_ALIGN_FILL;
    case HAlign::Justify: return LXW_ALIGN_JUSTIFY;
    case HAlign::CenterAcross: return LXW_ALIGN_CENTER_ACROSS;
    case HAlign::Distributed: return LXW_ALIGN_DISTRIBUTED;
    }
    return LXW_ALIGN_NONE;
}

uint8_t LxwVAlign(VAlign a)
{
    switch (a) {
    case VAlign::Bottom: return LXW_ALIGN_VERTICAL_BOTTOM;
    case VAlign::Top: return LXW_ALIGN_VERTICAL_TOP;
    case VAlign::Center: return LXW_ALIGN_VERTICAL_CENTER;
    case VAlign::Justify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case VAlign::Distributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

// setStyle and setColor choose the side. A side without a style sets nothing, not even its colour,
// and AutoColor sets no colour.
void ApplyBorder(lxw_format *f, const BorderLine &line, void (*setStyle)(lxw_format *, uint8_t),
                 void (*setColor)(lxw_format *, lxw_color_t))
{
    if (line.style == BorderStyle::None)
        return;
    setStyle(f, LxwBorder(line.style));
    if (line.color != AutoColor)
        setColor(f, LxwColor(line.color));
}

// One library format per distinct cell format, shared by every sheet of the file.
class FormatTable {
public:
    explicit FormatTable(lxw_workbook *wb) : wb_(wb) {}

    // The default format gives nullptr, which the library's write calls take as no format. Formats
    // are looked up by value, so equal CellFormats, even on different sheets, share one
    // lxw_format, which the library workbook owns.
    lxw_format *get(const CellFormat &cf)
    {
        if (cf.isDefault())
            return nullptr;
        auto it = formats_.constFind(cf);
        if (it != formats_.constEnd())
            return *it;
        lxw_format *f = workbook_add_format(wb_);
        // Each property is set only when it differs from its default.
        if (!cf.fontName.isEmpty())
            format_set_font_name(f, cf.fontName.toUtf8().constData());
        if (cf.fontSize > 0)
            format_set_font_size(f, cf.fontSize);
        if (cf.bold)
            format_set_bold(f);
        if (cf.fontColor != AutoColor)
            format_set_font_color(f, LxwColor(cf.fontColor));
        // format_set_align takes horizontal and vertical codes alike, so both calls add to the one
        // format.
        if (cf.hAlign != HAlign::General)
            format_set_align(f, LxwHAlign(cf.hAlign));
        if (cf.vAlign != VAlign::Bottom)
            format_set_align(f, LxwVAlign(cf.vAlign));
        if (cf.rotation != 0)
            format_set_rotation(f, int16_t(cf.rotation));
        if (cf.wrap)
            format_set_text_wrap(f);
        ApplyBorder(f, cf.left, format_set_left, format_set_left_color);
        ApplyBorder(f, cf.right, format_set_right, format_set_right_color);
        ApplyBorder(f, cf.top, format_set_top, format_set_top_color);
        ApplyBorder(f, cf.bottom, format_set_bottom, format_set_bottom_color);
        // The fill is given as a solid pattern in the fill colour.
        if (cf.fill != AutoColor) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, LxwColor(cf.fill));
        }
        if (!cf.numberFormat.isEmpty())
            format_set_num_format(f, cf.numberFormat.toUtf8().constData());
        formats_.insert(cf, f);
        return f;
    }

    int size() const { return int(formats_.size()); }

private:
    lxw_workbook *wb_;
    QHash<CellFormat, lxw_format *> formats_;
};

// The file format escapes characters as _xHHHH_; a text that holds such a sequence literally
// must have its underscore escaped, or a reader would turn it into a character.
QByteArray StoredText(const QString &text)
{
    // The pattern is built once, and the contains test skips it for most texts; only a lowercase x
    // matches the pattern.
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    if (!text.contains(QStringLiteral("_x"), Qt::CaseInsensitive))
        return text.toUtf8();
    QString out = text;
    // Example: "a_x0041_" becomes "a_x005F_x0041_", the captured group following the escaped
    // underscore.
    out.replace(escape, QStringLiteral("_x005F_\\1"));
    return out.toUtf8();
}

class SheetWriter {
public:
    SheetWriter(lxw_worksheet *ws, FormatTable &formats, const Worksheet &sheet)
        : ws_(ws), formats_(formats), sheet_(sheet)
    {
    }

    // Stops at the first error and leaves its place and reason in why.
    bool write(QString *why)
    {
        // Merges first: the library fills a merge with blanks, which the cells then replace.
        for (const CellRange &m : sheet_.merges()) {
            if (!check(worksheet_merge_range(ws_, m.firstRow - 1, m.firstColumn - 1, m.lastRow - 1,
                                             m.lastColumn - 1, "", nullptr),
                       m.toString(), why))
                return false;
        }
        bool ok = true;
        // forEachCell cannot be stopped, so after a failure ok keeps the remaining cells from
        // being written and why from being overwritten.
        sheet_.forEachCell([&](int row, int column, const CellValue &value, const CellFormat &cf) {
            if (ok)
                ok = writeCell(row, column, value, cf, why);
        });
        if (!ok)
            return false;
        writeColumnWidths();
        // An error on a row height is reported at the row's first cell.
        for (const auto &[row, height] : sheet_.rowHeights())
            if (!check(worksheet_set_row(ws_, row - 1, height, nullptr), CellName(row, 1), why))
                return false;
        return writePageSetup(why) && writeRowBreaks(why);
    }

private:
    bool check(lxw_error e, const QString &where, QString *why)
    {
        if (e == LXW_NO_ERROR)
            return true;
        *why = QStringLiteral("工作表“%1”%2：%3").arg(sheet_.name(), where, QString::fromUtf8(lxw_strerror(e)));
        return false;
    }

    bool writeCell(int row, int column, const CellValue &value, const CellFormat &cf, QString *why)
    {
        lxw_row_t r = row - 1;
        lxw_col_t c = lxw_col_t(column - 1);
        lxw_format *f = formats_.get(cf);
        lxw_error e = LXW_NO_ERROR;
        switch (value.type()) {
        // An empty cell is written only when it has a format, as a blank holding it; an
        // unformatted empty cell writes nothing.
        case CellValue::Type::Empty:
            if (f)
                e = worksheet_write_blank(ws_, r, c, f);
            break;
        case CellValue::Type::Text:
            // Empty text is handled like an empty cell.
            if (value.text().isEmpty()) {
                if (f)
                    e = worksheet_write_blank(ws_, r, c, f);
            } else {
                e = worksheet_write_string(ws_, r, c, StoredText(value.text()).constData(), f);
            }
            break;
        case CellValue::Type::Number:
            // NaN and infinity are refused, with the cell named, before the library sees them.
            if (!std::isfinite(value.number())) {
                *why = QStringLiteral("工作表“%1”%2：数值不是有限数").arg(sheet_.name(), CellName(row, column));
                return false;
            }
            e = worksheet_write_number(ws_, r, c, value.number(), f);
            break;
        case CellValue::Type::Boolean:
            e = worksheet_write_boolean(ws_, r, c, value.boolean() ? 1 : 0, f);
            break;
        }
        return check(e, CellName(row, column), why);
    }

    void writeColumnWidths()
    {
        // Neighbouring columns of one width go out as one span.
        const auto &widths = sheet_.columnWidths();
        // Example: columns 2, 3 and 4 at width 12 and column 6 at width 12 give two calls, columns
        // 2 to 4 and column 6.
        for (auto it = widths.begin(); it != widths.end();) {
            int first = it->first;
            int last = first;
            double width = it->second;
            auto next = std::next(it);
            while (next != widths.end() && next->first == last + 1 && next->second == width) {
                last = next->first;
                ++next;
            }
            worksheet_set_column(ws_, lxw_col_t(first - 1), lxw_col_t(last - 1), width, nullptr);
            it = next;
        }
    }

    bool writePageSetup(QString *why)
    {
        const PageSetup &p = sheet_.pageSetup();
        // Codes outside 1 to 255 would not fit a uint8_t and are left out, as is 0, the printer's
        // default.
        if (p.paperSize > 0 && p.paperSize <= 255)
            worksheet_set_paper(ws_, uint8_t(p.paperSize));
        // Default orientation sets neither, leaving the library's own.
        if (p.orientation == PageSetup::Orientation::Landscape)
            worksheet_set_landscape(ws_);
        else if (p.orientation == PageSetup::Orientation::Portrait)
            worksheet_set_portrait(ws_);
        if (p.centerHorizontally)
            worksheet_center_horizontally(ws_);
        if (p.centerVertically)
            worksheet_center_vertically(ws_);
        if (p.printGridlines)
            worksheet_gridlines(ws_, LXW_SHOW_ALL_GRIDLINES);
        // Negative page counts become 0. While fitToPages is set no scale is written; otherwise
        // 100, and any scale outside 10 to 400, is left unwritten.
        if (p.fitToPages)
            worksheet_fit_to_pages(ws_, uint16_t(std::max(p.pagesWide, 0)), uint16_t(std::max(p.pagesTall, 0)));
        else if (p.scale != 100 && p.scale >= 10 && p.scale <= 400)
            worksheet_set_print_scale(ws_, uint16_t(p.scale));
        // The four margins go out in one call, so once any is set all four are passed, a negative
        // one as it stands.
        if (p.marginLeft >= 0 || p.marginRight >= 0 || p.marginTop >= 0 || p.marginBottom >= 0)
            worksheet_set_margins(ws_, p.marginLeft, p.marginRight, p.marginTop, p.marginBottom);
        if (!p.header.isEmpty()
            && !check(worksheet_set_header(ws_, p.header.toUtf8().constData()), QStringLiteral("页眉"), why))
            return false;
        if (!p.footer.isEmpty()
            && !check(worksheet_set_footer(ws_, p.footer.toUtf8().constData()), QStringLiteral("页脚"), why))
            return false;
        const CellRange &area = p.printArea;
        if (area.isValid()
            && !check(worksheet_print_area(ws_, lxw_row_t(area.firstRow - 1), lxw_col_t(area.firstColumn - 1),
                                           lxw_row_t(area.lastRow - 1), lxw_col_t(area.lastColumn - 1)),
                      QStringLiteral("打印区域"), why))
            return false;
        return true;
    }

    // The file holds at most LXW_BREAKS_MAX breaks; the pages past the last one written are broken by
    // the spreadsheet program alone.
    bool writeRowBreaks(QString *why)
    {
        // rowBreaks is a std::set, so rows come sorted and unique, and the lowest LXW_BREAKS_MAX
        // of them are kept.
        const std::set<int> &rows = sheet_.rowBreaks();
        if (rows.empty())
            return true;
        // The library counts rows from 0 and places a break above the row; a 0 ends the list.
        std::vector<lxw_row_t> breaks;
        for (int row : rows) {
            if (breaks.size() == LXW_BREAKS_MAX)
                break;
            breaks.push_back(lxw_row_t(row - 1));
        }
        // The terminator comes after the cap, so the vector can hold LXW_BREAKS_MAX + 1 entries.
        breaks.push_back(0);
        return check(worksheet_set_h_pagebreaks(ws_, breaks.data()), QStringLiteral("分页符"), why);
    }

    lxw_worksheet *ws_;
    FormatTable &formats_;
    const Worksheet &sheet_;
};

// Errors of the file system (a full disk, no permission), which leave their reason in errno.
bool isFileError(lxw_error e)
{
    // Produce uses errno as the reason only for these errors, and only when errno is non-zero.
    switch (e) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return true;
    default: return false;
    }
}

bool Produce(const Workbook &book, const QString &file, QString *why)
{
    // QFile::encodeName gives the path in the file system's encoding.
    lxw_workbook *wb = workbook_new(QFile::encodeName(file).constData());
    if (!wb) {
        *why = QStringLiteral("无法建立工作簿");
        return false;
    }
    FormatTable formats(wb);
    for (int i = 0; i < book.sheetCount(); ++i) {
        const Worksheet &sheet = book.sheetAt(i);
        lxw_worksheet *ws = workbook_add_worksheet(wb, sheet.name().toUtf8().constData());
        // workbook_add_worksheet gives null for a name that the library refuses.
        if (!ws) {
            *why = QStringLiteral("工作表名称“%1”无效").arg(sheet.name());
            // The workbook is freed without workbook_close.
            lxw_workbook_free(wb);
            return false;
        }
        if (!SheetWriter(ws, formats, sheet).write(why)) {
            lxw_workbook_free(wb);
            return false;
        }
    }
    // errno is cleared first, so that a value left by earlier calls is never reported as the
    // reason.
    errno = 0;
    lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        const int error = errno;
        *why = error != 0 && isFileError(e) ? ErrorText(error) : QString::fromUtf8(lxw_strerror(e));
        return false;
    }
    return true;
}

} // namespace

bool WriteWorkbook(const Workbook &book, const QString &path, QString *error)
{
    // A workbook without sheets is refused before any file is touched.
    if (book.sheetCount() == 0) {
        if (error)
            *error = QStringLiteral("工作簿中没有工作表");
        return false;
    }
    QString why;
    // Produce writes to the temporary path that SaveReplacing hands it, not to path itself.
    const bool written = SaveReplacing(
        path, [&book](const QString &temporary, QString *reason) { return Produce(book, temporary, reason); }, &why);
    // error is left untouched on success.
    if (!written && error)
        *error = why;
    return written;
}

// Counts the characters of a text once StoredText has escaped it, a surrogate pair counting as
// one: each _xHHHH_ adds 6. Example: "a_x0041_b" has 9 and gives 15.
qsizetype StoredTextChars(QStringView text)
{
    auto isHex = [](char16_t u) {
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    // "_xHHHH_" is stored as "_x005F_xHHHH_": found as StoredText's pattern finds them, one after
    // the other, none overlapping.
    constexpr qsizetype kSequence = 7, kGained = 6;
    const char16_t *p = text.utf16();
    const qsizetype size = text.size();
    qsizetype n = size;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = p[i];
        if (c == u'_') {
            // i + 7 <= size keeps p[i + 6] inside the text; only a lowercase x counts, as in the
            // pattern.
            if (i + kSequence <= size && p[i + 1] == u'x' && isHex(p[i + 2]) && isHex(p[i + 3]) && isHex(p[i + 4])
                && isHex(p[i + 5]) && p[i + 6] == u'_') {
                n += kGained;
                // Skips the rest of the sequence, as the pattern resumes after a match:
                // "_x0041_x0042_" counts once, since its second part has no underscore of its own.
                i += kSequence - 1;
            }
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(p[i + 1])) {
            // A surrogate pair is two UTF-16 units but one character.
            --n;
            ++i;
        }
    }
    return n;
}

} // namespace velmora
