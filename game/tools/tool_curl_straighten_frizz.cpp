/*
 * Runs the frame that the steaming hair tools share: Action hands each live strand to the
 * subclass's StyleStrand, then plays its sound, moves the steam and asks for the pose. Initialize
 * has to run first for steam to appear; without the effect, styling still works. SetActive(false)
 * ends the steam that Action keeps going.
 */
#include "game/tools/tool_curl_straighten_frizz.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"

namespace game {

using engine::Vector3;

void ToolCurlStraightenFrizz::Initialize() {
    curlParticleSystem = nullptr;
    if (engine::GameObject* g = engine::GameObject::Find("CurlSteamParticle"))
        curlParticleSystem = g->GetComponent<engine::ParticleSystem>();
}

void ToolCurlStraightenFrizz::SetActive(bool active) {
    // Nothing to do on activation: the first Action starts the steam.
    if (active) return;
    if (engine::ParticleSystem* steam = curlParticleSystem.Get())
        if (steam->isPlaying()) steam->Stop();
    PlayIdleAnimation();
}

void ToolCurlStraightenFrizz::Action(const Vector3& mousePosition,
                                     const Vector3& previousMousePosition, float dt) {
    (void)previousMousePosition;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get()) StyleStrand(mousePosition, *h, dt);
    // Every frame of the stroke, touching hair or not: the tool is steaming in the hand.
    if (ToolSounds* sounds = Sounds()) PlayToolSound(*sounds);
    PositionParticleSystem(mousePosition);
    PlayStyleAnimation();
}

void ToolCurlStraightenFrizz::PositionParticleSystem(const Vector3& mousePosition) {
    engine::ParticleSystem* steam = curlParticleSystem.Get();
    if (!steam) return;
    steam->transform()->SetPosition({mousePosition.x, mousePosition.y, kSteamZ});
    if (!steam->isPlaying()) steam->Play();
}

bool ToolCurlStraightenFrizz::IsHit(const Vector3& mousePosition, const Hair& hair, float radius) {
    if (hair.isShaved) return false;
    // The points are stored in strand space, so the finger is brought there. Its z counts too:
    // with radius 0.2 and a finger 0.12 off the plane, the reach within the plane shrinks to 0.16.
    const Vector3 q = hair.transform()->InverseTransformPoint(mousePosition);
    for (int i = 0; i < 3; ++i)
        if (glm::distance(Vector3(hair.p[std::size_t(i)], 0.0f), q) < radius) return true;
    return false;
}

}  // namespace game
