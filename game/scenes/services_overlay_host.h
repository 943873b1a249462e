#pragma once
// ServicesOverlayHost: put on a scene that shows the grown-ups' entries (the start screen). A
// moment after the scene comes up the entries appear; when the scene goes, they go. Fading out
// of the scene (a tap on play) hides them at once, so nothing grown-up waits in the salon.
#include "engine/scene/component.h"

namespace game {

class ServicesOverlayHost final : public engine::Component {
public:
    float delay = 1.0f;  // seconds after the scene starts

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Sequence ShowLater();
    bool shown_ = false;
};

}  // namespace game
