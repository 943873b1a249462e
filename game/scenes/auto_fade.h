#pragma once
// AutoFade: the one way to change scenes with a fade. The picture (and the sound with it) fades
// to a colour, "LoaderScene" is shown with the target's name in the game state's levelToLoad,
// and the picture and sound fade back in over the loader and the new scene. One instance serves
// the whole run, on a persistent object named "AutoFade": made on first use, or provided by a
// scene, in which case that one becomes the instance.
//
// While a change or a fade runs, further LoadLevel and StartFade calls are ignored (a double tap
// on home, home and the back key together). Fade times <= 0 are instant.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class AutoFade : public engine::Component {
public:
    static constexpr float kFadeOutTime = 0.2f;  // seconds
    static constexpr float kFadeInTime = 1.2f;   // seconds
    static constexpr const char* kLoaderScene = "LoaderScene";
    static constexpr const char* kObjectName = "AutoFade";

    // The instance, made on first use.
    static AutoFade* Instance();
    // A white change: fade out 0.2 s, fade in 1.2 s.
    static void LoadLevel(const std::string& alevelname);
    static void LoadLevel(const std::string& aLevelName, float aFadeOutTime, float aFadeInTime,
                          const engine::Color& aColor);
    // A fade out and back in without a scene change.
    static void StartFade(float aFadeOutTime, float aFadeInTime, const engine::Color& aColor);
    // True from a LoadLevel or StartFade until its fade-in has ended.
    static bool Fading();

    std::string m_LevelName;                    // the scene to change to; empty: fade only
    float opacity() const { return opacity_; }  // 0..1, the cover drawn this frame

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Begin(const std::string& levelName, float fadeOut, float fadeIn, const engine::Color& c);
    engine::Sequence Fade(float aFadeOutTime, float aFadeInTime, engine::Color aColor);

    bool fading_ = false;
    bool retired_ = false;  // a newer instance took over; go once the running fade ends
    float opacity_ = 0.0f;
};

}  // namespace game
