#pragma once

#include <QStringView>

// How much room a cell's text takes when the spreadsheet program prints it, estimated without its
// fonts. Widths are in column units (the width of a digit of the workbook's default font, the unit
// of a column's width); every estimate is generous, so that what fits by it fits in the
// spreadsheet programs, whichever of the usual fonts they put in place of the workbook's own.

namespace velmora {

// The width of a column that has no width of its own.
inline constexpr double kDefaultColumnWidth = 8.43;

// The lines that text takes when it wraps in a cell of the given width: each of its own lines
// (CR LF, LF or CR end one) broken where the spreadsheet program may break it — after a space or
// a hyphen, beside an East Asian character — and a word longer than the cell broken inside.
int WrappedLineCount(QStringView text, double columnWidth, double fontSize, bool bold = false);

// The height in points of a row whose tallest cell holds the given lines at a font size: one line
// keeps the height of a row of that font (the row's default); more lines need their line height
// each, that of the East Asian fonts, and a little room above and below.
double LinesHeight(int lines, double fontSize);

} // namespace velmora
