/*
 * Keeps at most one screenshot request in a shared slot, where an empty path means none, until the
 * display has it taken and the callback hears the result.
 */
#include "engine/runtime/pending_screenshot.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace engine {

namespace {

struct Pending {
    std::string path;
    std::function<void(bool)> done;
};

Pending& ThePending() {
    static Pending pending;
    return pending;
}

}  // namespace

void PendingScreenshot::Request(std::string path, std::function<void(bool written)> done) {
    Pending& p = ThePending();
    if (!p.path.empty() && p.done) p.done(false);
    p.path = std::move(path);
    p.done = std::move(done);
}

void PendingScreenshot::TakeIfRequested() {
    Pending& p = ThePending();
    if (p.path.empty()) return;
    // The slot is emptied before the callback runs, so a request made from inside `done` stays for
    // a later call.
    Pending taken = std::exchange(p, {});
    const bool written = Graphics::SaveScreenPng(taken.path);  // logs why when it fails
    if (written) Log::Info("[platform] wrote " + taken.path);
    if (taken.done) taken.done(written);
}

}  // namespace engine
