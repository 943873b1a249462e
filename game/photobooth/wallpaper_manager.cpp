#include "game/photobooth/wallpaper_manager.h"

#include <cmath>
#include <future>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/platform/file_drop.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/picture_reader.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/character/character_animation.h"
#include "game/common/shared_game_state.h"
#include "game/common/sound_manager.h"
#include "game/photobooth/screenshot.h"
#include "game/salon/character_holder.h"

namespace game {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Vector3;

namespace {

Matrix4x4 AboutCentre(const Matrix4x4& m) {
    const Matrix4x4 toCentre = glm::translate(Matrix4x4(1.0f), Vector3(0.5f, 0.5f, 0.0f));
    const Matrix4x4 fromCentre = glm::translate(Matrix4x4(1.0f), Vector3(-0.5f, -0.5f, 0.0f));
    return toCentre * m * fromCentre;
}

void PlayCharacterIdle() {
    GameObject* setup = GameObject::Find("SetupScene");
    CharacterHolder* holder = setup ? setup->GetComponent<CharacterHolder>() : nullptr;
    if (CharacterAnimation* character = holder ? holder->characterAnimation.Get() : nullptr)
        character->PlayIdleAnimation();
}

}  // namespace

void WallpaperManager::OnEnable() {
    dropSubscription_ = engine::FileDrop::OnFileDropped.Subscribe(
        [this](const std::string& path) { DidSelectPhoto(path); });
}

void WallpaperManager::Start() {
    if (GameObject* g = GameObject::Find(kWallpaperObject))
        if (auto* renderer = g->GetComponent<engine::MeshRenderer>())
            wallpaperMaterial = renderer->material;
    if (!wallpaperMaterial)
        engine::Log::Warning(std::string("[photobooth] no \"") + kWallpaperObject +
                             "\" to show the backdrop on");
    ChangeTexture();
    if (engine::AnimationState* roll = RollState()) roll->speed = 1.0f;
    wallpaperState = kNormal;
}

void WallpaperManager::Update() {
    if (!photoRollTexture || !wallpaperMaterial) return;
    // A chosen picture keeps its own proportions on the backdrop.
    const float aspect = float(photoRollTexture->width()) / float(photoRollTexture->height());
    wallpaperMaterial->SetMatrix(kRotationProperty, FitPicture(aspect, backdropAspect));
}

void WallpaperManager::OnDisable() {
    if (dropSubscription_) engine::FileDrop::OnFileDropped.Unsubscribe(dropSubscription_);
    dropSubscription_ = 0;
}

void WallpaperManager::ChangeTexture() {
    const std::string number = std::to_string(materialIndex);
    SharedGameState::Instance().currentBackgroundName = kNamePrefix + number;
    auto texture = engine::Resources::Load<engine::Texture2D>(kTexturePrefix + number);
    if (!texture)
        engine::Log::Warning(std::string("[photobooth] no wallpaper at ") + kTexturePrefix +
                             number);
    if (wallpaperMaterial && texture) wallpaperMaterial->mainTexture = texture;
    if (++materialIndex > kWallpaperCount) materialIndex = 1;
}

void WallpaperManager::AnimateNormalTextureChange() {
    if (!canCancel) return;
    isAnimating = true;
    StartChange(NormalChange());
}

void WallpaperManager::toggleNormalTexture() {
    if (canCancel) AnimateNormalTextureChange();
}

void WallpaperManager::startWebcam() {
    if (!canCancel || wallpaperState == kWebcam) return;
    isAnimating = true;
    StartChange(WebcamChange());
}

void WallpaperManager::showPhotoRoll() {
    if (!canCancel) return;
    Screenshot::LoadImageFromPhotoRoll(gameObject()->name());
}

void WallpaperManager::DidSelectPhoto(const std::string& message) {
    if (!canCancel) {
        engine::Log::Info("[photobooth] the backdrop is changing: picture " + message +
                          " not taken");
        return;
    }
    isAnimating = true;
    StartChange(PhotoRollChange(message));
}

void WallpaperManager::setTextureState(WallpaperState newState) {
    if (newState == wallpaperState) return;
    resetPhotorollTexture();
    resetWebcam();
    wallpaperState = newState;
    // A painted wallpaper fills the backdrop as it is, whatever the last picture needed.
    if (wallpaperMaterial) wallpaperMaterial->SetMatrix(kRotationProperty, Matrix4x4(1.0f));
}

void WallpaperManager::resetWebcam() {
    // No device camera is opened on this platform, so there is nothing to stop.
}

void WallpaperManager::resetPhotorollTexture() {
    if (!photoRollTexture) return;
    if (wallpaperMaterial && wallpaperMaterial->mainTexture == photoRollTexture)
        wallpaperMaterial->mainTexture.reset();
    photoRollTexture.reset();
    engine::Resources::UnloadUnusedAssets();
}

Matrix4x4 WallpaperManager::PictureOrientation(float angle, float w, float h) {
    const float m = std::max(w, h);
    // A camera that has not started reports no size: there is nothing to scale by yet.
    if (!(m > 0.0f) || !std::isfinite(m)) return Matrix4x4(1.0f);
    const Matrix4x4 r =
        glm::rotate(Matrix4x4(1.0f), glm::radians(angle), Vector3(0.0f, 0.0f, 1.0f));
    return AboutCentre(r * glm::scale(Matrix4x4(1.0f), Vector3(w / m, h / m, 1.0f)));
}

Matrix4x4 WallpaperManager::FitPicture(float pictureAspect, float backdropAspect) {
    if (!(pictureAspect > 0.0f) || !(backdropAspect > 0.0f) || !std::isfinite(pictureAspect) ||
        !std::isfinite(backdropAspect))
        return Matrix4x4(1.0f);
    // The backdrop's texture coordinates cover a centred part of the picture of its own shape.
    const Vector3 scale = pictureAspect > backdropAspect
                              ? Vector3(backdropAspect / pictureAspect, 1.0f, 1.0f)
                              : Vector3(1.0f, pictureAspect / backdropAspect, 1.0f);
    return AboutCentre(glm::scale(Matrix4x4(1.0f), scale));
}

engine::AnimationState* WallpaperManager::RollState() const {
    GameObject* g = animatedWallpaper.Get();
    auto* anim = g ? g->GetComponent<engine::Animation>() : nullptr;
    return anim ? anim->GetState(kRollClip) : nullptr;
}

void WallpaperManager::StartChange(engine::Sequence change) {
    // A change asked for while the last one rolls down replaces it: the backdrop rolls up again
    // from where it is.
    StopSequence("change");
    StartSequence(std::move(change), "change");
}

engine::Sequence WallpaperManager::RollUp() {
    canCancel = false;
    SoundManager::SharedInstance().PlaySoundClip(kRollSound);
    engine::AnimationState* roll = RollState();
    if (!roll) co_return;
    roll->speed = 1.0f;
    auto* anim = animatedWallpaper.Get()->GetComponent<engine::Animation>();
    anim->Play(kRollClip);
    while (animatedWallpaper && anim->isPlaying())
        co_await engine::EndOfFrame();
}

engine::Sequence WallpaperManager::RollDown() {
    engine::AnimationState* roll = RollState();
    if (roll) {
        roll->speed = -1.0f;
        roll->time = roll->length();
        animatedWallpaper.Get()->GetComponent<engine::Animation>()->Play(kRollClip);
    }
    canCancel = true;
    if (roll) {
        auto* anim = animatedWallpaper.Get()->GetComponent<engine::Animation>();
        while (animatedWallpaper && anim->isPlaying())
            co_await engine::EndOfFrame();
    }
    isAnimating = false;
}

engine::Sequence WallpaperManager::NormalChange() {
    co_await RollUp();
    setTextureState(kNormal);
    co_await engine::EndOfFrame();
    ChangeTexture();
    co_await RollDown();
}

engine::Sequence WallpaperManager::WebcamChange() {
    co_await RollUp();
    setTextureState(kWebcam);
    // This platform opens no device camera; the backdrop keeps the picture it had.
    engine::Log::Info("[photobooth] no device camera here: the backdrop stays as it is");
    co_await engine::EndOfFrame();
    co_await RollDown();
}

engine::Sequence WallpaperManager::PhotoRollChange(std::string path) {
    // Decoding a large photo takes a while: it runs beside the roll-up, off the main thread.
    auto load = std::make_shared<std::future<engine::PictureResult>>(
        std::async(std::launch::async, [path] { return engine::PictureReader::ReadFile(path); }));
    co_await RollUp();
    canCancel = false;
    // Polled by hand: a lambda owning a copy of `load` inside a co_await expression is released
    // twice by this compiler's coroutines (seen with AddressSanitizer).
    while (load->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await engine::NextFrame();
    engine::PictureResult result = load->get();
    if (result.ok()) {
        resetPhotorollTexture();
        setTextureState(kPhotoRoll);
        auto texture =
            std::make_shared<engine::Texture2D>(result.picture.width, result.picture.height);
        texture->name = "PhotoRoll";
        texture->SetPixels32(result.picture.pixels);
        texture->Apply();
        photoRollTexture = texture;
        if (wallpaperMaterial) wallpaperMaterial->mainTexture = texture;
        Update();  // its proportions from the first frame it shows
        engine::Log::Info("[photobooth] backdrop picture from " + path);
    } else {
        // The backdrop stays as it was; the roll-down below gives the buttons back.
        engine::Log::Warning("[photobooth] dropped file " + path + " not shown: " + result.error);
    }
    co_await engine::EndOfFrame();
    PlayCharacterIdle();
    co_await RollDown();
}

}  // namespace game
