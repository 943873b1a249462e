#pragma once
// CharacterLook: what makes one customer different from another — skin, eyes, face shape, mouth,
// nose, ears, extras — read by the shared face and body builders. Head-local units: the head
// is about 1.2 wide and centred on the origin, +y up, +z towards the viewer.
#include <string>

#include "engine/core/math.h"

namespace content {

enum class FaceShape { kRound, kOval, kSoftSquare, kPear };
enum class MouthStyle { kGrin, kSmile, kToothy };
enum class NoseStyle { kButton, kTiny, kRound, kWide };

struct CharacterLook {
    std::string name;
    engine::Color32 skin;
    engine::Color32 iris;
    engine::Color32 brow;
    engine::Color32 cape;
    FaceShape faceShape = FaceShape::kRound;
    engine::Vector2 faceRadii{0.6f, 0.62f};
    float eyeSpacing = 0.23f;  // half the distance between the eye centres
    float eyeY = 0.02f;
    engine::Vector2 eyeRadii{0.14f, 0.165f};
    float irisRadius = 0.1f;
    float browLift = 0.09f;  // above the top of the eye
    float browTilt = 0.0f;   // degrees, positive raises the outer ends
    float browThickness = 0.045f;
    float mouthY = -0.3f;
    float mouthWidth = 0.3f;
    MouthStyle mouth = MouthStyle::kGrin;
    NoseStyle nose = NoseStyle::kButton;
    float earRadius = 0.12f;
    bool lashes = false;  // three little flicks at the outer top of each eye
    bool freckles = false;
    bool rosyCheeks = false;
    bool glasses = false;
    bool baldTop = false;
    // How far the upper lids hang over the eyes at rest, 0..1; 0 leaves the eyes wide open.
    float restLid = 0.0f;
};

}  // namespace content
