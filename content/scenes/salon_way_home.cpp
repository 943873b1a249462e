#include "content/scenes/salon_way_home.h"

#include <algorithm>
#include <cmath>

#include "content/art/icon_painter.h"
#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/gui/canvas.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "game/common/button_scale_fx.h"
#include "game/common/radio.h"
#include "game/photobooth/way_back_link.h"
#include "game/scenes/android_back_button.h"
#include "game/scenes/home_button.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

constexpr float kHomeButtonPixels = 104.0f;  // about 13 % of an 800-pixel screen
constexpr float kHomeButtonMargin = 20.0f;

// A white house on a round blue button with a darker rim and a soft glint.
std::shared_ptr<engine::Texture2D> PaintHomeIcon() {
    IconPainter p(128);
    p.Circle({0.5f, 0.47f}, 0.47f, pal::Darken(pal::kAccentBlue, 0.3f));
    p.Circle({0.5f, 0.5f}, 0.44f, pal::kAccentBlue);
    p.Circle({0.5f, 0.5f}, 0.40f, pal::Lighten(pal::kAccentBlue, 0.12f));
    p.RoundedRect({0.5f, 0.41f}, {0.38f, 0.28f}, 0.05f, pal::kWhite);
    const Vector2 roof[] = {{0.24f, 0.53f}, {0.76f, 0.53f}, {0.5f, 0.76f}};
    p.Polygon(roof, pal::kWhite);
    p.RoundedRect({0.5f, 0.375f}, {0.11f, 0.2f}, 0.05f, pal::kAccentBlue);
    p.RoundedRect({0.36f, 0.7f}, {0.12f, 0.05f}, 0.025f,
                  pal::WithAlpha(pal::kWhite, 110));  // glint on the rim
    return p.Finish("HomeButton");
}

std::shared_ptr<engine::Texture2D> HomeIcon() {
    if (auto icon = engine::Resources::Load<engine::Texture2D>(kHomeIconPath)) return icon;
    return PaintHomeIcon();  // a world that never registered the salon
}

// Forty seconds of music take a while to make (about half a second); made once, the song stays
// for the run instead of being made again, after the loader let go of it, on every visit.
std::shared_ptr<engine::AudioClip> Song() {
    static auto* kept = new std::shared_ptr<engine::AudioClip>();  // never freed: outlives audio
    if (!*kept) *kept = engine::AudioClip::Load(kSongClip);
    return *kept;
}

// The radio sways to its song while it plays and comes back to rest when switched off: the
// child sees at once that the tap did something.
class DanceWhilePlaying : public engine::Component {
protected:
    void Update() override {
        auto* song = GetComponent<engine::AudioSource>();
        const bool playing = song && song->isPlaying();
        const float dt = engine::Time::deltaTime();
        swing_ = playing ? std::min(1.0f, swing_ + dt * 3.0f) : std::max(0.0f, swing_ - dt * 3.0f);
        if (playing) phase_ += dt;
        if (swing_ <= 0.0f) phase_ = 0.0f;
        // 96 beats a minute: a sway every two beats, a little hop on each beat.
        constexpr float kTwoPi = 6.2831853f, kBeatsPerSecond = 1.6f;
        const float sway = 4.0f * swing_ * std::sin(phase_ * kTwoPi * kBeatsPerSecond * 0.5f);
        const float hop =
            0.04f * swing_ * std::fabs(std::sin(phase_ * kTwoPi * 0.5f * kBeatsPerSecond));
        transform()->SetLocalEulerAngles({0.0f, 0.0f, sway});
        transform()->SetLocalScale({1.0f - hop * 0.5f, 1.0f + hop, 1.0f});
    }

private:
    float swing_ = 0.0f;  // 0 at rest .. 1 dancing
    float phase_ = 0.0f;  // seconds of dancing
};

GameObject* Draw(const char* name, engine::Transform* parent, ShapeBuilder& shape,
                 const std::shared_ptr<engine::Material>& material, Vector3 at) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    g->AddComponent<engine::MeshFilter>()->mesh = shape.Finish(name);
    g->AddComponent<engine::MeshRenderer>()->material = material;
    return g;
}

}  // namespace

void RegisterSalonWayHome() {
    // Painted once and kept: every visit to the salon shows the same button.
    engine::Resources::RegisterMaker<engine::Texture2D>(kHomeIconPath, PaintHomeIcon,
                                                        engine::Resources::WhenUnused::Keep);
}

void AddSalonWayHome() {
    GameObject* canvasObject = GameObject::Create("SalonCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    GameObject* home = GameObject::Create("HomeButton", canvasObject->transform());
    auto* element = home->AddComponent<engine::CanvasElement>();
    element->rect =
        engine::Rect(kHomeButtonMargin, kHomeButtonMargin, kHomeButtonPixels, kHomeButtonPixels);
    element->texture = HomeIcon();
    home->AddComponent<game::ButtonScaleFx>();
    home->AddComponent<game::HomeButton>();  // clicks itself; no ButtonSoundFx beside it

    // The photo booth hides its way-back holder from the shutter until the print has gone: a tap
    // on home during a shot must not leave the salon before the child has seen her photo. The
    // button stays where scripts and the canvas find it; a link in the holder shows and hides it.
    GameObject* wayBack = GameObject::Create("SelectCharacterButtonHolder");
    GameObject::Create("HomeButtonLink", wayBack->transform())
        ->AddComponent<game::WayBackLink>()
        ->wayBack = home;
    GameObject::Create("BackKey")->AddComponent<game::AndroidBackButton>()->homeButton = home;
}

void AddRadioShelf(engine::Transform* rig, const std::shared_ptr<engine::Material>& material) {
    // The shelf hangs on the wall to the right of the mirror, above the table's reach; near
    // enough the camera (buttons pick within 10 units) and clear of the character sideways.
    ShapeBuilder shelf;
    const engine::Color32 wood = pal::Mix(pal::kChestnut, pal::kMirrorFrame, 0.45f);
    shelf.RimmedRoundedRect({0.0f, 0.0f}, {1.5f, 0.14f}, 0.06f, wood,
                            Rim{0.03f, pal::Darken(wood, 0.25f)}, 0.0f);
    shelf.RimmedCapsule({-0.5f, -0.05f}, {-0.5f, -0.3f}, 0.05f, wood,
                        Rim{0.03f, pal::Darken(wood, 0.25f)}, -0.01f);
    shelf.RimmedCapsule({0.5f, -0.05f}, {0.5f, -0.3f}, 0.05f, wood,
                        Rim{0.03f, pal::Darken(wood, 0.25f)}, -0.01f);
    GameObject* shelfObject = Draw("RadioShelf", rig, shelf, material, {3.0f, 0.75f, 0.5f});

    ShapeBuilder radio;
    const Rim rim{0.04f, pal::Darken(pal::kAccentPink, 0.3f)};
    radio.RimmedCapsule({-0.5f, 0.52f}, {-0.05f, 0.72f}, 0.025f, pal::kGrey,
                        Rim{0.02f, pal::Darken(pal::kGrey, 0.3f)}, -0.02f);  // the aerial
    radio.Circle({-0.05f, 0.72f}, 0.05f, pal::kMirrorFrame, -0.01f);
    radio.RimmedRoundedRect({0.0f, 0.3f}, {1.1f, 0.6f}, 0.18f,
                            Fill(pal::Lighten(pal::kAccentPink, 0.1f), pal::kAccentPink), rim,
                            0.0f);
    radio.RimmedEllipse({-0.25f, 0.3f}, {0.19f, 0.19f}, pal::Lighten(pal::kAccentPink, 0.35f),
                        Rim{0.03f, pal::Darken(pal::kAccentPink, 0.2f)}, 0.01f);  // speaker
    for (float r : {0.12f, 0.06f})
        radio.Circle({-0.25f, 0.3f}, r, pal::Darken(pal::kAccentPink, r > 0.1f ? 0.1f : 0.25f),
                     0.02f + r * 0.01f);
    radio.RoundedRect({0.23f, 0.38f}, {0.36f, 0.14f}, 0.06f, pal::kWhite, 0.01f);  // the dial
    radio.Capsule({0.17f, 0.33f}, {0.17f, 0.43f}, 0.015f, pal::kAccentBlue, 0.02f);
    radio.RimmedEllipse({0.15f, 0.17f}, {0.07f, 0.07f}, pal::kMirrorFrame,
                        Rim{0.02f, pal::Darken(pal::kMirrorFrame, 0.25f)}, 0.01f);
    radio.RimmedEllipse({0.33f, 0.17f}, {0.07f, 0.07f}, pal::kAccentGreen,
                        Rim{0.02f, pal::Darken(pal::kAccentGreen, 0.25f)}, 0.01f);
    GameObject* radioObject =
        Draw("Radio", shelfObject->transform(), radio, material, {0.0f, 0.05f, 0.1f});
    radioObject->SetTag("GUI");  // a finger on the radio is not the character's
    radioObject->AddComponent<engine::BoxCollider>(Vector3(0.0f, 0.35f, 0.0f),
                                                   Vector3(1.2f, 0.8f, 0.3f));
    auto* song = radioObject->AddComponent<engine::AudioSource>();
    song->SetLoop(true);
    song->SetVolume(0.6f);  // under the tools and the voices
    // Made on the first switch-on rather than with the salon: the song is most of its build time.
    radioObject->AddComponent<game::Radio>()->loadClip = Song;
    radioObject->AddComponent<DanceWhilePlaying>();
}

}  // namespace content
