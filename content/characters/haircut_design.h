#pragma once
// HaircutDesign: a stored haircut described the way a stylist would say it — where the parting
// is, and for each region of strands how long, which way it is laid, how far it falls, how it
// bends, waves, curls and frizzes, and its colours. HaircutAuthor turns a design into the bytes
// of a haircut file; the designs themselves are in haircut_catalogue.cpp.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace content {

// Colours of a region's strands from root to tip; each strand is darkened by its own step in
// 0..variance, as the strands of a template are.
struct HaircutColors {
    engine::Color32 base, center1, center2, tip;
    int variance = 10;
};

// Root-dark, tip-light colours around a hair colour, with a lighter sheen in the middle.
HaircutColors HaircutColorsFor(engine::Color32 hair, float tipLight = 0.2f);

// One region: the strands of a template named `region` + "_NN", styled alike. Directions are in
// head space (+x right, +y up) with x pointing away from the parting: a strand right of the
// parting is laid as given, one left of it mirrored.
struct StrandStyle {
    StrandStyle() = default;
    StrandStyle(std::string regionName, const HaircutColors& regionColors)
        : region(std::move(regionName)), colors(regionColors) {}

    // Setters that read as a description: StrandStyle("hair_fringe", c).Length(...).Fall(2).
    StrandStyle& Length(float first, float middle, float last) {
        length = {first, middle, last};
        return *this;
    }
    StrandStyle& Lay(float x, float y, float amount = 1.0f) {
        lay = {x, y};
        layAmount = amount;
        return *this;
    }
    StrandStyle& Fall(float rounds) { return Set(fall, rounds); }
    StrandStyle& Bend(float degrees) { return Set(bend, degrees); }
    StrandStyle& Wave(float swing) { return Set(wave, swing); }
    StrandStyle& Jitter(float degrees) { return Set(jitter, degrees); }
    StrandStyle& Curl(float factor) { return Set(curl, factor); }
    StrandStyle& Frizz(float factor) { return Set(frizz, factor); }

    std::string region;
    // Length of the region's first, middle and last strand (name order follows the roots around
    // the head); strands in between follow a smooth curve through the three.
    std::array<float, 3> length{1.3f, 1.3f, 1.3f};
    // Where the strand heads from its root; (0, 0) keeps the template's rest direction.
    engine::Vector2 lay{0.0f, 0.0f};
    float layAmount = 1.0f;  // 0 = rest direction .. 1 = all along lay
    float fall = 0.0f;       // rounds of settling under gravity, as after combing (0 = none)
    float bend = 0.0f;       // degrees each segment after the first turns; + flips out and up
    float wave = 0.0f;       // sideways swing of alternate control points, in strand lengths
    float jitter = 0.0f;     // degrees of scatter in the lay, different for every strand
    float curl = 0.0f;       // 0..0.96
    float frizz = 0.0f;      // 0..0.96
    HaircutColors colors{};

private:
    StrandStyle& Set(float& field, float value) {
        field = value;
        return *this;
    }
};

struct HaircutDesign {
    std::string name;      // the resource "HairCuts/<name>", e.g. "pako1"
    std::string model;     // the template "Characters/<model>"
    float parting = 0.0f;  // head-space x of the parting
    std::vector<StrandStyle> regions;
};

}  // namespace content
