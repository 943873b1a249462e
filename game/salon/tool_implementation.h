#pragma once
// ToolImplementation: the base of every salon tool operation. The character holder keeps one per
// ActiveTool value and calls the active one once per input frame while a finger works on the
// character. The base does nothing, so a tool that has no operation yet is a quiet table entry.
// It also holds what the operations share: the small 2D geometry, the tool sounds and the
// character's reactions.
#include "engine/core/math.h"

namespace game {

class CharacterAnimation;
class CharacterHolder;
class ToolSounds;

class ToolImplementation {
public:
    virtual ~ToolImplementation() = default;

    // One-time set-up when the holder builds its table; `c` is not set yet.
    virtual void Initialize() {}
    // The holder passes false when the finger leaves the character or the tool is put away.
    virtual void SetActive(bool active) { (void)active; }
    // One input frame: current and previous finger points on the plane z = 0, and the smoothed
    // frame time in seconds.
    virtual void Action(const engine::Vector3& mousePosition,
                        const engine::Vector3& previousMousePosition, float dt) {
        (void)mousePosition;
        (void)previousMousePosition;
        (void)dt;
    }

    // Distance between the world points of two screen points (each through GetWorldPos). The
    // comb, towel and razor pass world x and y here; their thresholds are set against it.
    static float mouseDistance(engine::Vector2 mousePosition,
                               engine::Vector2 previousMousePosition);
    // 2D cross product (pk - pi) x (pj - pi): which side of pi-pj the point pk lies on.
    static float direction(engine::Vector2 pi, engine::Vector2 pj, engine::Vector2 pk);
    // True when p1-p2 and p3-p4 cross properly; touching at an end or running along each other
    // does not count.
    static bool segmentsIntersect(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                  engine::Vector2 p4);

    // The salon's tool sounds: the holder's, else the ToolSounds on the scene object "Sounds"
    // (remembered on the holder once found). Empty without a holder or a "Sounds" object.
    ToolSounds* Sounds();
    // The character's animation controller, when the holder has one yet.
    CharacterAnimation* Animation() const;
    // The character's reactions; each does nothing without an animation controller, and each may
    // be asked for on every input frame.
    void PlayIdleAnimation();
    void PlayStyleAnimation();
    void PlayShowerAnimation();
    void PlayHairDryerAnimation();
    void PlayRazorAnimation();
    void PlayFaceSprayAnimation();
    // The strands settle for the holder's ten frames once the finger lifts.
    void KeepSettling();

    CharacterHolder* c = nullptr;  // the holder that owns the operation; set after Initialize
};

}  // namespace game
