#pragma once
// HaircutAuthor: builds a stored haircut from its design. It sits the design's character in the
// current world, grows its strands as the salon does, styles each strand with the strand's own
// operations (cut to length, laid, settled under gravity as after combing, curled, frizzed,
// coloured), then writes every strand as the salon's save tool would. Deterministic: the same
// design gives the same bytes. The haircut_author program writes content/data/HairCuts with it.
#include <cstdint>
#include <vector>

#include "content/characters/haircut_design.h"

namespace game {
class Hair;
}

namespace content {

class HaircutAuthor {
public:
    // The haircut file's bytes, one record per strand in the holder's order; empty (and a log
    // line) when the design's character is not registered. Needs a world (a HeadlessHarness).
    static std::vector<std::uint8_t> Build(const HaircutDesign& design);

    // Styles one strand, number index of the count in its region, as the style says.
    static void StyleStrand(game::Hair& hair, const StrandStyle& style, int index, int count,
                            float parting);
};

}  // namespace content
