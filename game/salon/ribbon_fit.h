#pragma once
// RibbonFit: how much of its atlas cell a strand really draws across, for every curl/frizz frame
// and every drawn point. A ribbon narrowed to it covers fewer pixels, and the pixels it leaves
// out only ever sampled transparent texels. The atlas is drawn by content, so content measures
// it and fills the shared table once the atlas is made; until then every point is full width.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/global_reset.h"

namespace game {

// Fractions of the cell's width, 0 = its left edge, 1 = its right edge.
struct RibbonExtent {
    float left = 0.0f;
    float right = 1.0f;
};

class RibbonFit {
public:
    static constexpr int kFrameCount = 128;  // the curl and frizz frames

    // The table every ribbon reads.
    static RibbonFit& Shared() {
        static RibbonFit fit;
        // Content fills it when it makes the atlas; a fresh world starts without one.
        static const bool reset = engine::GlobalReset::Register([] { fit.Clear(); });
        (void)reset;
        return fit;
    }

    // extents: kFrameCount * pointCount entries, frame-major. A table of the wrong size is
    // ignored (every point stays full width).
    void Fill(int pointCount, std::vector<RibbonExtent> extents) {
        if (pointCount < 2 || extents.size() != std::size_t(kFrameCount * pointCount)) return;
        pointCount_ = pointCount;
        extents_ = std::move(extents);
    }
    void Clear() {
        pointCount_ = 0;
        extents_.clear();
    }
    // The extent at drawn point `point` of frame `frame` for a ribbon of `pointCount` points:
    // full width when the table is empty, made for another point count or switched off.
    RibbonExtent At(int frame, int point, int pointCount) const {
        if (!enabled || pointCount != pointCount_ || frame < 0 || frame >= kFrameCount ||
            point < 0 || point >= pointCount)
            return {};
        return extents_[std::size_t(frame * pointCount_ + point)];
    }
    int pointCount() const { return pointCount_; }

    // Always on in the game; benches switch it off to compare against full-width ribbons (the
    // ribbons then need their frame rewritten, see CustomLineRenderer::updateCurls).
    static inline bool enabled = true;

private:
    int pointCount_ = 0;
    std::vector<RibbonExtent> extents_;
};

}  // namespace game
