#include "engine/runtime/pending_screenshot.h"

#include <utility>
#include <vector>

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace engine {

namespace {

struct Pending {
    std::string path;
    std::function<void(bool)> done;
};

std::vector<Pending>& ThePending() {
    static std::vector<Pending> pending;
    // A shot asked for in one world is not taken in the next.
    static const bool reset = GlobalReset::Register([] { pending.clear(); });
    (void)reset;
    return pending;
}

}  // namespace

void PendingScreenshot::Request(std::string path, std::function<void(bool written)> done) {
    ThePending().push_back({std::move(path), std::move(done)});
}

void PendingScreenshot::TakeIfRequested() {
    std::vector<Pending>& pending = ThePending();
    if (pending.empty()) return;
    // Taken out first: a `done` that asks for another shot asks for the next frame's.
    std::vector<Pending> taken = std::exchange(pending, {});
    for (Pending& p : taken) {
        const bool written = Graphics::SaveScreenPng(p.path);  // logs why when it fails
        if (written) Log::Info("[platform] wrote " + p.path);
        if (p.done) p.done(written);
    }
}

}  // namespace engine
