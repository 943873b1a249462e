#include "content/characters/haircut_author.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/art/palette.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/hair_save_data.h"

namespace content {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kMaxFactor = 0.96f;  // what the loader keeps of a stored curl or frizz
constexpr float kMaxLength = 2.55f;  // the most a length byte holds
constexpr int kSettleFramesPerRound = 10;

// A small deterministic hash in 0..1: every strand gets its own scatter and shade, the same on
// every run and every machine.
float Hash(std::uint32_t a, std::uint32_t b) {
    std::uint32_t x = a * 747796405u + b * 2891336453u + 1u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return float(x & 0xFFFFFFu) / float(0xFFFFFF);
}

std::uint32_t NameHash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

// The region a strand belongs to: its name without the trailing "_NN".
std::string RegionOf(const std::string& name) {
    const std::size_t cut = name.find_last_of('_');
    if (cut == std::string::npos) return name;
    const bool numbered =
        cut + 1 < name.size() && std::all_of(name.begin() + std::ptrdiff_t(cut + 1), name.end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
    return numbered ? name.substr(0, cut) : name;
}

Vector2 Rotate(Vector2 v, float degrees) {
    const float a = engine::Radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Smooth through (0, a), (0.5, b), (1, c).
float Profile(const std::array<float, 3>& v, float t) {
    const float l0 = 2.0f * (t - 0.5f) * (t - 1.0f);
    const float l1 = -4.0f * t * (t - 1.0f);
    const float l2 = 2.0f * t * (t - 0.5f);
    return v[0] * l0 + v[1] * l1 + v[2] * l2;
}

// The value a factor byte reads back as.
float Hundredths(float v) {
    return float(game::HairSaveData::EncodeFactor(v)) / 100.0f;
}

Color32 Shade(Color32 c, int steps) {
    auto down = [steps](std::uint8_t v) {
        return std::uint8_t(std::clamp(int(v) - steps, 0, 255));
    };
    return {down(c.r), down(c.g), down(c.b), 255};
}

}  // namespace

HaircutColors HaircutColorsFor(Color32 hair, float tipLight) {
    namespace pal = palette;
    return {pal::Darken(hair, 0.12f), pal::Lighten(hair, 0.06f), hair, pal::Lighten(hair, tipLight),
            10};
}

void HaircutAuthor::StyleStrand(game::Hair& hair, const StrandStyle& style, int index, int count,
                                float parting) {
    engine::Transform* strand = hair.transform();
    engine::Transform* head = strand->parent();
    const std::uint32_t salt = NameHash(style.region);
    const float t = count > 1 ? float(index) / float(count - 1) : 0.5f;

    // Cut to length, straight along the rest direction.
    // In whole hundredths, as the file keeps it, so what loads is what was designed.
    hair.length = Hundredths(std::clamp(Profile(style.length, t), 0.1f, kMaxLength));
    hair.ResetHair();
    hair.limitLength();

    // Laid: the comb's job, done by hand along the style's direction in head space.
    auto toHead = [&](Vector3 local) {
        const Vector3 world = strand->TransformPoint(local);
        return head ? Vector2(head->InverseTransformPoint(world)) : Vector2(world);
    };
    auto toLocal = [&](Vector2 inHead) {
        const Vector3 world =
            head ? head->TransformPoint(Vector3(inHead, 0.0f)) : Vector3(inHead, 0.0f);
        return Vector2(strand->InverseTransformPoint(world));
    };
    const Vector2 root = toHead(Vector3(0.0f));
    const Vector2 rest = engine::Normalized(toHead(Vector3(0, 1, 0)) - root);
    const float side = root.x >= parting ? 1.0f : -1.0f;
    Vector2 dir = rest;
    if (style.lay != Vector2(0.0f)) {
        const Vector2 lay = engine::Normalized(Vector2(side * style.lay.x, style.lay.y));
        dir = engine::Normalized(engine::Lerp(rest, lay, style.layAmount));
        if (dir == Vector2(0.0f)) dir = lay;
    }
    dir = Rotate(dir, style.jitter * (2.0f * Hash(std::uint32_t(index), salt) - 1.0f));
    const float segment = 0.25f * hair.length;
    Vector2 at = root;
    for (int k = 1; k < 4; ++k) {
        at += dir * segment;
        hair.p[std::size_t(k)] = toLocal(at);
    }

    // Fallen: the settling every comb stroke sets off, run to the end round after round.
    const int rounds = int(std::lround(std::max(style.fall, 0.0f)));
    for (int r = 0; r < rounds; ++r) {
        hair.goDownFramesLeft = kSettleFramesPerRound;
        while (hair.goDownFramesLeft > 0)
            hair.UpdateHair();
    }

    // Bent and waved: the later segments turn, alternate points swing to the sides.
    float turn = 0.0f;
    std::array<Vector2, 4> p = hair.p;
    for (int k = 2; k < 4; ++k) {
        turn += side * style.bend;
        const Vector2 seg = hair.p[std::size_t(k)] - hair.p[std::size_t(k - 1)];
        p[std::size_t(k)] = p[std::size_t(k - 1)] + Rotate(seg, turn);
    }
    if (style.wave != 0.0f)
        for (int k = 1; k < 4; ++k) {
            const Vector2 seg = engine::Normalized(p[std::size_t(k)] - p[std::size_t(k - 1)]);
            // The first swing goes away from the parting: outwards, off the face.
            const float swing = (k % 2 == 1 ? side : -side) * style.wave * hair.length;
            p[std::size_t(k)] += Vector2(-seg.y, seg.x) * swing;
        }
    hair.p = p;
    // What the loader does to every record, so the stored shape is the one that shows.
    hair.ensureMinimumLength();
    hair.limitLength();

    hair.curlFactor = Hundredths(std::clamp(style.curl, 0.0f, kMaxFactor));
    hair.frizzFactor = Hundredths(std::clamp(style.frizz, 0.0f, kMaxFactor));
    hair.isShaved = false;
    const int shade =
        int(Hash(std::uint32_t(index), salt ^ 0x5bd1e995u) * float(style.colors.variance));
    hair.baseColor = Shade(style.colors.base, shade);
    hair.centerColor1 = Shade(style.colors.center1, shade);
    hair.centerColor2 = Shade(style.colors.center2, shade);
    hair.tipColor = Shade(style.colors.tip, shade);
    hair.updateCurlFactor();
    hair.UpdateColors();
    hair.UpdatePositions();
}

std::vector<std::uint8_t> HaircutAuthor::Build(const HaircutDesign& design) {
    const std::string path = "Characters/" + design.model;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Warning("[haircuts] no character \"" + path + "\" for \"" + design.name +
                             "\"");
        return {};
    }
    engine::GameObject* character = engine::Instantiate(prefab);
    engine::GameObject* holderObject = engine::GameObject::Create("HaircutAuthor");
    auto* holder = holderObject->AddComponent<game::CharacterHolder>();
    holder->ignoreAll = true;  // hair only: no tools, no subscriptions
    holder->character = character;
    holder->SetupHair();

    // Strands per region, in the holder's order, so each knows its place in the row.
    std::map<std::string, int> counts, seen;
    for (auto& ref : holder->hairs)
        if (game::Hair* h = ref.Get()) ++counts[RegionOf(h->gameObject()->name())];

    std::vector<std::uint8_t> bytes;
    for (auto& ref : holder->hairs) {
        game::Hair* h = ref.Get();
        if (!h) continue;
        const std::string region = RegionOf(h->gameObject()->name());
        const int index = seen[region]++;
        for (const StrandStyle& style : design.regions)
            if (style.region == region) {
                StyleStrand(*h, style, index, counts[region], design.parting);
                break;
            }
        game::HairSaveData::From(*h).WriteToBinary(bytes);
    }
    for (const StrandStyle& style : design.regions)
        if (!counts.count(style.region))
            engine::Log::Warning("[haircuts] \"" + design.name + "\": " + design.model +
                                 " has no strands \"" + style.region + "_NN\"");
    engine::DestroyImmediate(holderObject);
    engine::DestroyImmediate(character);
    return bytes;
}

}  // namespace content
