#pragma once
// HairLooks: the looks beyond straight locks that a head's strands show — stubble, tight coils,
// frizz, waves — as bits. The strand material draws with the shader variant for the looks
// asked of it (its `variant`); a head asks for what its strands show, and the set only grows, so
// every head drawn with the material (portraits share it) keeps its looks.
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace game {

class Hair;

class HairLooks {
public:
    static constexpr int kStubble = 1;
    static constexpr int kCoils = 2;
    static constexpr int kFrizz = 4;
    static constexpr int kWaves = 8;
    static constexpr int kAll = kStubble | kCoils | kFrizz | kWaves;

    // The looks these strands show now.
    static int Of(const std::vector<engine::Ref<Hair>>& strands);
    // Adds the strands' looks to the material's variant.
    static void AskOf(engine::Material& material, const std::vector<engine::Ref<Hair>>& strands) {
        material.variant |= Of(strands);
    }
};

}  // namespace game
