#include "game/photobooth/photo_booth_photo.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/photobooth/flash.h"
#include "game/photobooth/photo_booth_objects.h"
#include "game/tools/touch_handler.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void PhotoBoothPhoto::Start() {
    startPosition = transform()->localPosition();
}

void PhotoBoothPhoto::Update() {
    if (!didFinishAnimation) {
        engine::Animation* clips = Clips();
        engine::AnimationState* slide = clips ? clips->GetState(kSlideClip) : nullptr;
        // Without its clip the photo simply counts as arrived.
        if (slide && slide->normalizedTime() < kReadyAt) return;
        didFinishAnimation = true;
    }
    if (isAnimating) {
        engine::Transform* t = transform();
        const float step = std::min(1.0f, kDismissSpeed * engine::Time::deltaTime());
        t->SetLocalPosition(glm::mix(t->localPosition(), targetPosition, step));
        if (glm::distance(t->localPosition(), targetPosition) < kArrived) {
            isAnimating = false;
            SetTouchDisabled(false);
            t->SetLocalPosition(startPosition);
            if (engine::Animation* clips = Clips()) clips->Play(kIdleClip);
            isBlockingTouch = false;
            engine::Destroy(this);
        }
        return;
    }
    if (engine::Input::touchCount() > 0) BeginDismissal();
}

void PhotoBoothPhoto::AnimatePhoto() {
    if (engine::Animation* clips = Clips()) {
        clips->Stop();
        clips->Play(kSlideClip);
    }
    SetTouchDisabled(true);
    targetPosition = transform()->localPosition();
    targetPosition.y = kTargetY;
    if (GameObject* g = GameObject::Find(kPrintCameraName))
        printCamera_ = g->GetComponent<engine::Camera>();
    StartSequence(BlockTouchLater(), "block touch");
    StartSequence(DrawPrintAfterFades(), "draw print");
}

engine::Sequence PhotoBoothPhoto::BlockTouchLater() {
    co_await engine::Seconds(kBlockTouchDelay);
    isBlockingTouch = true;
    // A dismissal may already be under way: stopping it here would leave the photo halfway and
    // the salon without touch. isAnimating is left as it is.
}

engine::Sequence PhotoBoothPhoto::DrawPrintAfterFades() {
    // This sequence starts after the flash's, so at the end of each frame it runs after the flash
    // has drawn its white or its dimming, and the print lands on top.
    while (true) {
        co_await engine::EndOfFrame();
        if (engine::Camera* camera = printCamera_.Get()) camera->Render();
    }
}

void PhotoBoothPhoto::BeginDismissal() {
    isAnimating = true;
    GameObject* cameraButton = GameObject::Find(photo_booth::kCameraButton);
    Flash* flash = cameraButton ? cameraButton->GetComponent<Flash>() : nullptr;
    if (flash)
        flash->removeBlack();
    else
        engine::Log::Warning("[photobooth] no Flash on \"Camera\" to lift the dimming");
    photo_booth::ShowSelectCharacterButtons(true);
    photo_booth::SetBackdropButtonsEnabled(true);
}

void PhotoBoothPhoto::SetTouchDisabled(bool disabled) {
    if (!touchHandler_) {
        if (GameObject* g = GameObject::Find("TouchHandler"))
            touchHandler_ = g->GetComponent<TouchHandler>();
    }
    if (TouchHandler* handler = touchHandler_.Get()) handler->disableTouch = disabled;
}

engine::Animation* PhotoBoothPhoto::Clips() const {
    return gameObject()->GetComponent<engine::Animation>();
}

}  // namespace game
