/*
 * Authors the seventeen clips a character can play, as poses keyed by time in seconds. Each
 * builder opens a ClipWriter on the character root, layers pose calls in whatever order reads
 * best, and ends with Done, which sorts the keys and returns the finished clip. Poses are offsets
 * or factors on the character's own rest pose, so the same numbers suit different faces, but the
 * part tree must be complete first. Every builder except Blink covers the standard channels before
 * Done. Each _start clip ends on or near the first pose of its loop, so a change to one end
 * affects the join with the other.
 */
#include "content/characters/character_clips.h"

#include <array>

#include "content/characters/clip_writer.h"
#include "engine/animation/animation.h"

namespace content {

namespace {

using W = engine::WrapMode;
using Clip = std::shared_ptr<engine::AnimationClip>;

// Smiling eyes: the lower lids rise into a crescent, the upper ones barely drop.
constexpr float kHappyUpper = 0.2f, kHappyLower = 0.75f;

// Same names and order as the builder list in BuildCharacterClips, so entry i here names clip i
// there. The name given to each ClipWriter is a separate literal, so a new clip needs a change in
// all three places and in the array size.
constexpr std::array<std::string_view, 17> kClipNames = {
    "enter",       "idle1",        "idle2",       "idle3",       "blink",
    "reaction1",   "blowdry",      "razor_start", "razor",       "face_spray_start",
    "face_spray",  "shower_start", "shower",      "style_start", "style",
    "photo_faces", "select"};

// Slides in from the left in three little hops, overshoots, bounces back and blinks hello.
Clip Enter(engine::GameObject* root) {
    ClipWriter w(root, "enter", 1.4f, W::Once);
    w.Rig(0.0f, -3.2f, 0).Rig(0.2f, -2.2f, 0.14f).Rig(0.4f, -1.3f, 0).Rig(0.55f, -0.7f, 0.1f);
    // Runs 0.16 past the resting place, swings back to -0.06 and settles at zero by 1.05.
    w.Rig(0.72f, 0.16f, 0).Rig(0.9f, -0.06f, 0).Rig(1.05f, 0.0f, 0);
    w.Squash(0.0f, 1, 1).Squash(0.4f, 1.05f, 0.93f).Squash(0.5f, 1, 1.02f);
    w.Squash(0.74f, 1.07f, 0.92f).Squash(0.95f, 0.98f, 1.02f).Squash(1.1f, 1, 1);
    // The lean is held to 0.55, then the head tips from -6 to 7 degrees just as the rig stops, as
    // if carried on by the slide.
    w.Head(0.0f, -6).Head(0.55f, -6).Head(0.74f, 7).Head(0.92f, -3).Head(1.1f, 0);
    w.Look(0.0f, 0.035f, 0).Look(0.8f, 0.035f, 0).Look(1.05f, 0, 0);
    w.Brows(0.0f, 0.02f).Brows(0.74f, 0.045f, 6).Brows(1.1f, 0);
    // The key at 1.12 keeps the eyes open until the blink; without it the lids would sink slowly
    // from the start of the clip.
    w.Lids(0.0f, 0).Lids(1.12f, 0).Lids(1.2f, 1, 1).Lids(1.3f, 0);
    w.Mouth(0.0f, "mouth_grin");
    // Closes on the full rest pose at the clip's own length, so the next clip starts from neutral.
    // This also swaps the grin for the mouth the character rests with.
    w.Rest(1.4f);
    return w.CoverStandardChannels().Done();
}

// Breathing under every idle: the shoulders rise and the head bobs with them.
void Breathe(ClipWriter& w, float length, int breaths) {
    // Two keys per breath plus a closing one: even keys are at rest, odd ones breathed in. A
    // length of 4 with 2 breaths gives keys at 0, 1, 2, 3 and 4, peaking at 1 and 3. The last
    // index is even, so the end matches the start and the loop has no jump.
    for (int i = 0; i <= 2 * breaths; ++i) {
        float t = length * float(i) / float(2 * breaths);
        bool in = i % 2 == 1;
        w.Squash(t, 1.0f, in ? 1.018f : 1.0f);
        w.Rig(t, 0, in ? 0.014f : 0.0f);
    }
}

Clip Idle1(engine::GameObject* root) {
    ClipWriter w(root, "idle1", 3.0f, W::Loop);
    Breathe(w, 3.0f, 1);
    // The tilt peaks at 1.5, the same moment as the single breath.
    w.Head(0.0f, 0).Head(1.5f, 1.8f).Head(3.0f, 0);
    w.Look(0.0f, 0, 0).Look(3.0f, 0, 0);
    return w.CoverStandardChannels().Done();
}

// A glance to one side, then the other.
Clip Idle2(engine::GameObject* root) {
    ClipWriter w(root, "idle2", 4.0f, W::Loop);
    Breathe(w, 4.0f, 2);
    // Pairs of equal keys hold a gaze; the short gaps between them make the eyes dart. Here they
    // stay centred to 0.7, reach the side by 0.85 and hold there to 1.7.
    w.Look(0.0f, 0, 0).Look(0.7f, 0, 0).Look(0.85f, -0.04f, 0.005f).Look(1.7f, -0.04f, 0.005f);
    w.Look(1.9f, 0, 0).Look(2.5f, 0, 0).Look(2.65f, 0.04f, 0.01f).Look(3.4f, 0.04f, 0.01f);
    w.Look(3.6f, 0, 0).Look(4.0f, 0, 0);
    // The head leaves with the eyes at 0.7 but arrives at 1.0, after they do, so the eyes lead the
    // turn.
    w.Head(0.0f, 0).Head(0.7f, 0).Head(1.0f, 3.5f, -0.015f).Head(1.7f, 3.5f, -0.015f);
    w.Head(2.0f, 0).Head(2.5f, 0).Head(2.8f, -3.5f, 0.015f).Head(3.4f, -3.5f, 0.015f);
    w.Head(3.7f, 0).Head(4.0f, 0);
    w.Brows(0.0f, 0).Brows(2.6f, 0).Brows(2.8f, 0.025f, 4).Brows(3.4f, 0.025f, 4).Brows(3.7f, 0);
    return w.CoverStandardChannels().Done();
}

// Looks up dreamily, hums a closed smile, back to the grin.
Clip Idle3(engine::GameObject* root) {
    ClipWriter w(root, "idle3", 3.6f, W::Loop);
    Breathe(w, 3.6f, 1);
    w.Look(0.0f, 0, 0).Look(0.6f, 0, 0).Look(0.8f, 0.015f, 0.035f).Look(2.0f, 0.015f, 0.035f);
    w.Look(2.3f, 0, 0).Look(3.6f, 0, 0);
    w.Brows(0.0f, 0).Brows(0.6f, 0).Brows(0.85f, 0.035f, 5).Brows(2.0f, 0.035f, 5).Brows(2.4f, 0);
    w.Brows(3.6f, 0);
    w.Head(0.0f, 0).Head(0.9f, -2.5f, 0, 0.015f).Head(2.0f, -2.5f, 0, 0.015f).Head(2.5f, 0);
    w.Head(3.6f, 0);
    // A quarter of the way from rest to shut gives the dreamy droop, held while the gaze is up.
    w.Lids(0.0f, 0).Lids(0.8f, 0).Lids(1.0f, 0.25f).Lids(2.0f, 0.25f).Lids(2.3f, 0);
    w.Lids(3.6f, 0);
    // Mouths switch at once instead of blending, so one key per change is enough. The last one is
    // the opening grin again, which keeps the loop seamless.
    w.Mouth(0.0f, "mouth_grin").Mouth(0.8f, "mouth_smile").Mouth(2.2f, "mouth_grin");
    return w.CoverStandardChannels().Done();
}

// Restricted to the eyes and brows and mixed over the idles at half weight: the lids reach past
// shut so the blend still closes them.
Clip Blink(engine::GameObject* root) {
    ClipWriter w(root, "blink", 0.3f, W::Once);
    // Worked through for an upper lid resting at 0.12: the key is 0.12 + 0.88 * 2 = 1.88, and
    // mixed half and half with an idle holding 0.12 it gives 1.0, fully shut.
    constexpr float kShut = 2.0f;  // 1 / blink weight
    w.Lids(0.0f, 0, 0).Lids(0.09f, kShut, kShut * 0.6f).Lids(0.15f, kShut, kShut * 0.6f);
    w.Lids(0.3f, 0, 0);
    w.Brows(0.0f, 0).Brows(0.1f, -0.012f).Brows(0.3f, 0);
    // The standard channels are left out on purpose: covering them would add rest keys for the
    // head, rig and body and pull the idle underneath towards rest.
    return w.Done();
}

// A giggle with bouncing shoulders and happy squinting eyes, then a look around.
Clip Reaction1(engine::GameObject* root) {
    ClipWriter w(root, "reaction1", 2.2f, W::Once);
    w.Rest(0.0f);
    // Bounces peak at 0.12, 0.32, 0.52 and 0.72, each dropping back 0.1 later, with the head
    // tipping to the other side on each one.
    for (int i = 0; i < 4; ++i) {
        float t = 0.12f + 0.2f * float(i);
        w.Rig(t, 0, 0.035f).Rig(t + 0.1f, 0, 0);
        w.Head(t, i % 2 ? 6.0f : -6.0f);
    }
    // Equal keys at 0.1 and 0.9 keep the squint through all four bounces before the eyes open for
    // the look around.
    w.Lids(0.1f, kHappyUpper, kHappyLower).Lids(0.9f, kHappyUpper, kHappyLower).Lids(1.05f, 0, 0);
    w.Cheeks(0.1f, 0.35f).Cheeks(0.9f, 0.35f).Cheeks(1.05f, 0);
    w.Brows(0.1f, 0.04f, 8).Brows(0.95f, 0.04f, 8).Brows(1.1f, 0);
    w.Mouth(0.1f, "mouth_grin").Mouth(1.0f, "mouth_o");
    // The head levels out after the last bounce, and the gaze is keyed at centre at 1.0 so it
    // doesn't start drifting sideways during the giggle.
    w.Head(0.92f, 0).Look(1.0f, 0, 0).Look(1.15f, -0.045f, 0).Look(1.45f, -0.045f, 0);
    w.Look(1.6f, 0.045f, 0).Look(1.9f, 0.045f, 0);
    w.Head(1.15f, 4).Head(1.45f, 4).Head(1.6f, -4).Head(1.9f, -4);
    // Brings every posed part home by the end and replaces the "o" mouth with the resting one.
    w.Rest(2.2f);
    return w.CoverStandardChannels().Done();
}

// Hot air in the face: squinting, cheeks fluttering, mouth open. Played at double speed.
Clip Blowdry(engine::GameObject* root) {
    ClipWriter w(root, "blowdry", 1.2f, W::Loop);
    w.Mouth(0.0f, "mouth_o");
    // Five keys, 0.3 apart, swing between two poses. The first and last are both even, so the
    // flutter meets itself at the loop point.
    for (int i = 0; i <= 4; ++i) {
        float t = 0.3f * float(i);
        bool odd = i % 2 == 1;
        w.Lids(t, odd ? 0.55f : 0.45f, 0.3f);
        w.Cheeks(t, odd ? 0.3f : 0.1f);
        w.Head(t, odd ? 2.5f : -2.5f);
    }
    w.Brows(0.0f, -0.02f, -6).Brows(1.2f, -0.02f, -6);
    w.Look(0.0f, 0, -0.01f).Look(1.2f, 0, -0.01f);
    return w.CoverStandardChannels().Done();
}

// The wince at a razor: eyes squeezed, teeth gritted, shoulders up, head pulled back.
void WincePose(ClipWriter& w, float t, float squeeze, float tremble) {
    // Squeeze scales the whole wince together: at 0.8 the upper lids close 0.64 of the way, the
    // brows tilt by -11.2 degrees and the body widens by 2.4 percent. Tremble is the head's tilt
    // in degrees and isn't scaled.
    w.Lids(t, 0.8f * squeeze, 0.5f * squeeze);
    w.Brows(t, -0.025f * squeeze, -14.0f * squeeze);
    w.Head(t, tremble, 0, -0.03f * squeeze);
    w.Rig(t, 0, -0.02f * squeeze);
    w.Squash(t, 1.0f + 0.03f * squeeze, 1.0f - 0.03f * squeeze);
}

Clip RazorStart(engine::GameObject* root) {
    ClipWriter w(root, "razor_start", 0.6f, W::Once);
    w.Rest(0.0f);
    w.Mouth(0.08f, "mouth_wince");
    // Flinches to full strength first, then eases to 0.8 with no tremble, which is exactly the
    // pose "razor" opens with.
    WincePose(w, 0.15f, 1.0f, -4.0f);
    WincePose(w, 0.6f, 0.8f, 0.0f);
    return w.CoverStandardChannels().Done();
}

Clip Razor(engine::GameObject* root) {
    ClipWriter w(root, "razor", 0.8f, W::Loop);
    w.Mouth(0.0f, "mouth_wince");
    // The squeeze stays fixed while the head shakes between 0 and 1.5 degrees. The keys at 0 and
    // 0.8 both have no tremble, so the loop closes.
    for (int i = 0; i <= 4; ++i)
        WincePose(w, 0.2f * float(i), 0.8f, i % 2 ? 1.5f : 0.0f);
    return w.CoverStandardChannels().Done();
}

// Colour spray: a surprised gasp, then cheeks puffed, breath held, eyes shut tight.
Clip FaceSprayStart(engine::GameObject* root) {
    ClipWriter w(root, "face_spray_start", 0.7f, W::Once);
    w.Rest(0.0f);
    w.Mouth(0.05f, "mouth_o").Mouth(0.32f, "mouth_puff");
    // The gasp peaks at 0.18 with wide eyes and raised brows; the keys at 0.45 then undo it as the
    // eyes shut.
    w.EyeSize(0.18f, 1.12f).Lids(0.18f, 0).Brows(0.18f, 0.05f, 4);
    w.EyeSize(0.45f, 1.0f).Lids(0.45f, 0.9f, 0.6f).Brows(0.45f, -0.015f, -4);
    // A flat key at 0.3 delays the swelling until the puffed mouth is about to appear at 0.32. The
    // cheeks fill to 1.0 and relax to 0.9, where "face_spray" picks them up.
    w.Cheeks(0.3f, 0).Cheeks(0.5f, 1.0f).Cheeks(0.7f, 0.9f);
    w.Lids(0.7f, 0.9f, 0.6f).Brows(0.7f, -0.015f, -4);
    return w.CoverStandardChannels().Done();
}

Clip FaceSpray(engine::GameObject* root) {
    ClipWriter w(root, "face_spray", 1.2f, W::Loop);
    w.Mouth(0.0f, "mouth_puff");
    // The cheeks strain from 0.9 to slightly past full and back, while the lids and brows stay
    // where the start clip left them.
    w.Cheeks(0.0f, 0.9f).Cheeks(0.6f, 1.05f).Cheeks(1.2f, 0.9f);
    w.Lids(0.0f, 0.9f, 0.6f).Lids(1.2f, 0.9f, 0.6f);
    w.Brows(0.0f, -0.015f, -4).Brows(1.2f, -0.015f, -4);
    w.Head(0.0f, -1.5f).Head(0.6f, 1.5f).Head(1.2f, -1.5f);
    return w.CoverStandardChannels().Done();
}

// Water on the head: eyes squeezed shut, shoulders up, blubbing.
Clip ShowerStart(engine::GameObject* root) {
    ClipWriter w(root, "shower_start", 0.5f, W::Once);
    w.Rest(0.0f);
    w.Lids(0.15f, 1.0f, 1.0f).Lids(0.5f, 1.0f, 1.0f);
    w.Brows(0.15f, -0.03f, -10).Brows(0.5f, -0.025f, -8);
    w.EyeSize(0.15f, 0.9f).EyeSize(0.5f, 0.92f);
    w.Mouth(0.1f, "mouth_wince").Mouth(0.35f, "mouth_o");
    // The shoulders duck to -0.04 and ease to -0.03. Like the squash, lids, brows and eye size,
    // this ends on the value "shower" holds.
    w.Rig(0.2f, 0, -0.04f).Rig(0.5f, 0, -0.03f);
    w.Squash(0.2f, 1.05f, 0.95f).Squash(0.5f, 1.03f, 0.97f);
    return w.CoverStandardChannels().Done();
}

Clip Shower(engine::GameObject* root) {
    ClipWriter w(root, "shower", 1.2f, W::Loop);
    w.Lids(0.0f, 1.0f, 1.0f).Lids(1.2f, 1.0f, 1.0f).EyeSize(0.0f, 0.92f).EyeSize(1.2f, 0.92f);
    w.Brows(0.0f, -0.025f, -8).Brows(1.2f, -0.025f, -8);
    w.Rig(0.0f, 0, -0.03f)
        .Rig(1.2f, 0, -0.03f)
        .Squash(0.0f, 1.03f, 0.97f)
        .Squash(1.2f, 1.03f, 0.97f);
    // The mouth changes every 0.3 s. The puffed one stays from 0.9 until the wrap restores the
    // open one, so no key is needed at 1.2.
    w.Mouth(0.0f, "mouth_o")
        .Mouth(0.3f, "mouth_puff")
        .Mouth(0.6f, "mouth_o")
        .Mouth(0.9f, "mouth_puff");
    // Seven keys 0.2 apart; the even last index brings the head back to its starting -3 degrees.
    for (int i = 0; i <= 6; ++i)
        w.Head(0.2f * float(i), i % 2 ? 3.0f : -3.0f);
    return w.CoverStandardChannels().Done();
}

// Styled: a delighted "ooh", a hop, then a proud chin-up look.
void ProudPose(ClipWriter& w, float t, float sway) {
    // Sway is added to a base tilt of 4 degrees, and the rest of the pose is fixed, so two calls
    // with different sways move only the head.
    w.Mouth(t, "mouth_smile");
    w.Lids(t, 0.4f, 0.15f).Brows(t, 0.04f, 6).Look(t, 0.02f, 0.015f);
    w.Head(t, 4.0f + sway, 0, 0.025f).Cheeks(t, 0.25f);
}

Clip StyleStart(engine::GameObject* root) {
    ClipWriter w(root, "style_start", 0.7f, W::Once);
    w.Rest(0.0f);
    w.Mouth(0.05f, "mouth_o").EyeSize(0.2f, 1.12f).Brows(0.2f, 0.055f, 6);
    // Crouch, leap, land: the body is widest at the dip and tallest at the top of the hop, with
    // matching key times so the stretch follows the height.
    w.Rig(0.15f, 0, -0.02f).Rig(0.32f, 0, 0.08f).Rig(0.5f, 0, 0).Squash(0.15f, 1.04f, 0.95f);
    w.Squash(0.32f, 0.97f, 1.03f).Squash(0.5f, 1, 1);
    w.EyeSize(0.45f, 1.0f);
    // Lands on the first pose of "style", so the loop takes over without a jump.
    ProudPose(w, 0.7f, 0);
    return w.CoverStandardChannels().Done();
}

Clip Style(engine::GameObject* root) {
    ClipWriter w(root, "style", 2.0f, W::Loop);
    ProudPose(w, 0.0f, 0);
    // Tilts from 4 to 6 degrees and back over two seconds; equal outer poses close the loop.
    ProudPose(w, 1.0f, 2.0f);
    ProudPose(w, 2.0f, 0);
    return w.CoverStandardChannels().Done();
}

// Six funny faces, each held for most of its slot so any moment is a good photo.
Clip PhotoFaces(engine::GameObject* root) {
    constexpr float kSlot = 0.5f, kIn = 0.05f;
    ClipWriter w(root, "photo_faces", 6 * kSlot, W::Loop);
    // Two equal keys pin a face: slot 1 holds from 0.55 to 0.95, leaving 0.1 s to change to the
    // next. Each face sets the mouth, lids, brows, head, cheeks, gaze and eye size, because a
    // value left out would drift through that slot towards the following face.
    auto hold = [&](int slot, auto&& pose) {
        pose(kSlot * float(slot) + kIn);
        pose(kSlot * float(slot + 1) - kIn);
        if (slot == 0) pose(6 * kSlot);  // the loop turns back into the first face
    };
    hold(0, [&](float t) {  // wink with the tongue out
        w.Mouth(t, "mouth_tongue").Lids(t, 1.0f, 0.6f, "l").Lids(t, 0, 0, "r");
        w.Brows(t, 0.03f, 10).Head(t, 8).Cheeks(t, 0.3f).Look(t, 0, 0).EyeSize(t, 1);
    });
    hold(1, [&](float t) {  // big surprise
        w.Mouth(t, "mouth_o").Lids(t, 0, 0).EyeSize(t, 1.15f).Brows(t, 0.07f, 4);
        w.Head(t, 0, 0, 0.03f).Cheeks(t, 0).Look(t, 0, 0.01f);
    });
    hold(2, [&](float t) {  // puffer fish, cross-eyed
        w.Mouth(t, "mouth_puff").Cheeks(t, 1.0f).EyeSize(t, 1.0f).Lids(t, 0.15f, 0);
        w.Brows(t, 0.02f, -6).Head(t, -4);
        // Look moves both eyes the same way, so crossing them needs opposite offsets, each towards
        // the nose. These are the channels Look writes, so the gaze keys of the neighbouring faces
        // uncross them.
        w.Offset("l_eyeball", engine::Property::LocalPositionX, t, 0.04f);
        w.Offset("r_eyeball", engine::Property::LocalPositionX, t, -0.04f);
        w.Offset("l_eyeball", engine::Property::LocalPositionY, t, -0.01f);
        w.Offset("r_eyeball", engine::Property::LocalPositionY, t, -0.01f);
    });
    hold(3, [&](float t) {  // the cheesiest grin
        w.Mouth(t, "mouth_grin").Lids(t, kHappyUpper, kHappyLower).Cheeks(t, 0.4f).EyeSize(t, 1);
        w.Brows(t, 0.05f, 12).Head(t, -9, 0.02f).Look(t, 0, 0);
    });
    hold(4, [&](float t) {  // grumpy pirate squint
        w.Mouth(t, "mouth_wince").Lids(t, 0.65f, 0.4f, "r").Lids(t, 0, 0, "l");
        w.EyeSize(t, 1.0f).Brows(t, -0.02f, 14).Head(t, 3, 0, -0.02f).Cheeks(t, 0);
        w.Look(t, -0.02f, 0);
    });
    hold(5, [&](float t) {  // silly, looking up, tongue out
        w.Mouth(t, "mouth_tongue").Lids(t, 0, 0).EyeSize(t, 1.05f).Look(t, 0.02f, 0.04f);
        w.Brows(t, 0.06f, 0).Head(t, -6, 0, 0.02f).Cheeks(t, 0.2f);
    });
    return w.CoverStandardChannels().Done();
}

// A happy hop; its first pose is the portrait pose, so it starts with a beaming grin.
Clip Select(engine::GameObject* root) {
    ClipWriter w(root, "select", 1.3f, W::ClampForever);
    // Rest has to come first: the calls after it write the same time again, and the later key
    // wins, so the grin, brows and tilt replace the neutral values.
    w.Rest(0.0f).Mouth(0.0f, "mouth_grin").Brows(0.0f, 0.025f, 4).Head(0.0f, -3.0f);
    w.Rig(0.15f, 0, -0.04f).Squash(0.15f, 1.06f, 0.93f).Head(0.15f, -3.0f);
    // The hop peaks at 0.45 with the body stretched; a smaller one follows at 0.9 after the
    // landing squash.
    w.Rig(0.45f, 0, 0.3f).Squash(0.45f, 0.96f, 1.05f).Head(0.45f, 6.0f);
    w.Lids(0.3f, kHappyUpper, kHappyLower).Cheeks(0.3f, 0.45f).Brows(0.3f, 0.05f, 10);
    w.Rig(0.72f, 0, 0).Squash(0.75f, 1.07f, 0.92f).Head(0.75f, -4.0f);
    w.Rig(0.9f, 0, 0.05f).Squash(0.95f, 0.99f, 1.01f).Head(0.95f, 2.0f);
    w.Lids(1.0f, kHappyUpper, kHappyLower).Cheeks(1.0f, 0.45f).Brows(1.0f, 0.05f, 10);
    w.Rig(1.05f, 0, 0).Squash(1.1f, 1, 1).Head(1.15f, 0);
    // The brows finish where they began, and the grin set at zero has no later key, so the
    // character holds a friendly face once the clip has ended.
    w.Lids(1.3f, 0).Cheeks(1.3f, 0).Brows(1.3f, 0.025f, 4);
    return w.CoverStandardChannels().Done();
}

}  // namespace

// Views a constant array with static lifetime, so the span stays valid.
std::span<const std::string_view> CharacterClipNames() {
    return kClipNames;
}

std::vector<Clip> BuildCharacterClips(engine::GameObject* root) {
    std::vector<Clip> clips;
    clips.reserve(kClipNames.size());
    for (auto* build :
         {Enter, Idle1, Idle2, Idle3, Blink, Reaction1, Blowdry, RazorStart, Razor, FaceSprayStart,
          FaceSpray, ShowerStart, Shower, StyleStart, Style, PhotoFaces, Select})
        clips.push_back(build(root));
    return clips;
}

void AddCharacterClips(engine::GameObject* root, const CharacterLook& look) {
    (void)look;
    auto* player = root->RequireComponent<engine::Animation>();
    // The clips take paths and rest values from the tree as it stands now, so its parts must
    // already be built and in their rest pose.
    for (Clip& clip : BuildCharacterClips(root))
        player->AddClip(std::move(clip));
    player->defaultClip = "enter";
    player->playAutomatically = true;
}

}  // namespace content
