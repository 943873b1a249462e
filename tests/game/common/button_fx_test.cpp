// The interface element effects: the press swell and the click sounds.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/gui/canvas.h"
#include "engine/input/input.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/common/button_scale_fx.h"
#include "game/common/button_sound_fx.h"
#include "game/common/sound_manager.h"
#include "tests/game/common/sound_test_clips.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// A canvas with one element, driven by queued fingers. The element's own scale is 2, not 1, so a
// test can tell restoring the original scale from resetting it to one.
struct ElementWorld {
    engine::HeadlessHarness harness;
    engine::GameObject* element = nullptr;
    // The rect spans 50 to 150 on both axes, so its middle is 100 from the left and 100 from the
    // top, which is 700 from the bottom on a screen 800 high.
    Vector2 centre{100.0f, 700.0f};  // screen, bottom-left origin: the rect's middle

    ElementWorld() {
        engine::GameObject* root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::Canvas>();
        element = engine::GameObject::Create("Home", root->transform());
        element->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
        element->AddComponent<engine::CanvasElement>()->rect = engine::Rect(50, 50, 100, 100);
    }
    void Finger(int finger, bool down, Vector2 p) {
        if (down)
            Input::QueueFingerDown(finger, p);
        else
            Input::QueueFingerUp(finger, p);
        // Queued events reach the element during a frame, so each one gets a step of its own and
        // the caller can check its effect at once.
        harness.Step();
    }
};

TEST(ButtonScaleFxTest, SwellsPerPressAndRestoresTheEnabledScaleOnRelease) {
    ElementWorld w;
    auto* fx = w.element->AddComponent<game::ButtonScaleFx>();
    // Lets the component take its original scale before the first press changes it.
    w.harness.Step();
    EXPECT_EQ(fx->originalScale, Vector3(2.0f, 2.0f, 1.0f));
    w.Finger(0, true, w.centre);
    EXPECT_NEAR(w.element->transform()->localScale().x, 2.2f, 1e-5f);
    // Each press multiplies the current scale by 1.1, so they build on one another: 2 to 2.2 to
    // 2.42.
    w.Finger(1, true, w.centre);  // a second finger before any release
    EXPECT_NEAR(w.element->transform()->localScale().x, 2.42f, 1e-5f);
    // The first release restores the full original scale although finger 1 is still down; the
    // second one then changes nothing.
    w.Finger(0, false, w.centre);
    EXPECT_EQ(w.element->transform()->localScale(), fx->originalScale);
    w.Finger(1, false, w.centre);
    EXPECT_EQ(w.element->transform()->localScale(), fx->originalScale);

    // Disabled while pressed: back to its own size, and presses no longer swell it.
    w.Finger(0, true, w.centre);
    fx->SetEnabled(false);
    EXPECT_EQ(w.element->transform()->localScale(), fx->originalScale);
    // Lifts the finger first, so that the next event is a new press on the disabled effect.
    w.Finger(0, false, w.centre);
    w.Finger(0, true, w.centre);
    EXPECT_EQ(w.element->transform()->localScale(), fx->originalScale);
}

TEST(ButtonSoundFxTest, ClicksOnPressAndOnRelease) {
    ElementWorld w;
    game::testing::RegisterTestClip("Sounds/test_down", 1.0f);
    game::testing::RegisterTestClip("Sounds/test_up", 1.0f);
    auto* fx = w.element->AddComponent<game::ButtonSoundFx>();
    fx->TouchDownClipPath = "Sounds/test_down";
    fx->TouchUpClipPath = "Sounds/test_up";
    // Lists the names of the clips now sounding in the shared pool, in the order of its sources.
    auto playing = [] {
        std::vector<std::string> names;
        for (const auto& s : game::SoundManager::SharedInstance().reusableAudioSources())
            if (s && s->isPlaying() && s->clip()) names.push_back(s->clip()->name());
        return names;
    };
    w.Finger(0, true, w.centre);
    EXPECT_EQ(playing(), (std::vector<std::string>{"test_down"}));
    w.Finger(0, false, w.centre);
    // The press clip lasts 1 s and only a frame has passed, so it still sounds beside the release
    // clip.
    EXPECT_EQ(playing(), (std::vector<std::string>{"test_down", "test_up"}));
    // A press outside every element is nobody's.
    w.Finger(0, true, Vector2(900.0f, 100.0f));
    EXPECT_EQ(playing().size(), 2u);
}

}  // namespace
