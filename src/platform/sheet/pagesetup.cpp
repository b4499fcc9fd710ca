/*
 * Works out how many points of a sheet's rows fit on one printed page, from the paper code,
 * orientation, margins and scale.
 */
#include "platform/sheet/pagesetup.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPointsPerMm = kPointsPerInch / 25.4;

struct PaperSize {
    int code;
    double width;  // points, portrait
    double height; // points, portrait
};

// printableHeight takes A4 and Letter from this table by position, so those two entries must stay
// at indexes 3 and 0.
constexpr PaperSize kPapers[] = {
    {1, 8.5 * kPointsPerInch, 11 * kPointsPerInch},   // Letter
    {5, 8.5 * kPointsPerInch, 14 * kPointsPerInch},   // Legal
    {8, 297 * kPointsPerMm, 420 * kPointsPerMm},      // A3
    {9, 210 * kPointsPerMm, 297 * kPointsPerMm},      // A4
    {11, 148 * kPointsPerMm, 210 * kPointsPerMm},     // A5
    {13, 182 * kPointsPerMm, 257 * kPointsPerMm},     // B5 (JIS)
};

} // namespace

double PageSetup::printableHeight() const
{
    // Default orientation counts as portrait.
    const bool landscape = orientation == Orientation::Landscape;
    const auto known = std::find_if(std::begin(kPapers), std::end(kPapers),
                                    [this](const PaperSize &p) { return p.code == paperSize; });
    double height;
    if (known != std::end(kPapers)) {
        height = landscape ? known->width : known->height;
    } else {
        // The printer's own paper: whichever of A4 and Letter leaves less room.
        const PaperSize &a4 = kPapers[3];
        const PaperSize &letter = kPapers[0];
        height = landscape ? std::min(a4.width, letter.width) : std::min(a4.height, letter.height);
    }
    const double top = marginTop >= 0 ? marginTop : kDefaultMarginTop;
    const double bottom = marginBottom >= 0 ? marginBottom : kDefaultMarginBottom;
    const int percent = scale >= 10 && scale <= 400 ? scale : 100;
    // Margins are in inches and become points; dividing by the scale gives sheet points. A4
    // portrait with default margins holds 841.9 − 108 = 733.9 points, and 1467.8 at 50 %. A scale
    // outside 10 to 400 counts as 100.
    return std::max(0.0, height - (top + bottom) * kPointsPerInch) * 100 / percent;
}

} // namespace velmora
