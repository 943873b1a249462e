#pragma once
// The salon's framing: where the camera, the customer, the mirror and the room's two sides go for
// a screen of a given shape. The table strip is fixed in the world (its top at y -0.95, the view's
// bottom at -2.6); the rule widens the view until the five tools of a page fit across it, and
// sizes the customer with the view's height so that head and hair fill at least 40 % of the
// screen on every shape, from 4:3 tablets to 19.5:9 phones.
#include <array>

#include "content/photobooth/photo_booth_layout.h"
#include "content/photobooth/salon_parallax.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace content {

struct SalonFraming {
    float viewHalfHeight = 2.6f;   // the camera's orthographic size
    float viewHalfWidth = 4.16f;   // viewHalfHeight × aspect
    float cameraY = 0.0f;          // world y of the camera while the rig rests
    float customerScale = 1.0f;    // of the character, its chair and its touch areas
    engine::Vector2 customerAt{};  // world position of the head's centre while the rig rests
    engine::Vector2 mirrorAt{};    // world position of the mirror's centre
    float mirrorScale = 1.0f;
    float sideX = 3.0f;      // world |x| of the room's two sides (which stand on the floor line)
    float sideScale = 1.0f;  // of the room's sides, so that they fit between mirror and edge
    // The photo booth's camera frames the customer whole: every hairstyle grown to full length,
    // a bow on top and a margin of backdrop all round. Its shape is the photo's.
    engine::Vector2 photoAt{};     // world centre of the photo while the rig rests
    float photoHalfHeight = 2.7f;  // the photo camera's orthographic size
    float boothScale = 1.0f;       // of the booth (backdrop and curtains) round the photo
};

inline constexpr float kSalonViewBottom = -2.6f;  // world y of the view's bottom edge
inline constexpr float kSalonTableTop = -0.95f;   // world y of the table strip's top
inline constexpr float kSalonRigY = 0.8f;         // world y of the camera rig at rest
inline constexpr float kSalonFloorLine = -0.5f;   // world y where the wall meets the floor
// The room's sides are drawn standing on the floor line, about ±1.05 wide and 2.75 tall, and
// scaled to the room there is.
inline constexpr float kSalonSideHalfWidth = 1.05f;
inline constexpr float kSalonSideHeight = 2.75f;
// The photo's shape and the head-unit box it must show, to the ribbons' outer edges: the widest
// grown hair (Zara's puff, 1.4 to each side), the tallest (her puff again, 1.36 up) with room for
// a bow on it, and the beard (Otto's, 1.3 down); head units are the character's own, before the
// customer scale.
inline constexpr float kPhotoAspect = float(kPhotoWidth) / float(kPhotoHeight);
inline constexpr float kPhotoHairHalfWidth = 1.42f;
inline constexpr float kPhotoHairTop = 1.45f;
inline constexpr float kPhotoHairBottom = -1.4f;
inline constexpr float kPhotoMargin = 0.08f;  // backdrop left round the hair, head units

SalonFraming FrameSalon(float aspect);

// Applies the framing to the scene's objects (found by name under "CameraHolder": "Main Camera",
// "CharacterStage", "Mirror", "RoomLeft", "RoomRight", "RadioShelf", the booth's "CameraPhoto"
// and "PrintCamera"; and "Wall" and "PhotoBooth" in the world) whenever the screen changes
// shape, and adds the parallax offset of the frame on top.
class SalonFramer : public engine::Component {
public:
    // World-unit shift per layer for a parallax offset of 1: the wall moves most, the customer
    // least, the table (the nearest, where the tools are) not at all.
    static constexpr float kWallDepth = 1.0f, kMirrorDepth = 0.6f, kCustomerDepth = 0.3f;

    const SalonFraming& framing() const { return framing_; }
    const SalonParallax& parallax() const { return parallax_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
    void Place(engine::Vector2 parallax);

    enum Layer {
        kCamera,
        kStage,
        kMirror,
        kLeft,
        kRight,
        kRadio,
        kToolArea,
        kPhotoCamera,
        kPrintCamera,
        kWall,
        kBooth,
        kLayers
    };
    engine::Transform* LayerAt(int which) const { return layers_[std::size_t(which)].Get(); }

    SalonFraming framing_;
    SalonParallax parallax_;
    std::array<engine::Ref<engine::Transform>, kLayers> layers_{};  // found once, in Start
    engine::Vector2 placed_{0.0f};  // the parallax offset the layers were last placed for
    int width_ = 0, height_ = 0;
};

}  // namespace content
