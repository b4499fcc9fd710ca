#pragma once

#include "platform/sheet/cellref.h"

#include <QString>

namespace velmora {

// How a worksheet prints. The defaults are those of a new sheet in the spreadsheet program.
struct PageSetup {
    enum class Orientation { Default, Portrait, Landscape };

    // The spreadsheet program's paper codes: 0 the printer's default, 1 Letter, 9 A4, 8 A3, …
    int paperSize = 0;
    Orientation orientation = Orientation::Default;
    bool centerHorizontally = false;
    bool centerVertically = false;
    bool printGridlines = false;
    // Print scale in percent, 10 … 400; ignored while fitToPages is set.
    int scale = 100;
    // Shrinks the print to pagesWide × pagesTall pages; 0 leaves that direction free.
    bool fitToPages = false;
    int pagesWide = 1;
    int pagesTall = 1;
    // Margins in inches; negative keeps the program's default for that margin (0.7 left and right,
    // 0.75 top and bottom).
    double marginLeft = -1;
    double marginRight = -1;
    double marginTop = -1;
    double marginBottom = -1;
    // Header and footer in the program's code ("&C&P" centres the page number); "" = none.
    QString header;
    QString footer;
    // The cells that print. An invalid range prints every cell that holds something, and the empty
    // cells that their texts run into.
    CellRange printArea;

    bool operator==(const PageSetup &) const = default;

    static constexpr double kDefaultMarginTop = 0.75;
    static constexpr double kDefaultMarginBottom = 0.75;

    // How many points of the sheet's rows one printed page holds: the paper's height in this
    // orientation less the top and bottom margins, at the print scale. A paper code without a known
    // size counts as the shorter of A4 and Letter. Meaningless while fitToPages is set.
    double printableHeight() const;
};

} // namespace velmora
