#pragma once
// PhotoRenderer: the start screen's portraits. When the screen opens it builds each character in
// turn with its frame's haircut, renders it once into a pooled texture and shows that on the
// frame; the white cover (FadeInStartScene on the same object) is held until the last one is done.
// A chosen portrait comes alive: its character is built again and rendered every frame, playing
// its "select" clip and voice. Every texture it takes goes back to the pool when it goes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"
#include "game/salon/character_holder.h"
#include "game/scenes/character_photo.h"

namespace game {

class PhotoRenderer : public engine::Component {
public:
    static constexpr int kSmallPortrait = 256;  // pixels, screens up to kWideScreen wide
    static constexpr int kLargePortrait = 512;  // pixels, wider screens
    static constexpr int kWideScreen = 1024;    // pixels
    static constexpr const char* kSelectClip = "select";
    static constexpr const char* kCoverPlane = "CoverPlane";

    // The portrait frames, in display order; each has a CharacterPhoto and a collider.
    std::vector<engine::Ref<engine::GameObject>> photoFrames;
    engine::Ref<engine::Camera> renderCamera;  // disabled except while it draws a portrait
    engine::Ref<engine::GameObject> renderNode;
    engine::Ref<engine::GameObject> character;
    engine::Ref<CharacterHolder> characterHolder;
    std::vector<std::shared_ptr<engine::RenderTexture>> renderTextures;  // all taken so far
    std::vector<engine::Ref<CharacterPhoto>> characterPhotos;
    engine::SequenceHandle renderCharacterSequence;
    std::int32_t currentIndex = 0;
    // Share of the screen height a portrait takes when looked at closely; 0 = unknown. The
    // pictures are rendered no bigger than that, which is most of the start-up cost.
    float shownHeightFraction = 0.0f;

    // 256 pixels up to kWideScreen wide, else 512; no larger than the next power of two of
    // shownHeight pixels when that is given (0: no cap).
    static int PortraitSize(int screenWidth, int shownHeight = 0);
    bool HasFinishedRenderingCharacters() const;
    // Renders the next portrait, or finishes: cover may lift, frames take fingers.
    void renderAllCharacters();
    std::shared_ptr<engine::RenderTexture> getRenderTexture();
    // Builds the portrait's character under the render node; false (one log line) when its
    // character or haircut does not exist.
    bool initCharacter(const CharacterPhoto& photo);
    void ResetCharacterAndHolder();
    // Brings the portrait on this frame to life; nothing for a frame of no portrait.
    void animatePhoto(engine::GameObject* frame);
    // The frames whose portrait could not be made (left empty, never choosable).
    bool IsSkipped(std::size_t index) const { return index < skipped_.size() && skipped_[index]; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence RenderPortrait(engine::Ref<CharacterPhoto> photo, std::size_t index);
    engine::Sequence LivePortrait(engine::Ref<CharacterPhoto> photo);
    void ShowTexture(const CharacterPhoto& photo, std::shared_ptr<engine::RenderTexture> texture);
    void HoldFirstPose(bool playing);
    void ReleaseTextures();

    std::vector<bool> skipped_;
};

}  // namespace game
