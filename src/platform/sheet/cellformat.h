#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The look of one cell. A default-constructed CellFormat is the sheet's default look: the
// workbook's font, general alignment, no borders, no fill, the "General" number format.

namespace velmora {

// A colour as 0xRRGGBB, or AutoColor for the spreadsheet program's automatic colour.
using SheetColor = std::int32_t;
inline constexpr SheetColor AutoColor = -1;

enum class HAlign { General, Left, Center, Right, Fill, Justify, CenterAcross, Distributed };
enum class VAlign { Bottom, Top, Center, Justify, Distributed };

enum class BorderStyle {
    None,
    Thin,
    Medium,
    Dashed,
    Dotted,
    Thick,
    Double,
    Hair,
    MediumDashed,
    DashDot,
    MediumDashDot,
    DashDotDot,
    MediumDashDotDot,
    SlantDashDot
};

struct BorderLine {
    BorderStyle style = BorderStyle::None;
    SheetColor color = AutoColor;
    bool operator==(const BorderLine &) const = default;
};

struct CellFormat {
    // Text turned through -90 … 90 degrees, or this value: letters stacked one under another
    // (the spreadsheet program's "vertical text").
    static constexpr int VerticalText = 270;

    QString fontName;        // "" = the workbook's font
    double fontSize = 0;     // points; 0 = the workbook's size
    bool bold = false;
    SheetColor fontColor = AutoColor;
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    int rotation = 0;
    bool wrap = false;
    BorderLine left;
    BorderLine right;
    BorderLine top;
    BorderLine bottom;
    SheetColor fill = AutoColor; // solid fill colour; AutoColor = no fill
    QString numberFormat;    // "" = General; else a format code such as "0.00" or "@"

    bool isDefault() const { return *this == CellFormat(); }
    bool operator==(const CellFormat &) const = default;
};

std::size_t qHash(const CellFormat &format, std::size_t seed = 0);

} // namespace velmora
