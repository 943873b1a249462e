/*
 * Creates colour targets with a clamped size and depth, and lends temporary ones from a single
 * shared pool. A free texture is owned by the pool; a lent one is known to it only by raw pointer
 * and lives through the caller's shared_ptr. GetTemporary moves a texture to the lent list and
 * ReleaseTemporary moves it back, so a caller must still hold the pointer when it releases.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <vector>

#include "engine/render/graphics.h"

namespace engine {

namespace {
struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    std::vector<RenderTexture*> lent;
};
Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

// Depth snaps to 0, 16 or 24: a request for 8 becomes 16, and 32 becomes 24.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : depthBits_(depthBits <= 0 ? 0 : (depthBits <= 16 ? 16 : 24)) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

RenderTexture::~RenderTexture() {
    if (target.id) Graphics::ReleaseRenderTarget(*this);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    Pool& pool = ThePool();
    // The probe puts the request through the constructor's clamping, so 0x0 with 10 bits matches a
    // pooled 1x1 with 16.
    RenderTexture probe(width, height, depthBits);
    for (std::size_t i = 0; i < pool.free.size(); ++i) {
        auto& t = pool.free[i];
        if (t->width() == probe.width() && t->height() == probe.height() &&
            t->depth() == probe.depth()) {
            // Moved out before the erase, which shifts the elements that t refers into.
            auto out = std::move(t);
            pool.free.erase(pool.free.begin() + std::ptrdiff_t(i));
            pool.lent.push_back(out.get());
            return out;
        }
    }
    auto out = std::make_shared<RenderTexture>(width, height, depthBits);
    out->name = "TempBuffer";
    pool.lent.push_back(out.get());
    return out;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    Pool& pool = ThePool();
    auto it = std::find(pool.lent.begin(), pool.lent.end(), texture.get());
    if (it == pool.lent.end()) return;  // not from the pool, or released already
    pool.lent.erase(it);
    pool.free.push_back(texture);
}

int RenderTexture::pooledCount() {
    return int(ThePool().free.size());
}

int RenderTexture::lentCount() {
    return int(ThePool().lent.size());
}

void RenderTexture::ClearPool() {
    ThePool().free.clear();
}

}  // namespace engine
