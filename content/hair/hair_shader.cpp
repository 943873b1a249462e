#include "content/hair/hair_shader.h"

#include <array>
#include <string>

namespace content {

namespace {

// The ribbon's texture coordinates still name a cell of the 32 x 8 frame layout the strands
// write (curl frames in rows 0-1, frizz in rows 2-3, stubble in a strip 1/32 tall at the
// bottom, (0, 0) for a shaved-off strand). The shader reads the frame and the position inside
// the cell from them and draws the lock there: across a = 0..1 from one edge to the other, along
// s = 0 at the root to 1 at the tip. Sizes that must look the same on any screen (fibre spacing,
// edge softness) are worked out in pixels from the derivatives of a and s.
const char* const kHairShaderBody = R"(
precision highp float;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
out vec4 fragColor;

// One light for the whole head, from the upper left of the screen (y up).
const vec2 kLight = vec2(-0.5436, 0.8394);
const float kFibrePixels = 4.0;  // spacing of the fibre lines on screen
const float kTau = 6.2831853;  // a whole turn, in radians
// Curl amount from which a lock coils into loops (frame 35 on).
const float kLoopsFrom = 34.5 / 63.0;

// Cheap stand-ins for the costly built-ins: on a software rasteriser every pixel of every
// stacked lock pays for them. hash: 0..1, from arithmetic only.
float hash(float n) {
    n = fract(n * 0.1031);
    n *= n + 33.33;
    n *= n + n;
    return fract(n);
}
// Close to cos(2 pi t): a triangle wave with its corners rounded off.
float wave(float t) {
    float y = abs(fract(t) - 0.5) * 4.0 - 1.0;
    return y * (1.5 - 0.5 * y * y);
}
// A soft bump, 1 at 0 and gone past +-1.4: a bell without an exp.
float bump(float g) {
    float b = max(1.0 - 0.5 * g * g, 0.0);
    return b * b;
}

// Fibre lines across a lock: x in -1..1 across it, `count` fibres over the whole width. Soft
// dark lines, each with a strength of its own (changing between lines, where the pattern is
// clear).
float fibres(float x, float count) {
    float f = x * count;
    float strength = 0.45 + 0.55 * hash(floor(f + 0.5));
    float line = 0.5 + 0.5 * wave(f);
    return line * line * strength;
}

void main() {
    // Derivatives first, while every fragment of the quad takes the same path.
    float cellU = vUv.x * 32.0;
    vec2 dU = vec2(dFdx(cellU), dFdy(cellU));
    vec2 dV = vec2(dFdx(vUv.y), dFdy(vUv.y));
    if (vUv.x <= 0.0 && vUv.y <= 0.0) discard;  // shaved off completely

    float column = clamp(floor(cellU), 0.0, 31.0);
    float a = clamp(cellU - column, 0.0, 1.0);
    float x = a * 2.0 - 1.0;
    float pxPerX = 0.5 / max(length(dU), 1e-6);  // pixels per unit of x (a half-width)
    vec2 across = dU / max(length(dU), 1e-6);    // screen direction of growing x
    // +1 on the side of the lock that faces the light.
    float litSide = dot(across, kLight) >= 0.0 ? 1.0 : -1.0;

    bool stubble = vUv.y < 1.0 / 32.0;
    float s, row, cellHeight;
    if (stubble) {
        cellHeight = 1.0 / 32.0;
        s = vUv.y * 32.0;
        row = 8.0;
    } else {
        cellHeight = 0.125;
        row = clamp(floor((1.0 - vUv.y) * 8.0), 0.0, 3.0);
        s = (vUv.y - (1.0 - 0.125 * (row + 1.0))) * 8.0;
    }
    vec2 dS = dV / cellHeight;
    float pxPerS = 1.0 / max(length(dS), 1e-6);  // pixels along the whole lock
    vec2 tangent = dS / max(length(dS), 1e-6);    // root to tip, on screen

    vec3 base = vColor.rgb;
#if HAIR_STUBBLE
    if (stubble) {
        // A short dark dash of bristles at the root, standing taller as the hair grows back:
        // an ellipse over the ribbon's middle with fine lines along the strand.
        float grown = min(column / 10.0, 1.0);
        float halfHeight = 0.22 + 0.25 * grown;
        vec2 q = vec2(x / 0.56, (s - 0.05 - halfHeight) / halfHeight);
        float reach = min(0.56 * pxPerX, halfHeight * pxPerS);
        float alpha = clamp((1.0 - length(q)) * reach / 1.25 + 0.5, 0.0, 1.0);
        float line = 0.5 + 0.5 * wave(x * 0.56 * pxPerX / 3.0);
        vec3 col = base * (0.5 + 0.1 * line - 0.08 * q.y);
        fragColor = vec4(col, vColor.a * alpha) * uColor;
        return;
    }
#endif

    float frame = row * 32.0 + column;
    bool frizz = frame >= 64.0;
    float amount = mod(frame, 64.0) / 63.0;
    // The ribbon narrows towards the tip as the mesh does (x then spans -narrow..narrow);
    // coils keep most of their size.
    float tipWidth = !frizz && amount >= kLoopsFrom ? 0.75 : 0.3;
    float narrow = 1.0 - (1.0 - tipWidth) * smoothstep(0.5, 1.0, s);

    // The lock's centre line swings across the ribbon: a coil for curls (with its far side
    // behind), an uneven zig-zag for frizz. Radii and swings are in units of x.
    float radius, centre, slope, depth = 1.0;
#if HAIR_FRIZZ
    if (frizz) {
        radius = 0.86 - 0.5 * amount;
        float swing = (1.0 - radius - 0.05) * smoothstep(0.0, 0.3, amount);
        float zigs = 12.0 * amount;
        float phase = zigs * s;
        float corner = floor(phase);
        float r0 = (mod(corner, 2.0) < 0.5 ? 1.0 : -1.0) * (1.0 - 0.55 * amount * hash(corner));
        float r1 = (mod(corner + 1.0, 2.0) < 0.5 ? 1.0 : -1.0) *
                   (1.0 - 0.55 * amount * hash(corner + 1.0));
        float lift = smoothstep(0.0, 0.1, s);
        centre = narrow * swing * lift * mix(r0, r1, phase - corner);
        slope = narrow * swing * lift * (r1 - r0) * zigs;
    } else
#endif
    {
        radius = amount >= kLoopsFrom ? 0.3 : 0.86 - 0.42 * amount;
        float swing = (1.0 - radius - 0.05) * smoothstep(0.0, 0.35, amount);
        float turns = 5.5 * amount;
        float phase = turns * s;  // in turns
        float lift = smoothstep(0.0, 0.12, s);  // the root leaves the head straight
        depth = wave(phase);
        centre = narrow * swing * lift * wave(phase - 0.25);
        slope = narrow * swing * lift * kTau * turns * depth;
    }
    // The ribbon narrows towards the tip; its last stretch closes to a soft rounded point.
    float tip = clamp((s - 0.72) / 0.28, 0.0, 1.0);
    float halfWidth = radius * narrow * sqrt(max(1.0 - tip * tip, 0.0));
    float radiusPx = halfWidth * pxPerX;
    float offset;  // from the middle of the strand, in pixels, square to it
    bool loops = HAIR_COILS == 1 && !frizz && amount >= kLoopsFrom;
    vec2 loopNormal = vec2(0.0);
#if HAIR_COILS
    if (loops) {
        // Tight curls: a spring seen from the side, one slanted loop per turn. Of the two loops
        // that can reach this pixel, the front half of a loop lies over the back half of the
        // next.
        float turns = 5.5 * amount;
        float c = s * turns;
        float pitchPx = pxPerS / turns;
        vec2 loopRadii = vec2((0.97 - radius) * narrow * pxPerX, 0.62 * pitchPx);
        float first = floor(c), second = fract(c) < 0.5 ? first - 1.0 : first + 1.0;
        float best = -1e6, bestScore = -1.0;
        for (int n = 0; n < 2; ++n) {
            float j = n == 0 ? first : second;
            vec2 p = vec2(x * pxPerX, (c - j - 0.5) * pitchPx);
            p.y += 0.35 * p.x * loopRadii.y / max(loopRadii.x, 1.0);  // the slant of a coil
            vec2 q = p / loopRadii;
            float len = max(length(q), 1e-4);
            vec2 g = p / (loopRadii * loopRadii);
            float d = (len - 1.0) * len / max(length(g), 1e-4);
            float cover = clamp((radiusPx - abs(d)) / 1.25 + 0.5, 0.0, 1.0);
            float front = q.y < 0.0 ? 1.0 : 0.0;
            float score = cover * (1.0 + front);
            if (score > bestScore) {
                bestScore = score;
                best = d;
                depth = clamp(-q.y * 1.5, -1.0, 1.0);
                loopNormal = normalize(g + vec2(1e-6));
            }
        }
        offset = best;
    } else
#endif
    {
        float slopePx = slope * pxPerX / pxPerS;
        offset = (x - centre) * pxPerX / sqrt(1.0 + slopePx * slopePx);
    }
#if HAIR_FRIZZ
    if (frizz) {
        // Fuzz: the edge frays into soft little tufts a few pixels apart.
        float along = s * pxPerS / 4.0 + (offset > 0.0 ? 0.0 : 37.0);
        float i = floor(along), t = along - i;
        float fray = mix(hash(i), hash(i + 1.0), t * t * (3.0 - 2.0 * t));
        radiusPx += amount * radiusPx * 0.35 * fray * fray;
    }
#endif
    float edge = radiusPx - abs(offset);
    float alpha = clamp(edge / 1.25 + 0.5, 0.0, 1.0);
    alpha *= smoothstep(0.0, 0.12, s);  // the root fades into the crown
    if (alpha <= 0.002) discard;
    float xs = clamp(offset / max(radiusPx, 1e-3), -1.0, 1.0);  // across the lock itself

    // Volume: lighter in the middle and on the lit side, a darker inner layer towards the
    // edges, and the far side of every coil turn in shadow.
    float shade = 0.74 + 0.2 * (1.0 - xs * xs) + 0.1 * xs * litSide;
    shade *= 1.0 - 0.16 * smoothstep(0.55, 1.0, abs(xs));
    shade *= mix(0.68, 1.0, smoothstep(-0.45, 0.35, depth));

    // Fibres: about kFibrePixels apart across the lock's middle, drawing together as it narrows
    // to its tip.
    float fibre = fibres(xs, radius * pxPerX * (0.5 + 0.5 * narrow) / kFibrePixels);
    shade *= 1.0 - 0.2 * fibre;

    // The highlight band: where it sits along the lock follows the lock's direction against
    // the light, so it slides as the lock bends or swings; it curves like a cylinder's shine,
    // is strongest where the lock runs across the light and breaks into streaks along the
    // fibres.
    float turn = tangent.x * kLight.y - tangent.y * kLight.x;
    float along = dot(tangent, kLight);
    float bandAt = 0.3 + 0.2 * turn + 0.08 * xs * xs;
    float bandWidth = 0.1 + 0.04 * amount;
    float band = bump((s - bandAt) / bandWidth);
    band *= 0.45 + 0.55 * (1.0 - along * along);
    band *= (0.55 + 0.45 * litSide * xs * 0.5 + 0.25) * (1.0 - 0.6 * fibre);
    band *= frizz ? 1.0 - 0.6 * amount : 1.0;
    if (HAIR_COILS == 1 && loops) {
        // Coils shine where the front of each loop faces the light.
        vec2 light = vec2(dot(kLight, across), dot(kLight, tangent));
        float facing = smoothstep(0.25, 0.95, dot(loopNormal, light) * sign(offset + 1e-4));
        band = facing * smoothstep(-0.2, 0.6, depth) * 0.85 * (1.0 - 0.5 * fibre);
    } else if (!frizz && amount > 0.2) {
        // Waves shine on the front of every turn instead.
        float front = smoothstep(0.55, 1.0, depth) * (1.0 - smoothstep(0.2, 0.9, abs(xs - 0.3)));
        band = max(band * (1.0 - amount), front * 0.8 * (1.0 - 0.5 * fibre));
    }
    vec3 col = base * shade;
    vec3 shine = mix(base, vec3(1.0, 0.98, 0.94), 0.55) * 1.05;
    col = mix(col, shine, clamp(band, 0.0, 1.0) * 0.7);
    fragColor = vec4(col, vColor.a * alpha) * uColor;
}
)";

}  // namespace

namespace {

// One source per set of looks: the shader leaves out the code for looks no strand shows (a
// software rasteriser runs every branch for every pixel, taken or not).
std::array<std::string, HairShader::kVariants> MakeSources() {
    std::array<std::string, HairShader::kVariants> sources;
    for (int looks = 0; looks < HairShader::kVariants; ++looks)
        sources[std::size_t(looks)] =
            std::string("#version 300 es\n#define HAIR_STUBBLE ") +
            ((looks & HairShader::kStubble) ? "1" : "0") + "\n#define HAIR_COILS " +
            ((looks & HairShader::kCoils) ? "1" : "0") + "\n#define HAIR_FRIZZ " +
            ((looks & HairShader::kFrizz) ? "1" : "0") + "\n" + kHairShaderBody;
    return sources;
}

}  // namespace

const char* const* HairShader::Variants() {
    static const std::array<std::string, kVariants> sources = MakeSources();
    static const std::array<const char*, kVariants> pointers = [] {
        std::array<const char*, kVariants> p{};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = sources[i].c_str();
        return p;
    }();
    return pointers.data();
}

}  // namespace content
