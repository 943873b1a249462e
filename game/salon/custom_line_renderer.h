#pragma once
// CustomLineRenderer: the flat ribbon of one strand. Two vertices per drawn point, one either side
// of the strand, one colour per point, and texture coordinates that pick a cell of the strands'
// frame layout (a curl, frizz or stubble frame), which the strand shader draws as a lock. It starts
// with a small mesh of its own; once the character's strands are merged it writes into its slice of
// the merged mesh, starting at indexOffset, and leaves it to the holder to tell the mesh when to
// upload.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace game {

struct CustomLineVertex {
    engine::Vector3 position{0.0f};  // local to the strand
    engine::Color32 color{0, 0, 0, 0};
};

class CustomLineRenderer : public engine::Component {
public:
    // The frame layout is 32 x 8 cells; frames 0..63 curl, 64..127 frizz; stubble in a strip 1/32
    // tall along the bottom.
    static constexpr float kCellWidth = 1.0f / 32.0f;
    static constexpr float kCellHeight = 1.0f / 8.0f;
    static constexpr int kFrameCount = 128;
    static constexpr int kStubbleFrames = 32;  // one strip column each

    CustomLineRenderer();

    // Builds the strand's own mesh for vertexCount points (the argument is not used: the count
    // is fixed when the renderer is made).
    void SetVertexCount(int aCount);
    void SetPosition(int aIndex, const engine::Vector3& aPosition) {
        m_Points[std::size_t(aIndex)].position = aPosition;
    }
    // One point's colour, on both of its vertices.
    void SetColor(int aIndex, engine::Color32 aColor);
    // Four-stop gradient along the strand: thirds of the points, each starting exactly at its
    // first colour and ending exactly at its second.
    void SetColor(engine::Color32 aStart, engine::Color32 aMiddle1, engine::Color32 aMiddle2,
                  engine::Color32 aEnd);
    // Points startIndex .. lastIndex-1 blend from fromColor to toColor, both ends included.
    void lerpFrom(engine::Color32 fromColor, engine::Color32 toColor, int startIndex,
                  int lastIndex);
    // Recomputes this strand's vertex positions from its points. Allocation-free.
    void UpdateMesh();
    // Texture coordinates for curl/frizz frame `index`; the ribbon narrows towards its tip
    // (TaperAt), and when it was not narrowed yet the vertices follow at once. Allocation-free.
    void updateCurls();
    // Texture coordinates for a stubble frame, or the transparent texel when isInvisible. Both
    // keep the full width: stubble stands at the root. Allocation-free.
    void SetShavedFrame(int frame);

    // How wide a lock is drawn at point `point` of `pointCount`, as a share of `width`: whole
    // over the first half, narrowing to kTipWidth near the tip (kCoilTipWidth for the tight
    // curl frames, kFirstCoilFrame..63, which the shader draws as coils that keep their size),
    // and over its last stretch closing to a soft point. The ribbon is the lock's outline: the
    // shader draws each rung's share of it and only softens the edges. A cut end keeps most of
    // the width (kCutEndWidth) and only bevels its corners on the last rung: blunt, not pointed.
    static constexpr float kTipWidth = 0.3f;
    static constexpr float kCoilTipWidth = 0.75f;
    static constexpr float kCutEndWidth = 0.85f;
    static constexpr int kFirstCoilFrame = 35;
    // Below this curl frame a lock hangs straight (its wave would swing by less than a pixel).
    static constexpr int kFirstWaveFrame = 8;
    // Also narrowed to the share of the width the frame's lock draws in (ReachOf): a software
    // rasteriser pays for every pixel a ribbon covers, drawn or not.
    static float TaperAt(int point, int pointCount, int frame, bool cutEnd = false);
    static float ReachOf(int frame);
    // Locks that use the whole width stop just inside the cell, so every vertex's u names its
    // own cell (on an edge it would name the neighbour's as well).
    static constexpr float kFullReach = 0.99f;
    // A cut strand's u lies this far to the right of its cell (past the layout's width), which
    // tells the shader to draw a cut end. Stubble and the razored texel never carry it.
    static constexpr float kCutEndU = 2.0f;

    // Wet hair is heavy: its locks cling together into slimmer clumps and their curls and frizz
    // hang looser, coming back as the hair dries. wetLook is how much of that the ribbon shows,
    // 0 dry .. 1 soaked; the strand sets it as its wetness changes and updateCurls draws it.
    // A soaked lock is kWetSlimming narrower (its vertices only: the texture keeps its ramp, so
    // the whole lock is drawn slimmer), and it shows the frame kWetLoosening less curled or
    // frizzy than `index`, which stays the strand's own.
    static constexpr float kWetSlimming = 0.4f;
    static constexpr float kWetLoosening = 0.45f;
    static int ShownFrame(int frame, float wetLook);

    // After merging: write into `merged` (whose arrays the holder shares) from vertex
    // `offset` on. The holder pushes the arrays with merged->MarkChanged().
    void UseSharedMesh(std::shared_ptr<engine::Mesh> merged, int offset);

    // The arrays written to: the own mesh's before merging, the merged mesh's after.
    std::vector<engine::Vector3>& vertices() { return m_Mesh->vertices; }
    std::vector<engine::Color32>& colors() { return m_Mesh->colors32; }
    std::vector<engine::Vector2>& uv() { return m_Mesh->uv; }

    // The strand material, taken from the first ribbon made on an object that has one; falling
    // cut pieces draw with it.
    static inline std::shared_ptr<engine::Material> mat;

    std::shared_ptr<engine::Mesh> m_Mesh;  // own mesh, then the merged one
    std::vector<std::int32_t> m_Indices;   // 6n, the own mesh's triangle list
    std::vector<CustomLineVertex> m_Points;
    int index = 0;             // curl/frizz frame, 0..127
    float width = 0.0f;        // half-width: distance of each vertex from its point
    int indexOffset = 0;       // first vertex of this strand in the arrays; 0 before merging
    bool flipped = false;      // the other vertex of each pair takes the cell's right edge
    float textureDy = 0.0f;    // 0.125 / (n - 1): texture step per point
    int vertexCount = 0;       // n, numberOfPointsPerHair when made
    bool isInvisible = false;  // shaved off completely: samples the transparent texel
    float wetLook = 0.0f;      // 0 dry .. 1 soaked (see kWetSlimming)
    // The scissors cut this strand's end (cleared when the grow tonic brings a natural tip back,
    // by shaving and by a stored haircut); it draws blunt. Not stored in haircut files.
    bool cutEnd = false;
    // Per point, where vertices 2k and 2k+1 sit across the ribbon, in half-widths from the point:
    // (-1, +1) is the whole width; a lock's tip narrows it.
    std::vector<engine::Vector2> m_Across;

protected:
    // Sets the across factors and, when they moved, the vertices with them.
    void SetAcross(int point, engine::Vector2 across, bool& moved);
    // Hands the own mesh to the object's mesh filter, so the ribbon draws before merging.
    void Awake() override;
};

}  // namespace game
