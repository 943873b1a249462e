#pragma once
// PhotoBoothPhoto: the printed photo's slide-in and dismissal. Added to "photobooth_photo" for one
// shot: AnimatePhoto() plays "photo_slide" and takes the salon's touch away; once the slide is
// (nearly) over, a touch anywhere sends the photo down and out, lifts the dimming and gives the
// salon back; then the component removes itself. While it exists it also draws the print after
// the frame's fades, so the dimming stays behind it.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine

namespace game {

class TouchHandler;

class PhotoBoothPhoto : public engine::Component {
public:
    static constexpr const char* kSlideClip = "photo_slide";
    static constexpr const char* kIdleClip = "photo_idle";
    static constexpr const char* kPrintCameraName = "PrintCamera";
    static constexpr float kReadyAt = 0.97f;         // normalised time of the slide
    static constexpr float kBlockTouchDelay = 1.9f;  // seconds after the slide starts
    static constexpr float kTargetY = -0.4f;         // local y the dismissal slides to
    static constexpr float kDismissSpeed = 3.0f;     // lerp factor per second
    static constexpr float kArrived = 0.1f;          // local units from the target

    // Slides the photo in and disables the salon's touch handling.
    void AnimatePhoto();

    bool isAnimating = false;              // the dismissal slide runs
    bool didFinishAnimation = false;       // latched: the slide reached kReadyAt
    bool isBlockingTouch = false;          // set 1.9 s after the slide starts, cleared at the end
    engine::Vector3 targetPosition{0.0f};  // local
    engine::Vector3 startPosition{0.0f};   // local, where the photo rests

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence BlockTouchLater();
    engine::Sequence DrawPrintAfterFades();
    void BeginDismissal();
    void SetTouchDisabled(bool disabled);
    engine::Animation* Clips() const;

    engine::Ref<TouchHandler> touchHandler_;
    engine::Ref<engine::Camera> printCamera_;
};

}  // namespace game
