/*
 * Renders the portraits one after another and later brings a chosen one to life. Start fills
 * characterPhotos and skipped_ in step with photoFrames; then renderAllCharacters and
 * RenderPortrait take turns, the first starting a sequence for the next index, the second calling
 * back when its picture is done or cannot be made. Past the last index renderAllCharacters opens
 * the screen instead. The camera, the character and the sequence handle are shared, so one
 * character is built at a time, and animatePhoto reuses all three for LivePortrait. Textures pile
 * up in renderTextures until OnDestroy.
 */
#include "game/scenes/photo_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/common/shared_game_state.h"
#include "game/common/sound_manager.h"
#include "game/salon/save_hair.h"
#include "game/scenes/fade_in_start_scene.h"

namespace game {

namespace {

void SetColliderEnabled(engine::GameObject* frame, bool enabled) {
    if (!frame) return;
    if (auto* collider = frame->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

engine::Animation* PlayerOf(engine::GameObject* g) {
    if (!g) return nullptr;
    return g->GetComponentInChildren<engine::Animation>();
}

}  // namespace

int PhotoRenderer::PortraitSize(int screenWidth, int shownHeight) {
    const int size = screenWidth > kWideScreen ? kLargePortrait : kSmallPortrait;
    if (shownHeight <= 0) return size;
    // The cap doubles from 64 until it covers the shown height or reaches size. A height of 100
    // gives 128; a height of 300 gives 512 on a wide screen, but 256 on a narrow one, where size
    // ends the loop first.
    int cap = 64;
    while (cap < shownHeight && cap < size)
        cap *= 2;
    return std::min(size, cap);
}

void PhotoRenderer::Start() {
    currentIndex = 0;
    characterPhotos.clear();
    skipped_.clear();
    // Both lists get an entry even for an empty frame, so index i means the same frame in all
    // three. A null entry is marked as skipped when its turn comes in RenderPortrait.
    for (const auto& frame : photoFrames) {
        engine::GameObject* f = frame.Get();
        characterPhotos.push_back(f ? f->GetComponent<CharacterPhoto>() : nullptr);
        skipped_.push_back(false);
        SetColliderEnabled(f, false);
    }
    for (const auto& frame : photoFrames)
        if (frame) frame->SetActive(true);
    renderAllCharacters();
}

// The sequences stop first, so that RenderPortrait cannot go on to another portrait and take a
// texture after ReleaseTextures has run.
void PhotoRenderer::OnDestroy() {
    StopAllSequences();
    ResetCharacterAndHolder();
    ReleaseTextures();
    if (engine::Camera* cam = renderCamera.Get()) {
        cam->targetTexture.reset();
        engine::Destroy(cam->gameObject());
    }
    if (renderNode) engine::Destroy(renderNode.Get());
    characterPhotos.clear();
}

// currentIndex counts portraits started, not finished: with five frames this is already true while
// the fifth is being drawn. renderAllCharacters can rely on it because RenderPortrait calls back
// only after its own picture is done.
bool PhotoRenderer::HasFinishedRenderingCharacters() const {
    return currentIndex >= std::int32_t(characterPhotos.size());
}

// RenderPortrait calls this as its very last act, so the sequence stopped here can be the caller
// itself. Put no work after that call. With no frames at all, Start comes straight to the
// finishing branch and the cover still lifts.
void PhotoRenderer::renderAllCharacters() {
    if (renderCharacterSequence) StopSequence(renderCharacterSequence);
    renderCharacterSequence = {};
    if (HasFinishedRenderingCharacters()) {
        // Once, after the last portrait: each character's meshes went with it already, and the
        // hair atlas the five share is made once instead of five times.
        if (!characterPhotos.empty()) engine::Resources::UnloadUnusedAssets();
        if (engine::GameObject* plane = engine::GameObject::Find(kCoverPlane))
            plane->SetActive(false);
        if (auto* cover = GetComponent<FadeInStartScene>()) cover->keepFlash = false;
        // Start switched these colliders off. Skipped frames keep theirs off, so an empty frame
        // cannot be picked.
        for (std::size_t i = 0; i < photoFrames.size(); ++i)
            SetColliderEnabled(photoFrames[i].Get(), !IsSkipped(i));
        // StartScreenController::Start reads this when the screen opens again, and then puts the
        // camera at the portraits.
        SharedGameState::Instance().didShowStartScreen = true;
        // The startup timing script waits for this line; the round-trip session reads the counts.
        engine::Log::Info("[start] portraits ready at frame " +
                          std::to_string(engine::Time::frameCount()) + ", " +
                          std::to_string(engine::World::Get().objects().size()) + " objects, " +
                          std::to_string(engine::RenderTexture::lentCount()) + " textures lent");
        return;
    }
    const std::size_t index = std::size_t(currentIndex++);
    renderCharacterSequence = StartSequence(RenderPortrait(characterPhotos[index], index));
}

std::shared_ptr<engine::RenderTexture> PhotoRenderer::getRenderTexture() {
    // On a screen 768 pixels high a fraction of 0.3 gives 230.4, rounded up to 231, which
    // PortraitSize caps at 256. An unknown fraction gives 0 and so no cap.
    const int shown = int(std::ceil(shownHeightFraction * float(engine::Screen::height())));
    const int size = PortraitSize(engine::Screen::width(), shown);
    return engine::RenderTexture::GetTemporary(size, size, 16);
}

bool PhotoRenderer::initCharacter(const CharacterPhoto& photo) {
    const bool low = SharedGameState::Instance().shouldUseLowPolyCharacters();
    const std::string name = photo.model + (low ? "_low" : "");
    const std::string& haircut = low ? photo.haircutLow : photo.haircut;
    // The previous character goes before anything is loaded, so a false return leaves no character
    // behind.
    ResetCharacterAndHolder();
    auto prefab = engine::Resources::Load<engine::Prefab>("Characters/" + name);
    const std::string haircutPath = "HairCuts/" + haircut;
    // The haircut is looked up only when the character exists, so the warning below names the
    // first thing that was missing.
    auto haircutFile = prefab ? engine::Resources::Load<engine::TextAsset>(haircutPath) : nullptr;
    if (!prefab || !haircutFile) {
        engine::Log::Warning(
            "[start] portrait of \"" + name + "\" skipped: no " +
            (prefab ? "haircut \"" + haircutPath + "\"" : "character \"Characters/" + name + "\""));
        return false;
    }
    engine::GameObject* made =
        engine::Instantiate(prefab, renderNode ? renderNode->transform() : nullptr);
    if (!made) return false;
    character = made;
    auto* holder = made->AddComponent<CharacterHolder>();
    holder->character = made;
    holder->ignoreAll = true;
    // The holder must know its character by now, and the haircut below is applied to the hair set
    // up here, so keep this order.
    holder->SetupHair();
    characterHolder = holder;
    SaveHair::ApplyHaircut(*holder, haircutFile->bytes, haircutPath);
    made->transform()->SetLocalPosition({0.0f, photo.characterOffsetY, 0.0f});
    HoldFirstPose(false);
    return true;
}

// May be called with nothing built. The holder's character and the character field normally name
// the same object; each is checked on its own, so the object still goes if the holder is already
// gone. Objects are switched off before Destroy so that they stop showing at once.
void PhotoRenderer::ResetCharacterAndHolder() {
    if (CharacterHolder* holder = characterHolder.Get()) {
        holder->gameObject()->SetActive(false);
        if (engine::GameObject* c = holder->character.Get()) engine::Destroy(c);
        engine::Destroy(holder);
    }
    characterHolder.Reset();
    if (engine::GameObject* c = character.Get()) {
        c->SetActive(false);
        engine::Destroy(c);
    }
    character.Reset();
}

void PhotoRenderer::animatePhoto(engine::GameObject* frame) {
    if (!frame) return;
    for (std::size_t i = 0; i < characterPhotos.size(); ++i) {
        CharacterPhoto* photo = characterPhotos[i].Get();
        if (photo && photo->gameObject() == frame && !IsSkipped(i)) {
            // An earlier live portrait ends here; its character is replaced when LivePortrait
            // calls initCharacter.
            StopSequence(renderCharacterSequence);
            renderCharacterSequence = StartSequence(LivePortrait(photo), "LivePortrait");
            return;
        }
    }
}

engine::Sequence PhotoRenderer::RenderPortrait(engine::Ref<CharacterPhoto> photo,
                                               std::size_t index) {
    engine::Camera* cam = renderCamera.Get();
    // The order of the tests matters: the photo is checked before it is dereferenced, and without
    // a camera no character is built that nobody would draw.
    if (!photo || !cam || !initCharacter(*photo)) {
        // An empty frame: the others still get their pictures and the cover still lifts.
        skipped_[index] = true;
        if (photo) ShowTexture(*photo, nullptr);
        // The wait lets renderAllCharacters store this sequence's handle first, and keeps a run of
        // skipped frames from nesting their calls.
        co_await engine::EndOfFrame();
        renderAllCharacters();
        co_return;
    }
    auto texture = getRenderTexture();
    renderTextures.push_back(texture);
    cam->targetTexture = texture;
    ShowTexture(*photo, texture);
    // The camera draws in the next frame's camera phase, once the new strands have had their
    // first update; then it is switched off again.
    cam->SetEnabled(true);
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();

    // The camera is looked up again because it may have gone during the waits. It lets go of the
    // texture, while the frame's material and renderTextures keep the picture.
    if (engine::Camera* c = renderCamera.Get()) {
        c->SetEnabled(false);
        c->targetTexture.reset();
    }
    engine::Graphics::SetActiveRenderTarget(nullptr);
    ResetCharacterAndHolder();
    co_await engine::NextFrame();

    renderAllCharacters();
}

// Unlike RenderPortrait, this leaves the camera on and the character standing, so the texture is
// redrawn until the screen goes or another portrait is chosen.
engine::Sequence PhotoRenderer::LivePortrait(engine::Ref<CharacterPhoto> photo) {
    if (!photo || !initCharacter(*photo)) co_return;
    co_await engine::EndOfFrame();
    engine::Camera* cam = renderCamera.Get();
    if (!cam || !photo) co_return;
    auto texture = getRenderTexture();
    // Kept with the others so that it, too, goes back to the pool when the screen goes.
    renderTextures.push_back(texture);
    cam->targetTexture = texture;
    ShowTexture(*photo, texture);
    cam->SetEnabled(true);
    co_await engine::EndOfFrame();
    // The clip starts only after the held first pose has been drawn, the same pose as in the still
    // picture, so the change to the live one does not jump.
    HoldFirstPose(true);
    if (photo && !photo->selectSoundName.empty())
        SoundManager::SharedInstance().PlaySoundClip(photo->selectSoundName);
}

void PhotoRenderer::ShowTexture(const CharacterPhoto& photo,
                                std::shared_ptr<engine::RenderTexture> texture) {
    engine::GameObject* target = photo.photo.Get();
    if (!target) return;
    if (auto* r = target->GetComponent<engine::Renderer>(); r && r->material)
        r->material->mainTexture = std::move(texture);
}

// With playing false the clip is set to time 0 at speed 0 and sampled at once, which freezes the
// character in its first pose. With playing true the held clip is stopped and started again from 0
// at normal speed. A character without the clip is left as it is.
void PhotoRenderer::HoldFirstPose(bool playing) {
    engine::Animation* player = PlayerOf(character.Get());
    if (!player || !player->HasClip(kSelectClip)) return;
    // The template's own entrance must not start over the portrait's pose.
    player->playAutomatically = false;
    if (playing) player->Stop();
    engine::AnimationState* state = player->GetState(kSelectClip);
    state->time = 0.0f;
    state->speed = playing ? 1.0f : 0.0f;
    player->Play(kSelectClip);
    if (!playing) player->Sample();
}

void PhotoRenderer::ReleaseTextures() {
    for (const auto& texture : renderTextures)
        engine::RenderTexture::ReleaseTemporary(texture);
    renderTextures.clear();
}

}  // namespace game
