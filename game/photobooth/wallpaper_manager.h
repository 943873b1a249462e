#pragma once
// WallpaperManager: what hangs behind the character in the photo booth — one of six painted
// wallpapers, the device camera's live picture (mirrored, as a child expects of a mirror), or a
// picture the player chose (the picture picker, the browser's file chooser, or a picture file
// dropped on the window). Every change is staged: the backdrop rolls up with a
// sound, its picture is swapped, and it rolls down again. The current wallpaper's name is kept in
// the game state for the photo's report.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"
#include "game/photobooth/wallpaper_state.h"

namespace engine {
class AnimationState;
class GameObject;
class Material;
class Texture2D;
}  // namespace engine

namespace game {

class WallpaperManager : public engine::Component {
public:
    static constexpr int kWallpaperCount = 6;
    static constexpr const char* kRollClip = "wallpaper_up";
    static constexpr const char* kRollSound = "Sounds/photobooth_background_action";
    static constexpr const char* kTexturePrefix = "PhotoBooth/Textures/PhotoBoothBg";
    static constexpr const char* kNamePrefix = "PhotoBoothBg";
    static constexpr const char* kWallpaperObject = "PhotoBoothWallpaper";
    static constexpr const char* kRotationProperty = "_Rotation";

    // Shows painted wallpaper materialIndex and moves materialIndex on (6 is followed by 1).
    void ChangeTexture();
    // Staged change to the next painted wallpaper; ignored unless canCancel.
    void AnimateNormalTextureChange();
    void toggleNormalTexture();
    // Staged change to the device camera; ignored unless canCancel, or while it is shown.
    void startWebcam();
    // Asks for a picture: the booth's own picker on desktop, the browser's file chooser on the web.
    void showPhotoRoll();
    // Staged change to the picture in the file at message. A file that is not a readable PNG or
    // JPEG (regular, at most 32 MB, at most 8192 x 8192) keeps the current backdrop.
    void DidSelectPhoto(const std::string& message);
    void setTextureState(WallpaperState newState);
    void resetWebcam();
    void resetPhotorollTexture();

    // Texture-coordinate matrix turning a w x h camera picture by angle degrees and scaling it
    // to its aspect about the centre; the identity when there is no size yet.
    static engine::Matrix4x4 PictureOrientation(float angle, float w, float h);
    // Texture-coordinate matrix that fills a backdrop of backdropAspect (width / height) with a
    // picture of pictureAspect, unstretched, trimming the longer side evenly.
    static engine::Matrix4x4 FitPicture(float pictureAspect, float backdropAspect);
    // The texture-coordinate matrix m, then the picture turned over left to right.
    static engine::Matrix4x4 MirrorPicture(const engine::Matrix4x4& m);

    engine::Ref<engine::GameObject> animatedWallpaper;  // carries the "wallpaper_up" clip
    // The webcam button, hidden at start; shown once the platform finds a camera (a browser
    // answers a moment after the page loads) and the family allows it.
    engine::Ref<engine::GameObject> webcamButton;
    bool isAnimating = false;                             // a change is under way
    bool canCancel = true;                                // a new change may be asked for
    int materialIndex = 1;                                // the next painted wallpaper, 1 ... 6
    std::shared_ptr<engine::Material> wallpaperMaterial;  // of "PhotoBoothWallpaper"
    std::shared_ptr<engine::Texture2D> photoRollTexture;  // only in kPhotoRoll
    std::shared_ptr<engine::Texture2D> webcamTexture;     // only in kWebcam
    WallpaperState wallpaperState = kNormal;
    float backdropAspect = 1.0f;  // width / height of the backdrop picture area

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Sequence RollUp();
    engine::Sequence RollDown();
    engine::Sequence NormalChange();
    engine::Sequence WebcamChange();
    engine::Sequence PhotoRollChange(std::string path);
    engine::AnimationState* RollState() const;
    void UpdateWebcam();
    void OfferWebcam();
    bool OnCameraPage() const;
    void StartChange(engine::Sequence change);

    engine::SubscriptionId dropSubscription_ = 0;
    std::vector<engine::Color32> cameraFrame_;  // reused for every camera frame
    bool webcamOffered_ = false;
};

}  // namespace game
