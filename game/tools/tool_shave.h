#pragma once
// ToolShave: the electric shaver. A finger passing over a strand's root shaves it down to
// stubble (the strand falls away whole); elsewhere the shaver cuts the strands its path crosses,
// as the scissors do, sharing their per-frame limit on falling pieces. The motor hums for the
// whole stroke; a second buzz runs while it touches hair and for 20 frames after.
#include <memory>

#include "game/salon/tool_implementation.h"

namespace game {

class Hair;
class ToolCut;

class ToolShave : public ToolImplementation {
public:
    // Finger to root, in strand space: a fingertip's width on the customer as drawn, so that one
    // pass clears a swath rather than a strand here and there.
    static constexpr float kRootRadius = 0.15f;
    static constexpr float kStubbleLength = 0.08f;  // what a shave leaves
    static constexpr int kContactFrames = 20;       // the touch buzz outlives the contact

    ToolShave();
    ~ToolShave() override;

    void Initialize() override;
    // false: the touch buzz stops at once.
    void SetActive(bool active) override;
    // Shaves or cuts every strand under the finger and keeps the buzzes going.
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand: true when it was shaved or cut.
    bool Shave(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
               Hair& hair, float dt);

    int soundFramesLeft = 0;  // frames the touch buzz keeps running

private:
    // The holder's scissors, whose Cut and piece counter the shaver shares; a shaver without a
    // table (a test, a bench) keeps scissors of its own.
    ToolCut& Scissors();

    std::unique_ptr<ToolCut> ownScissors_;
};

}  // namespace game
