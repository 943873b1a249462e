#include "content/hair/hair_ribbon_fit.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr int kCells = HairAtlas::kWidth / HairAtlas::kCellWidth;

// What one texel row of one cell draws: its leftmost and rightmost texel with any alpha, and
// whether the texels just outside the cell, which bilinear filtering at its edges reads, do.
struct RowSpan {
    int left = HairAtlas::kCellWidth, right = -1;
    bool outsideLeft = false, outsideRight = false;
};

// Only the rows the curl and frizz cells use, and the one below them, are measured. Each row of
// a cell is scanned in from both sides, which stops at the strand: most of it is never read.
std::vector<RowSpan> MeasureRows(const HairAtlas& atlas) {
    const int w = HairAtlas::kCellWidth;
    const int firstRow = std::max(atlas.height - 4 * HairAtlas::kCellHeight - 3, 0);
    std::vector<RowSpan> rows(std::size_t(atlas.height * kCells));
    for (int y = firstRow; y < atlas.height; ++y) {
        const engine::Color32* line = &atlas.pixels[std::size_t(y * atlas.width)];
        for (int cell = 0; cell < kCells; ++cell) {
            const engine::Color32* texels = line + cell * w;
            RowSpan& span = rows[std::size_t(y * kCells + cell)];
            int left = 0;
            while (left < w && texels[left].a == 0)
                ++left;
            if (left == w) continue;
            int right = w - 1;
            while (texels[right].a == 0)
                --right;
            span.left = left, span.right = right;
            if (left == 0 && cell > 0) rows[std::size_t(y * kCells + cell - 1)].outsideRight = true;
            if (right == w - 1 && cell + 1 < kCells)
                rows[std::size_t(y * kCells + cell + 1)].outsideLeft = true;
        }
    }
    return rows;
}

}  // namespace

std::vector<game::RibbonExtent> HairRibbonFit::Measure(const HairAtlas& atlas, int pointCount) {
    const int frames = game::RibbonFit::kFrameCount;
    std::vector<game::RibbonExtent> extents(std::size_t(frames * std::max(pointCount, 0)));
    if (pointCount < 2 || atlas.width != HairAtlas::kWidth || atlas.height != HairAtlas::kHeight ||
        atlas.pixels.size() != std::size_t(atlas.width * atlas.height))
        return extents;  // full width everywhere
    const std::vector<RowSpan> rows = MeasureRows(atlas);
    const int w = HairAtlas::kCellWidth;
    const float rowsPerStep = float(HairAtlas::kCellHeight) / float(pointCount - 1);
    for (int frame = 0; frame < frames; ++frame) {
        const int column = frame % 32, row = (frame / 32) % 8;  // rows count from the top
        const int cellY = HairAtlas::kHeight - (row + 1) * HairAtlas::kCellHeight;
        for (int k = 0; k < pointCount; ++k) {
            // The texel rows the segments either side of point k read: bilinear filtering at a
            // height y reads rows floor(y - 0.5) and the one above, plus a row of slack each way
            // for the rasteriser's rounding.
            const float from = float(cellY) + float(std::max(k - 1, 0)) * rowsPerStep;
            const float to = float(cellY) + float(std::min(k + 1, pointCount - 1)) * rowsPerStep;
            const int y0 = std::max(int(std::floor(from - 0.5f)) - 1, 0);
            const int y1 = std::min(int(std::floor(to - 0.5f)) + 2, atlas.height - 1);
            RowSpan span;
            for (int y = y0; y <= y1; ++y) {
                const RowSpan& r = rows[std::size_t(y * kCells + column)];
                span.left = std::min(span.left, r.left);
                span.right = std::max(span.right, r.right);
                span.outsideLeft = span.outsideLeft || r.outsideLeft;
                span.outsideRight = span.outsideRight || r.outsideRight;
            }
            game::RibbonExtent& e = extents[std::size_t(frame * pointCount + k)];
            if (span.right < span.left) {
                // Nothing drawn near this point: the ribbon pinches to the middle of the cell.
                e.left = e.right = 0.5f;
                continue;
            }
            // Edges on whole texels, a margin of clear texels inside; a side whose margin would
            // leave the cell, or whose neighbouring cell draws at the shared edge, stays put.
            const int leftEdge = span.outsideLeft ? 0 : std::max(span.left - kMarginTexels, 0);
            const int rightEdge =
                span.outsideRight ? w : std::min(span.right + 1 + kMarginTexels, w);
            e.left = float(leftEdge) / float(w);
            e.right = float(rightEdge) / float(w);
        }
    }
    return extents;
}

void HairRibbonFit::FillShared(const HairAtlas& atlas, int pointCount) {
    game::RibbonFit::Shared().Fill(pointCount, Measure(atlas, pointCount));
}

}  // namespace content
