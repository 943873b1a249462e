#pragma once
// HeadPeek: bobs its object up and down by Delta at random times and speeds ("Peek" up, "Dunk"
// down, each starting the other), and puts it back where it was when disabled.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class HeadPeek : public engine::Component {
public:
    // Starts bobbing (again) from where the object is.
    void StartAnimation();
    // Stops this object's "Peek" and "Dunk" movements.
    void StopAnimation();
    // Up by Delta after a random delay, then Dunk.
    void Peek();
    // Down by Delta after a random delay, then Peek.
    void Dunk();

    float Delta = 0.1f;                     // bob height, local units
    engine::Vector3 initialPosition{0.0f};  // local position when created

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Move(float delta, const char* name, void (HeadPeek::*next)());
};

}  // namespace game
