#pragma once
// HairRibbonFit: measures, from a drawn hair atlas, how far across its cell each curl and frizz
// frame draws at every point of a ribbon, for the game's shared RibbonFit table.
#include <vector>

#include "content/hair/hair_atlas.h"
#include "game/salon/ribbon_fit.h"

namespace content {

class HairRibbonFit {
public:
    // Texels of fully transparent margin kept inside the ribbon on each side, so bilinear
    // filtering at the new edge still reads only what it read before.
    static constexpr int kMarginTexels = 2;

    // For every frame and every one of pointCount points (pointCount >= 2): the strand's left
    // and right extent in the rows the point's two neighbouring segments sample, widened by the
    // margin, on whole texels. A point whose footprint reaches a neighbouring cell's drawn
    // texels keeps that side at the cell's edge.
    static std::vector<game::RibbonExtent> Measure(const HairAtlas& atlas, int pointCount);
    // Measures the atlas and fills the shared table with it.
    static void FillShared(const HairAtlas& atlas, int pointCount);
};

}  // namespace content
