#include "content/photobooth/salon_framing.h"

#include <algorithm>
#include <cmath>

#include "content/photobooth/salon_parallax.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/device_tilt.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr float kRestHalfHeight = 2.6f;  // the view on a 16:10 screen and wider
// Half the width the tools strip needs: five tool targets 1.38 apart, 1.3 wide, and a margin.
constexpr float kToolsHalfSpan = 3.55f;
constexpr float kCustomerScale = 1.6f;     // the character's size on a 16:10 screen
constexpr float kHairAboveHead = 1.26f;    // the tallest hair (Zara's puff) over the head's centre
constexpr float kHeadroom = 0.08f;         // between the hair's top and the view's edge
constexpr float kMirrorHalfWidth = 1.95f;  // as drawn, at scale 1
// The character's tool area as built: 3.6 × 3.5 around its centre.
constexpr Vector2 kToolAreaSize{3.6f, 3.5f};

}  // namespace

SalonFraming FrameSalon(float aspect) {
    // A broken size must not blow the view up (NaN fails every comparison: the 16:10 frame).
    aspect = aspect > 0.0f ? std::min(std::max(aspect, 0.25f), 4.0f) : 1.6f;
    SalonFraming f;
    f.viewHalfHeight = std::max(kRestHalfHeight, kToolsHalfSpan / aspect);
    f.viewHalfWidth = f.viewHalfHeight * aspect;
    f.cameraY = kSalonViewBottom + f.viewHalfHeight;  // the table strip keeps its place
    const float grow = f.viewHalfHeight / kRestHalfHeight;
    const float top = f.cameraY + f.viewHalfHeight;
    f.customerScale = kCustomerScale * grow;
    f.customerAt = {0.0f, top - f.customerScale * kHairAboveHead - kHeadroom * grow};
    f.mirrorScale = grow;
    f.mirrorAt = {0.0f, f.customerAt.y + 0.3f * grow};
    const float space = f.viewHalfWidth - kMirrorHalfWidth * f.mirrorScale;
    // The sides are drawn from the floor line up to kSalonSideHeight; they fit beside the mirror
    // and under the view's top edge.
    const float tall = (top - kSalonFloorLine - 0.05f) / kSalonSideHeight;
    f.sideScale = std::clamp(std::min(space / (2.0f * kSalonSideHalfWidth), tall), 0.5f, 1.1f);
    // Beside the mirror, with the wall's extra width on wide screens left outside.
    f.sideX = kMirrorHalfWidth * f.mirrorScale + std::min(space * 0.5f, 1.5f);
    // The photo: as wide as the hair and its margin, as tall as hair and beard, whichever asks
    // more of the portrait shape; its top edge a margin over the tallest hair.
    const float halfHeight = std::max((kPhotoHairHalfWidth + kPhotoMargin) / kPhotoAspect,
                                      0.5f * (kPhotoHairTop - kPhotoHairBottom) + kPhotoMargin);
    f.photoHalfHeight = f.customerScale * halfHeight;
    f.photoAt =
        f.customerAt + Vector2(0.0f, f.customerScale * (kPhotoHairTop + kPhotoMargin - halfHeight));
    f.boothScale = grow;
    return f;
}

void SalonFramer::Start() {
    Transform* rig = transform();
    const char* names[kLayers] = {"Main Camera",     "CharacterStage", "Mirror",
                                  "RoomLeft",        "RoomRight",      "RadioShelf",
                                  "UseToolCollider", "CameraPhoto",    "PrintCamera"};
    for (int i = 0; i < kWall; ++i)
        layers_[std::size_t(i)] = rig->Find(names[i]);
    for (int i : {int(kWall), int(kBooth)})
        if (engine::GameObject* g = engine::GameObject::Find(i == kWall ? "Wall" : "PhotoBooth"))
            layers_[std::size_t(i)] = g->transform();
    Apply();
    Place(placed_);
}

void SalonFramer::Apply() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    framing_ = FrameSalon(float(width_) / float(std::max(height_, 1)));
    if (Transform* camera = LayerAt(kCamera)) {
        if (auto* c = camera->GetComponent<engine::Camera>())
            c->orthographicSize = framing_.viewHalfHeight;
        Vector3 at = camera->localPosition();
        at.y = framing_.cameraY - kSalonRigY;
        camera->SetLocalPosition(at);
        // The print is drawn over the main view by its own camera: the same view, always.
        if (Transform* print = LayerAt(kPrintCamera)) {
            print->SetLocalPosition(at);
            auto* main = camera->GetComponent<engine::Camera>();
            auto* p = print->GetComponent<engine::Camera>();
            if (main && p) p->orthographicSize = main->orthographicSize;
        }
    }
    if (Transform* photo = LayerAt(kPhotoCamera))
        if (auto* c = photo->GetComponent<engine::Camera>())
            c->orthographicSize = framing_.photoHalfHeight;
    // The booth hangs on its page round the photo; only its height and size follow the framing.
    if (Transform* booth = LayerAt(kBooth)) {
        const Vector3 at = booth->localPosition();
        booth->SetLocalPosition({at.x, framing_.photoAt.y, at.z});
        booth->SetLocalScale(Vector3(framing_.boothScale));
    }
}

void SalonFramer::Place(Vector2 lean) {
    const auto shift = [&](float depth) { return lean * (SalonParallax::kMaxShift * depth); };
    const auto put = [&](int layer, Vector2 at, float depth, float z, float scale) {
        if (Transform* t = LayerAt(layer)) {
            const Vector2 p = at + shift(depth) - Vector2(0.0f, kSalonRigY);
            t->SetLocalPosition({p.x, p.y, z});
            t->SetLocalScale({scale, scale, 1.0f});
        }
    };
    const SalonFraming& f = framing_;
    put(kStage, f.customerAt, kCustomerDepth, 0.0f, f.customerScale);
    put(kMirror, f.mirrorAt, kMirrorDepth, 0.0f, f.mirrorScale);
    // The photo camera rides with the customer, so the photo frames it wherever it leans to.
    if (Transform* photo = LayerAt(kPhotoCamera)) {
        const Vector2 p = f.photoAt + shift(kCustomerDepth) - Vector2(0.0f, kSalonRigY);
        photo->SetLocalPosition({p.x, p.y, photo->localPosition().z});
    }
    const float sideY = kSalonFloorLine;
    put(kLeft, {-f.sideX, sideY}, kWallDepth, 0.0f, f.sideScale);
    put(kRight, {f.sideX, sideY}, kWallDepth, 0.0f, f.sideScale);
    // The radio's shelf hangs on the right side, between the picture and the bottles.
    put(kRadio, Vector2(f.sideX - 0.05f * f.sideScale, sideY + 1.25f * f.sideScale), kWallDepth,
        0.5f, f.sideScale);
    // The tool area covers the hair from just above the table to the view's top edge, and
    // never the table, whose fingers are the tools'.
    if (Transform* area = LayerAt(kToolArea)) {
        const float bottom = kSalonTableTop + 0.1f, top = f.cameraY + f.viewHalfHeight;
        const Vector2 at = Vector2(0.0f, 0.5f * (bottom + top)) + shift(kCustomerDepth);
        area->SetLocalPosition({at.x, at.y - kSalonRigY, -0.5f});
        area->SetLocalScale({f.customerScale, (top - bottom) / kToolAreaSize.y, 1.0f});
    }
    // The wall stays in the world (the rig slides along it); it shifts as far as the room's sides.
    if (Transform* wall = LayerAt(kWall)) {
        const Vector2 s = shift(kWallDepth);
        wall->SetLocalPosition({s.x, s.y, 0.0f});
    }
}

void SalonFramer::LateUpdate() {
    bool moved = false;
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) {
        Apply();
        moved = true;
    }
    const bool fingerDown = engine::Input::touchCount() > 0;
    parallax_.Step(engine::DeviceTilt::Read(), fingerDown, engine::Time::deltaTime());
    // Only a real change moves the layers: a moved stage makes the whole head of hair skin
    // again, which a still frame must not pay for.
    if (moved || parallax_.offset() != placed_) {
        placed_ = parallax_.offset();
        Place(placed_);
    }
}

}  // namespace content
