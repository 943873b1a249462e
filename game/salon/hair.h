#pragma once
// Hair: one simulated strand of hair, beard or moustache. Four control points in the strand
// object's local 2D frame (x across, y along the strand at rest, z towards the viewer) carry a
// Lagrange curve that is sampled into the strand's ribbon (CustomLineRenderer) with a colour
// gradient and a frame picked by the curl and frizz factors. A strand never updates
// itself: the character holder disables the component after setup and calls it from outside.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"

namespace game {

class Accessory;        // game/accessories: things stuck to a strand
class ShampooParticle;  // game/tools: foam bubbles on a strand
class CustomLineRenderer;

class Hair : public engine::Component {
public:
    // Sets up a new strand on target, its own object: adds and builds the ribbon, draws the
    // colours with their variance, keeps length as the most the strand may grow back to.
    virtual void InstallInTarget(engine::GameObject* target, float length, float width,
                                 engine::Color32 hairBaseColor, engine::Color32 hairTipColor,
                                 engine::Color32 center1, engine::Color32 center2,
                                 engine::Color32 hairRootColor, int hairVariance, bool beard,
                                 bool mustache);
    // Gradient, straight rest pose at segment length length/4, samples, texture frame.
    virtual void InitialCalculations();
    // Samples the curve into the ribbon and rebuilds its vertices. Allocation-free.
    virtual void UpdatePositions();
    // Picks the ribbon's frame from the curl, frizz and shave state.
    virtual void updateCurlFactor();
    // The gradient again, darkened towards black by wetFactor (clamped to 0..0.4 first); the
    // ribbon's wet look (slimmer, looser locks) follows the wetness too.
    virtual void UpdateColors();
    // A foam bubble rises from the first shampoo particle, with a pop sound 2 s later.
    virtual void PlayShampooParticle();
    // A drip falls from the tip while the strand is wet (wetFactor above 0.35).
    virtual void UpdateWetParticle();
    // One settling step: grow, else bounce, else sag, else nothing (no resampling either).
    virtual void UpdateHair();

    // The colour darkened by one random step count in 0..variance on red, green and blue.
    static engine::Color32 randomColorWithBase(engine::Color32 color, int variance);
    // Straight along +y: (0,0), (0,0.33L), (0,0.66L), (0,L).
    void ResetHair();
    // Pulls each control point in to at most length/4 from the one before it.
    void limitLength();
    // Pushes each control point out to at least length/4 from the one before it.
    void ensureMinimumLength();
    // Colour of the first drawn point: root colour towards base colour by factor.
    void updateRootColor(float factor);
    // Brightens a picked colour's red, green and blue by colorOffset (at most 1 each).
    static engine::Color32 offsetColor(const engine::Color& color, float colorOffset);
    // Starts a ten-frame bounce unless one is running, then settles once.
    void BounceHair();
    // A falling cut piece from drawn point index on.
    void PlayHairCutoffFromIndex(int index);
    // One cut/shave puff at a world position; at most one runs per strand.
    void playParticleSystemAtPosition(const engine::Vector3& position);
    // Builds the strand's puff now, inactive, so its first cut builds nothing.
    void PreparePuff();
    // Tells the foam to go, once the strand has been rinsed (shampooFactor below 0).
    void RemoveShampoo();
    // Accessories beyond drawn point index fall off; those at index or nearer the root stay.
    void tryRemoveAccessoriesAboveIndex(int index);
    // The curve through the control points at parameter t (not clamped: beyond 1 extrapolates).
    engine::Vector2 LagrangeStep(float t) const;

    CustomLineRenderer* customLineRenderer = nullptr;  // on the same object, made at install
    int lengthOfLineRenderer = 0;                      // drawn points; 18 at install
    float length = 0.0f;         // local units; control points sit length/4 apart
    float curlFactor = 0.0f;     // 0..1
    float frizzFactor = 0.0f;    // 0..1; wins over curl when larger
    float wetFactor = 0.0f;      // 0..0.4 once colours are updated; drips above 0.35
    float shampooFactor = 0.0f;  // > 0 foamed; < 0 rinsed, allows RemoveShampoo
    float shaveFactor = 0.0f;    // regrowth of a shaved strand
    float baseWidth = 0.0f;      // ribbon half-width at install
    bool isShaved = false;
    int goDownFramesLeft = 0;  // frames of sagging left
    bool wasGrabbedLastFrame = false;
    bool isBackHair = false;
    std::array<engine::Vector2, 4> p{};  // control points; p[0] is the root at the origin
    engine::Color32 baseColor;
    engine::Color32 centerColor1;
    engine::Color32 centerColor2;
    engine::Color32 tipColor;
    engine::Color32 rootColor;
    float colorOffsetTip = 0.0f;                     // 0..0.1
    float colorOffsetBase = 0.0f;                    // 0..0.05
    float maxLength = 0.0f;                          // the grow tonic stops here
    engine::Ref<engine::GameObject> particleObject;  // the snip puff while it shows
    engine::Ref<engine::GameObject> dropParticleObject;
    std::vector<engine::Ref<ShampooParticle>> shampooParticles;
    std::vector<engine::Ref<Accessory>> accessories;
    int bounceFrame = 0;               // frames of bounce left
    int growFrame = 0;                 // frames of growing left
    std::array<float, 4> distances{};  // comb scratch
    bool isBeard = false;
    bool isMustache = false;

protected:
    // Takes the spent puff along: nothing else refers to it.
    void OnDestroy() override;

private:
    engine::Sequence ClearAfter(engine::Ref<engine::GameObject>* slot,
                                engine::Ref<engine::GameObject> effect, float seconds);
    // The puff's end: kept inactive as the strand's next puff, so a cut does not build one.
    engine::Sequence RetirePuff(engine::Ref<engine::GameObject> puff);
    engine::Ref<engine::GameObject> sparePuff_;
    engine::Sequence PopBubble(engine::Ref<engine::GameObject> bubble);
};

}  // namespace game
