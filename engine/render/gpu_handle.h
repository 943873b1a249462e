#pragma once
// What a render backend keeps on a mesh or texture: its object id and the data version it last
// uploaded. Copies start empty, so a copied mesh uploads its own buffers.
#include <cstdint>

namespace engine {

struct GpuHandle {
    std::uint32_t id = 0;         // backend's slot; 0 = nothing uploaded
    std::uint64_t uploaded = 0;   // data version last uploaded
    std::uint32_t backendId = 0;  // which backend made it; a stale one is ignored

    GpuHandle() = default;
    GpuHandle(const GpuHandle&) {}
    GpuHandle& operator=(const GpuHandle&) { return *this; }
};

}  // namespace engine
