/*
 * Folds a head's strands into one set of look bits, each live strand adding at most one, picked
 * from its shaved flag or its line renderer's frame index.
 */
#include "game/salon/hair_looks.h"

#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace game {

int HairLooks::Of(const std::vector<engine::Ref<Hair>>& strands) {
    int looks = 0;
    for (const auto& ref : strands) {
        const Hair* h = ref.Get();
        if (!h) continue;
        const CustomLineRenderer& line = *h->customLineRenderer;
        if (h->isShaved)
            looks |= line.isInvisible ? 0 : kStubble;
        else if (line.index >= 64)
            looks |= kFrizz;
        else if (line.index >= CustomLineRenderer::kFirstCoilFrame)
            looks |= kCoils;
        else if (line.index >= CustomLineRenderer::kFirstWaveFrame)
            looks |= kWaves;
    }
    return looks;
}

}  // namespace game
