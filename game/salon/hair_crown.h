#pragma once
// HairCrown: the crown of the head (a template's "hair_scalp" shape) drawn as part of the hair.
// Every crown vertex takes its colour from the strands rooted near it: their paint and their
// wetness (both already on the ribbon's colours), lather while they are foamed, and a faint
// shadow of stubble or bare skin where they were shaved off; it comes back as they regrow. The
// template's own colours give the crown its shading and soft edge.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace game {

class Hair;

class HairCrown {
public:
    static constexpr int kStrandsPerVertex = 6;    // nearest roots that colour a vertex
    static constexpr float kReach = 0.22f;         // how far a root's colour carries
    static constexpr float kStubbleAlpha = 0.22f;  // share of the crown left over shaved roots
    static constexpr float kLather = 0.7f;         // how white fully foamed roots turn it

    // Gives `crown` a mesh of its own (the template's may be shared with the next customer) and
    // links each of its vertices to the head strands (not beard or moustache) rooted nearest.
    void Bind(engine::MeshFilter& crown, const std::vector<engine::Ref<Hair>>& strands);
    void Clear();
    // Recolours the crown from the strands; marks the mesh changed only when a colour moved.
    // Allocation-free.
    void Update(const std::vector<engine::Ref<Hair>>& strands);

    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

private:
    struct Link {
        int strand = -1;
        float weight = 0.0f;
    };
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<engine::Color32> own_;  // the template's colours
    std::vector<float> shade_;          // each vertex's brightness against the crown's brightest
    std::vector<Link> links_;           // kStrandsPerVertex per vertex, strongest first
};

}  // namespace game
