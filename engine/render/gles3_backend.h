#pragma once
// Gles3Backend: draws with OpenGL ES 3.0 (plain ES 3.0, so WebGL2 can follow). Needs a current GL
// context (the display makes one) for its whole life; Create() returns null, with a log line,
// when the context cannot hold a texture. Shaders are built at their first draw.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

class Gles3Backend final : public RenderBackend {
public:
    static std::unique_ptr<Gles3Backend> Create();
    ~Gles3Backend() override;

    bool isNull() const override { return false; }
    void SetTarget(RenderTexture* target, int screenWidth, int screenHeight) override;
    void SetViewport(int x, int y, int width, int height) override;
    void Clear(bool color, bool depth, const Color& clearColor) override;
    void SetDrawClip(const PixelRect* clip) override;
    bool cachesPictures() const override { return overdraw_ == Overdraw::Off; }
    void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& mvp, int firstIndex,
                  int indexCount) override;
    bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) override;
    // Fences the frame and waits for the one two frames back: llvmpipe queues every binned draw
    // it is given, so an unpaced stream grows by megabytes a frame.
    void EndFrame() override;
    static constexpr int kMaxFramesInFlight = 2;
    // Debugging fill rate: while on, every draw adds 1 to the red channel of each pixel it
    // writes instead of its colour (clears write 0), so a read-back of the frame counts how many
    // times each pixel was written. Writes keeps the depth test: what reaches the picture.
    // Fragments turns it off: every pixel a triangle covers, the rasteriser's real work (a
    // fragment the depth test rejects costs a software rasteriser nearly as much as one drawn).
    // A material's float of this name (default 1) is what its draws add to the count.
    enum class Overdraw : std::uint8_t { Off, Writes, Fragments };
    static constexpr const char* kOverdrawWeight = "_OverdrawWeight";
    void SetOverdrawCounting(Overdraw mode) { overdraw_ = mode; }
    void SetOverdrawCounting(bool on) { overdraw_ = on ? Overdraw::Writes : Overdraw::Off; }
    bool overdrawCounting() const { return overdraw_ != Overdraw::Off; }
    void Release(Mesh& mesh) override;
    void Release(Texture2D& texture) override;
    void ReleaseTarget(RenderTexture& texture) override;

private:
    struct MeshSlot {
        unsigned vao = 0, position = 0, color = 0, uv = 0, index = 0;
        std::size_t positionBytes = 0, colorBytes = 0, uvBytes = 0, indexBytes = 0;
        bool hasColor = false, hasUv = false;
        bool used = false;
    };
    struct TargetSlot {
        unsigned framebuffer = 0, depth = 0;
        bool used = false;
    };
    struct Program {
        unsigned id = 0;
        int mvp = -1, uvMatrix = -1, color = -1;
        bool failed = false;  // tried once and did not build
    };
    Gles3Backend() = default;
    bool Init();
    bool BuildProgram(Program& program, const char* fragmentSource,
                      const char* vertexSource = nullptr);
    MeshSlot& Upload(const Mesh& mesh);
    unsigned BindTexture(const Texture2D* texture);
    unsigned TextureFor(const Texture2D& texture);
    unsigned FramebufferFor(RenderTexture& texture);

    // A built-in program, built at its first draw; null when it does not build (logged once).
    const Program* BuiltInProgram(Program& program, const char* fragmentSource);
    // The program of a material's own fragment shader, built at its first draw; null when it
    // does not build (logged once; such materials draw with the built-in shader).
    const Program* CustomProgram(const char* fragmentSource, const char* vertexSource);

    Program textured_, plain_, counting_;
    struct CustomSlot {
        const char* source = nullptr;
        const char* vertexSource = nullptr;  // null: the built-in one
        Program program;                     // id 0: did not build
    };
    std::vector<CustomSlot> custom_;
    Overdraw overdraw_ = Overdraw::Off;
    unsigned white_ = 0;
    std::vector<MeshSlot> meshes_;  // slot id - 1
    std::vector<unsigned> textures_;
    std::vector<TargetSlot> targets_;
    std::vector<std::uint32_t> freeMeshes_, freeTextures_, freeTargets_;
    RenderTexture* boundTarget_ = nullptr;
    int viewport_[4] = {};
    bool drawClipped_ = false;
    std::array<void*, kMaxFramesInFlight> frameFences_{};  // GLsync, oldest first
};

}  // namespace engine
