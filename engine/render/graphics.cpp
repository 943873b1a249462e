/*
 * Holds the current backend and the active render target, and sends immediate quads, pixel reads
 * and GPU releases through them. Both quad calls work out corners in pixels and pass them to
 * DrawQuad, which binds the target, rewrites one shared mesh and material and draws at once. Reads
 * bind their target first, because a backend reads from whatever is bound. Releases compare the
 * backend id in an object's handle with the current backend's, so an id made by a replaced backend
 * is not handed to its successor.
 */
#include "engine/render/graphics.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

// Starts at 1 because an empty GpuHandle has backendId 0, which must match no backend.
std::uint32_t gNextBackendId = 1;
RenderBackend* gBackend = nullptr;

// Never freed: meshes and textures in static storage may release through it at exit.
RenderBackend* NullInstance() {
    static RenderBackend* instance = new NullBackend();
    return instance;
}

// The immediate quad's mesh and material, made once.
struct ScreenQuad {
    Mesh mesh;
    Material material{"ScreenQuad"};
    ScreenQuad() {
        mesh.name = "ScreenQuad";
        // The arrays get their four entries here because DrawQuad writes the corners by index.
        // Vertex colours stay white, so the tint comes from the material's colour.
        mesh.vertices.assign(4, Vector3(0.0f));
        mesh.colors32.assign(4, Color32(255, 255, 255, 255));
        mesh.uv.assign(4, Vector2(0.0f));
        mesh.triangles = {0, 1, 2, 0, 2, 3};
        material.blendMode = BlendMode::Alpha;
        material.cullBack = false;
        material.depthTest = false;
    }
};
ScreenQuad& Quad() {
    static ScreenQuad* quad = new ScreenQuad();  // outlives every static mesh
    return *quad;
}

// Corner 0 is (x0, y0) and takes uv.y, so the low end of the uv rectangle lands on the bottom
// edge. The target and the full-size viewport stay bound afterwards.
void DrawQuad(float x0, float y0, float x1, float y1, float z, const Texture2D* texture,
              const Color& color, const Rect& uv) {
    RenderBackend& b = Graphics::backend();
    RenderTexture* target = Graphics::activeRenderTarget();
    const int w = target ? target->width() : Graphics::screenWidth();
    const int h = target ? target->height() : Graphics::screenHeight();
    b.SetTarget(target, Graphics::screenWidth(), Graphics::screenHeight());
    b.SetViewport(0, 0, w, h);
    ScreenQuad& q = Quad();
    q.mesh.vertices[0] = {x0, y0, z};
    q.mesh.vertices[1] = {x1, y0, z};
    q.mesh.vertices[2] = {x1, y1, z};
    q.mesh.vertices[3] = {x0, y1, z};
    q.mesh.uv[0] = {uv.x, uv.y};
    q.mesh.uv[1] = {uv.xMax(), uv.y};
    q.mesh.uv[2] = {uv.xMax(), uv.yMax()};
    q.mesh.uv[3] = {uv.x, uv.yMax()};
    // Without a new version the backend would take the previous quad's corners as current and skip
    // the upload.
    q.mesh.MarkChanged();
    q.material.color = color;
    // Not owned: the quad's texture lives only for this draw.
    q.material.mainTexture =
        std::shared_ptr<Texture2D>(std::shared_ptr<Texture2D>(), const_cast<Texture2D*>(texture));
    // Pixel coordinates, bottom-left origin; z in front of the near plane for any depth the
    // fades use.
    Matrix4x4 proj = glm::ortho(0.0f, float(w), 0.0f, float(h), -1000.0f, 1000.0f);
    b.DrawMesh(q.mesh, q.material, proj);
    // The material outlives this call, so the unowned pointer must not stay in it.
    q.material.mainTexture.reset();
}

}  // namespace

RenderBackend::RenderBackend() : id_(gNextBackendId++) {}

void NullBackend::SetTarget(RenderTexture*, int, int) {}

// Applies the version and backend test so that uploads can be counted. A new mesh has version 1
// against uploaded 0, so its first draw counts one; a second draw without MarkChanged counts none.
// gpu.id stays 0, so the mesh's destructor asks for no release.
void NullBackend::DrawMesh(const Mesh& mesh, const Material&, const Matrix4x4&, int, int) {
    ++drawCalls;
    if (mesh.gpu.uploaded != mesh.version() || mesh.gpu.backendId != id()) {
        mesh.gpu.uploaded = mesh.version();
        mesh.gpu.backendId = id();
        ++uploads;
    }
}

bool NullBackend::ReadPixels(int, int, int width, int height, std::vector<Color32>& out) {
    // Tested before the casts, which would turn a negative size into a huge one.
    if (width <= 0 || height <= 0) return false;
    out.assign(std::size_t(width) * std::size_t(height), Color32(0, 0, 0, 0));
    return true;
}

RenderBackend& Graphics::backend() {
    return gBackend ? *gBackend : *NullInstance();
}

// Also drops the active target, so drawing goes to the screen until a target is set again. The
// previous backend is not deleted; it stays the caller's.
void Graphics::SetBackend(RenderBackend* backend) {
    gBackend = backend;
    active_ = nullptr;
}

bool Graphics::hasRealBackend() {
    return gBackend && !gBackend->isNull();
}

void Graphics::SetActiveRenderTarget(RenderTexture* target) {
    active_ = target;
}

// The alpha argument, clamped, replaces color.a, which is ignored. The size is the active target's
// when one is set, so the quad covers that instead of the screen.
void Graphics::DrawFullScreenQuad(const Color& color, float alpha, float z) {
    RenderTexture* target = active_;
    const float w = float(target ? target->width() : screenWidth());
    const float h = float(target ? target->height() : screenHeight());
    DrawQuad(0.0f, 0.0f, w, h, z, nullptr, Color(color.r, color.g, color.b, Clamp01(alpha)),
             Rect(0, 0, 1, 1));
}

void Graphics::DrawScreenRect(const Rect& pixels, const Texture2D* texture, const Color& color,
                              const Rect& uv) {
    const float h = float(active_ ? active_->height() : screenHeight());
    // Flips y from the top-left origin to the bottom-left one: with h = 1080, a rect at y = 100
    // and 50 high spans 930 to 980.
    DrawQuad(pixels.x, h - pixels.yMax(), pixels.xMax(), h - pixels.y, 0.0f, texture, color, uv);
}

// width and height are filled in even when the read fails.
bool Graphics::ReadScreenPixels(std::vector<Color32>& out, int& width, int& height) {
    width = active_ ? active_->width() : screenWidth();
    height = active_ ? active_->height() : screenHeight();
    backend().SetTarget(active_, screenWidth(), screenHeight());
    return backend().ReadPixels(0, 0, width, height, out);
}

bool Graphics::ReadPixels(RenderTexture& texture, std::vector<Color32>& out) {
    backend().SetTarget(&texture, screenWidth(), screenHeight());
    bool ok = backend().ReadPixels(0, 0, texture.width(), texture.height(), out);
    // Binds the active target again even after a failed read, so the texture does not stay the
    // target of later drawing.
    backend().SetTarget(active_, screenWidth(), screenHeight());
    return ok;
}

bool Graphics::SaveScreenPng(const std::string& path) {
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    if (!ReadScreenPixels(pixels, w, h)) {
        Log::Error("[render] could not read the screen for '" + path + "'");
        return false;
    }
    // The screen shows every pixel opaque, whatever alpha blending left in the buffer (a lamp's
    // glow leaves 0.27): the file shows what the screen showed.
    for (Color32& p : pixels)
        p.a = 255;
    return WritePng(path, w, h, pixels);
}

bool Graphics::SavePng(RenderTexture& texture, const std::string& path) {
    std::vector<Color32> pixels;
    if (!ReadPixels(texture, pixels)) {
        Log::Error("[render] could not read '" + texture.name + "' for '" + path + "'");
        return false;
    }
    return WritePng(path, texture.width(), texture.height(), pixels);
}

// The backend is called while the handle still holds its id, and only if it made that id. The
// handle is then cleared in either case, so a mesh drawn again counts as never uploaded.
void Graphics::ReleaseMesh(Mesh& mesh) {
    if (mesh.gpu.backendId == backend().id()) backend().Release(mesh);
    mesh.gpu.id = 0;
    mesh.gpu.uploaded = 0;
    mesh.gpu.backendId = 0;
}

void Graphics::ReleaseTexture(Texture2D& texture) {
    if (texture.gpu.backendId == backend().id()) backend().Release(texture);
    texture.gpu.id = 0;
    texture.gpu.uploaded = 0;
    texture.gpu.backendId = 0;
}

void Graphics::ReleaseRenderTarget(RenderTexture& texture) {
    if (texture.target.backendId == backend().id()) backend().ReleaseTarget(texture);
    texture.target.id = 0;
    texture.target.uploaded = 0;
    texture.target.backendId = 0;
}

int Graphics::screenWidth() {
    return Screen::width();
}

int Graphics::screenHeight() {
    return Screen::height();
}

}  // namespace engine
