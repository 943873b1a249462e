/*
 * Supplies the GLSL text that draws hair ribbons and assembles one fragment shader for each set of
 * looks. The vertex stage decodes a vertex's texture coordinates into a frame, then passes on
 * per-lock constants and values that run linearly over the ribbon. The fragment stage turns those
 * into a distance from the lock's centre line, and from that into coverage, shade and highlight.
 * The two stages meet through the vColor, vUv, vAcross, vLock, vCell and vKind variables, so a
 * change of type or packing has to be made in both texts. Nothing here talks to OpenGL; callers
 * receive plain C strings.
 */
#include "content/hair/hair_shader.h"

#include <array>
#include <string>

namespace content {

namespace {

// The ribbon's texture coordinates still name a cell of the 32 x 8 frame layout the strands
// write (curl frames in rows 0-1, frizz in rows 2-3, stubble in a strip 1/32 tall at the
// bottom, (0, 0) for a shaved-off strand; a cut strand's u lies two layout widths to the right).
// The vertex shader reads the frame once per vertex and hands the fragment shader what is the
// same for the whole lock (flat) and what is linear along it; the ribbon's outline is the lock's
// outline (CustomLineRenderer::TaperAt), so per pixel there is little left to do: soften the
// edges, draw fibres and light. Sizes that must look the same on any screen (fibre spacing,
// edge softness) are worked out in pixels from the derivatives of the lock's coordinates.
const char* const kHairVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
out vec4 vColor;
out vec2 vUv;
// x across the cell (-1..1), and the rung's half-span |x|: the lock's outline.
out vec2 vAcross;
// The share of the span the lock fills, its swing (same units), turns along it, the radius of a
// coil's loops (same units).
flat out vec4 vLock;
// s = v * vCell.x + vCell.y along the lock (0 root .. 1 tip); curl amount; the highlight's
// sharpness.
flat out vec4 vCell;
// 1 for a cut end, frizz, coils.
flat out vec3 vKind;

const float kLoopsFrom = 34.5 / 63.0;  // frames 35..63
const float kWavesFrom = 7.5 / 63.0;   // frames 8..34
const float kFullReach = 0.99;

void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
    // Shaved off completely: the whole ribbon falls outside the view, no pixel is shaded.
    if (aUv.x <= 0.0 && aUv.y <= 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    float cellU = aUv.x * 32.0;
    float cut = cellU >= 48.0 ? 1.0 : 0.0;
    cellU -= 64.0 * cut;
    float column = floor(cellU);
    float x = (cellU - column) * 2.0 - 1.0;
    vAcross = vec2(x, abs(x));
    // A root vertex sits on the edge between two rows: the flat values come from a triangle's
    // last vertex, never a root, so they name the right row.
    bool stubble = aUv.y < 1.0 / 32.0;
    float row = stubble ? 8.0 : clamp(floor((1.0 - aUv.y) * 8.0), 0.0, 3.0);
    float frame = row * 32.0 + column;
    float frizz = !stubble && frame >= 64.0 ? 1.0 : 0.0;
    float amount = min((frame - 64.0 * frizz) / 63.0, 1.0);
    float loops = frizz == 0.0 && !stubble && amount >= kLoopsFrom ? 1.0 : 0.0;
    // Radius and swing in half-widths of the whole ribbon, and the share of it the mesh keeps
    // (as CustomLineRenderer::ReachOf).
    float radius, swing, turns, reach = kFullReach;
    if (frizz > 0.5) {
        radius = 0.86 - 0.5 * amount;
        swing = (1.0 - radius - 0.05) * smoothstep(0.0, 0.3, amount);
        turns = 12.0 * amount;
    } else {
        radius = loops > 0.5 ? 0.3 : 0.86 - 0.42 * amount;
        swing = amount < kWavesFrom ? 0.0
                                    : (1.0 - radius - 0.05) * smoothstep(0.0, 0.35, amount);
        turns = 5.5 * amount;
        if (loops < 0.5) reach = min(kFullReach, radius + swing + 0.08);
    }
    vLock = vec4(radius, swing, turns, 0.97 - radius) / vec4(reach, reach, 1.0, reach);
    // How sharply the highlight band falls off along the lock: softer for curlier hair.
    vCell = vec4(stubble ? 32.0 : 8.0, stubble ? 0.0 : row - 7.0, amount, 10.0 - 3.0 * amount);
    vKind = vec3(cut, frizz, loops);
}
)";

// This text has no version line, because GLSL ES wants that first and MakeSources puts it, with
// the HAIR_ switches, ahead of the body. Along the lock, s comes from vCell: row 1 passes (8, -6),
// so v 0.75 gives 0 at the root and v 0.875 gives 1 at the tip. wave(0) is 1, wave(0.25) is 0 and
// wave(0.5) is -1, so wave(phase - 0.25) acts as a sine and wave(phase) as its cosine, which is
// why depth also serves as the slope. Dividing by the slope's length turns a sideways distance
// into one square to the strand.
const char* const kHairShaderBody = R"(
precision highp float;
in vec4 vColor;
in vec2 vUv;
in vec2 vAcross;
flat in vec4 vLock;
flat in vec4 vCell;
flat in vec3 vKind;
uniform vec4 uColor;
out vec4 fragColor;

// One light for the whole head, from the upper left of the screen (y up).
const vec2 kLight = vec2(-0.5436, 0.8394);
const float kFibrePixels = 2.8;  // spacing of the fibre lines on screen
const float kTau = 6.2831853;    // a whole turn, in radians

// Cheap stand-ins for the costly built-ins: on a software rasteriser every pixel of every
// stacked lock pays for them, and for every branch, taken or not. hash: 0..1, from arithmetic.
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

void main() {
    float x = vAcross.x, span = vAcross.y;
    float s = vUv.y * vCell.x + vCell.y;
    // Derivatives first, while every fragment of the quad takes the same path.
    vec2 gx = dFdx(vec2(x, s)), gy = dFdy(vec2(x, s));
    vec2 acrossGrad = vec2(gx.x, gy.x), alongGrad = vec2(gx.y, gy.y);
    float pxPerX = inversesqrt(max(dot(acrossGrad, acrossGrad), 1e-12));  // per unit of x
    float pxPerS = inversesqrt(max(dot(alongGrad, alongGrad), 1e-12));    // along the lock
    vec2 tangent = alongGrad * pxPerS;  // root to tip, on screen
    vec3 base = vColor.rgb;
#if HAIR_STUBBLE
    if (vCell.x > 16.0) {
        // A short dark dash of bristles at the root, standing taller as the hair grows back: an
        // ellipse over the ribbon's middle with fine lines along the strand. Stubble keeps the
        // whole cell (its vertices sit on the cell's edges), so x comes from u here.
        float cellU = vUv.x * 32.0;
        float ax = fract(cellU) * 2.0 - 1.0;
        vec2 gU = vec2(dFdx(cellU), dFdy(cellU));
        pxPerX = 0.5 * inversesqrt(max(dot(gU, gU), 1e-12));
        float grown = min(floor(cellU) / 10.0, 1.0);
        float halfHeight = 0.22 + 0.25 * grown;
        vec2 q = vec2(ax / 0.56, (s - 0.05 - halfHeight) / halfHeight);
        float reach = min(0.56 * pxPerX, halfHeight * pxPerS);
        float alpha = clamp((1.0 - length(q)) * reach / 1.25 + 0.5, 0.0, 1.0);
        float line = 0.5 + 0.5 * wave(ax * 0.56 * pxPerX / 3.0);
        vec3 col = base * (0.5 + 0.1 * line - 0.08 * q.y);
        fragColor = vec4(col, vColor.a * alpha) * uColor;
        return;
    }
#endif
    float amount = vCell.z;
    bool frizz = vKind.y > 0.5, loops = vKind.z > 0.5;
    float lift = min(s * 8.5, 1.0);  // the root leaves the head straight, and fades in
    float radiusPx = vLock.x * span * pxPerX;  // the lock's half-width here

    // The lock's centre line swings across the ribbon: a wave for curls (with the far side of
    // each turn behind), an uneven zig-zag for frizz, a spring of loops for tight curls.
    float offset = x * pxPerX;  // from the middle of the strand, in pixels, square to it
    float depth = 1.0;
#if HAIR_WAVES || HAIR_FRIZZ
    float swing = vLock.y * span * lift, phase = vLock.z * s, slope = 0.0, centre = 0.0;
#endif
#if HAIR_FRIZZ
    if (frizz) {
        float corner = floor(phase);
        float r0 = (mod(corner, 2.0) < 0.5 ? 1.0 : -1.0) * (1.0 - 0.55 * amount * hash(corner));
        float r1 = (mod(corner + 1.0, 2.0) < 0.5 ? 1.0 : -1.0) *
                   (1.0 - 0.55 * amount * hash(corner + 1.0));
        centre = swing * mix(r0, r1, phase - corner);
        slope = swing * (r1 - r0) * vLock.z;
    }
#endif
#if HAIR_WAVES
    if (!frizz) {
        depth = wave(phase);
        centre = swing * wave(phase - 0.25);
        slope = swing * kTau * vLock.z * depth;
    }
#endif
#if HAIR_WAVES || HAIR_FRIZZ
    float slopePx = slope * pxPerX / pxPerS;
    offset = (x - centre) * pxPerX * inversesqrt(1.0 + slopePx * slopePx);
#endif
    vec2 loopNormal = vec2(0.0);
#if HAIR_COILS
    if (loops) {
        // Tight curls: a spring seen from the side, one slanted loop per turn. Of the two loops
        // that can reach this pixel, the front half of a loop lies over the back half of the
        // next.
        float turns = vLock.z;
        float c = s * turns;
        float pitchPx = pxPerS / turns;
        vec2 loopRadii = vec2(vLock.w * span * pxPerX, 0.62 * pitchPx);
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
        offset = loops ? best : offset;
    }
#endif
#if HAIR_FRIZZ
    if (frizz) {
        // Fuzz: the edge frays into soft little tufts a few pixels apart.
        float along = s * pxPerS / 4.0 + (offset > 0.0 ? 0.0 : 37.0);
        float i = floor(along), f = along - i;
        float fray = mix(hash(i), hash(i + 1.0), f * f * (3.0 - 2.0 * f));
        radiusPx += amount * radiusPx * 0.35 * fray * fray;
    }
#endif
    float xs = clamp(offset / max(radiusPx, 1e-3), -1.0, 1.0);  // across the lock itself

    // Fibres, a few pixels apart across the lock's middle, closer towards its edges (they run
    // round it) and drawing together with it towards the tip. They drift a little against each
    // other, and each grows stronger along its length and then stops, at its own place, so they
    // read as hairs rather than ruled lines.
    float f = xs * (1.0 + 0.3 * xs * xs) * vLock.x * pxPerX * (1.0 / kFibrePixels);
    f += 0.8 * abs(fract(f * 0.09 + s * 1.3) - 0.5);
    float id = floor(f + 0.5);
    float strength = fract(s * 2.3 + id * 0.618);
    float line = abs(fract(f) - 0.5) * 2.0;
    line *= line;

    // The end: a soft edge a pixel short of the ribbon's last rung. A cut end's fibres stop at
    // slightly different lengths, so it reads blunt but not ruled off.
    float endPx = (1.0 - s) * pxPerS - 0.8 - vKind.x * 1.6 * strength;
    float edge = min(radiusPx - abs(offset), endPx);
    float alpha = clamp(edge * 0.8 + 0.5, 0.0, 1.0) * lift;

    // Volume: lighter and rounder in the middle, darker towards the edges and on the far side
    // of every turn; the fibres, dark and a few light, over it.
    float tone = line * strength;
    float xs2 = xs * xs;
    float shade = (0.72 + 0.24 * (1.0 - xs2) - 0.14 * xs2 * xs2) * (1.0 - 0.24 * tone);
#if HAIR_WAVES || HAIR_COILS
    shade *= 0.68 + 0.32 * clamp(depth * 1.25 + 0.56, 0.0, 1.0);
#endif

    // The highlight band: where it sits along the lock follows the lock's direction against
    // the light, so it slides as the lock bends or swings; it curves like a cylinder's shine and
    // breaks into streaks along the fibres.
    float turn = tangent.x * kLight.y - tangent.y * kLight.x;
    float g = (s - 0.3 - 0.2 * turn - 0.08 * xs2 - 0.02 * strength) * vCell.w;
    float band = max(1.0 - 0.5 * g * g, 0.0);
    band *= band * (1.0 - 0.75 * line);
#if HAIR_FRIZZ
    band *= frizz ? 1.0 - 0.6 * amount : 1.0;
#endif
#if HAIR_WAVES
    if (!frizz) {
        // Waves shine on the front of every turn instead.
        float front = clamp(depth * 2.2 - 1.2, 0.0, 1.0) * max(1.0 - abs(xs - 0.3) * 1.4, 0.0);
        band = max(band * (1.0 - amount), front * 0.8 * (1.0 - 0.5 * line));
    }
#endif
#if HAIR_COILS
    if (loops) {
        // Coils shine where the front of each loop faces the light.
        vec2 light = vec2(dot(kLight, acrossGrad * pxPerX), dot(kLight, tangent));
        float facing = smoothstep(0.25, 0.95, dot(loopNormal, light) * sign(offset + 1e-4));
        band = facing * smoothstep(-0.2, 0.6, depth) * 0.85 * (1.0 - 0.5 * line);
    }
#endif
    // The shine takes the hair's own colour and its lightness: wet (darker) hair shines less.
    vec3 col = base * shade;
    float light = dot(base, vec3(0.3, 0.59, 0.11));
    col = mix(col, base * 0.5 + (0.33 + 0.55 * light) * vec3(1.0, 0.98, 0.95), min(band, 1.0) * 0.7);
    fragColor = vec4(col, vColor.a * alpha) * uColor;
}
)";

}  // namespace

namespace {

// One source per set of looks: the shader leaves out the code for looks no strand shows (a
// software rasteriser runs every branch for every pixel, taken or not).
std::array<std::string, HairShader::kVariants> MakeSources() {
    // The array has kAll + 1 slots, so the index kAll is still in range. The strings start empty,
    // and the loop below visits every slot once, so none is left without a source.
    std::array<std::string, HairShader::kVariants> sources;
    // The loop counter is itself the set of looks, and each bit test becomes a 0 or 1 in the
    // header. All four switches are written even when off, since GLSL ES rejects an undefined name
    // in an #if. For kCoils | kWaves the header sets HAIR_COILS and HAIR_WAVES to 1 and the other
    // two to 0; for looks 0 all four are 0 and only straight locks remain. The leading std::string
    // makes the whole chain string concatenation, and the brackets round each choice are needed
    // because + binds tighter than the conditional operator.
    for (int looks = 0; looks < HairShader::kVariants; ++looks)
        sources[std::size_t(looks)] =
            std::string("#version 300 es\n#define HAIR_STUBBLE ") +
            ((looks & HairShader::kStubble) ? "1" : "0") + "\n#define HAIR_COILS " +
            ((looks & HairShader::kCoils) ? "1" : "0") + "\n#define HAIR_FRIZZ " +
            ((looks & HairShader::kFrizz) ? "1" : "0") + "\n#define HAIR_WAVES " +
            ((looks & HairShader::kWaves) ? "1" : "0") + "\n" + kHairShaderBody;
    // The strings leave by value and belong to the caller. Pointers into them are taken only after
    // that, from the array that stays alive, not from this local one.
    return sources;
}

}  // namespace

// One text serves all variants, because it fills the flat outputs for any frame and contains no
// HAIR_ switch. As an example, u = 9.5 / 32 and v = 0.8 give column 9, x 0 and row 1, so frame 41.
// That is below 64, so it is not frizz; amount is 41 / 63, about 0.65, which passes kLoopsFrom
// (about 0.55) and selects coils with radius 0.3 and about 3.6 turns. The same strand when cut has
// cellU 73.5, which is over 48, and taking off 64 brings back 9.5.
const char* HairShader::Vertex() {
    // The literal begins with its version line right after the opening bracket, with no newline
    // before it, so it can be compiled as it stands. It lives as long as the program, and the
    // caller must not free it.
    return kHairVertexShader;
}

// The first call builds every source, and later calls return the same table. Index it with the
// looks joined by bitwise or, from 0 to kVariants - 1; there is no range check. A set that lacks a
// look still yields a shader, but one without that branch: a frizzy strand drawn without kFrizz,
// for instance, keeps its centre line at 0 and comes out straight.
const char* const* HairShader::Variants() {
    // A local static is initialised once, even when several threads make the first call together.
    // Being const, the strings are never changed or reallocated afterwards, which keeps the c_str
    // pointers below valid.
    static const std::array<std::string, kVariants> sources = MakeSources();
    // This must come after sources, since the lambda, run on the spot, reads the finished strings.
    // It needs no capture because sources has static storage. Slot i points at string i, so both
    // arrays share the same numbering by looks.
    static const std::array<const char*, kVariants> pointers = [] {
        std::array<const char*, kVariants> p{};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = sources[i].c_str();
        // Only the pointers are copied out here; the shader text stays in sources, so the end of
        // the local p does no harm.
        return p;
    }();
    // The caller gets the address of the first pointer, without a length or a closing null entry,
    // so kVariants is the only bound for a loop over it. Both the table and the text are read-only
    // through this type.
    return pointers.data();
}

}  // namespace content
