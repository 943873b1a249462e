// The browser's picture picker: a file chooser for PNG and JPEG files. The browser's own image
// decoder (made for hostile files) reads the chosen one; the file's first bytes must be a PNG or
// JPEG signature, and the same limits as the desktop's picture reader apply (32 MB, 8192 pixels a
// side, scaled down to 2048). The decoded pixels wait in the page until the game takes them.
#include <emscripten.h>

#include <cstdint>

#include "engine/core/log.h"
#include "engine/platform/platform_photo_picker.h"

namespace {

constexpr int kMaxBytes = 32 << 20, kMaxSide = 8192, kMaxOutputSide = 2048;

EM_JS(void, tress_pick_open, (int maxBytes, int maxSide, int maxOut), {
    var input = document.createElement("input");
    input.type = "file";
    input.accept = "image/png,image/jpeg";
    // Kept in the page while it is open: some browsers open no chooser for a detached input.
    input.style.display = "none";
    document.body.appendChild(input);
    var refuse = function(why) {
        Module.tressPicked = {error : why};
    };
    input.onchange = function() {
        var f = input.files && input.files[0];
        input.remove();
        if (!f) return;
        if (f.size > maxBytes) return refuse("larger than " + maxBytes + " bytes");
        f.slice(0, 4)
            .arrayBuffer()
            .then(function(head) {
                var b = new Uint8Array(head);
                var png = b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E && b[3] == 0x47;
                var jpeg = b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
                if (!png && !jpeg) return refuse("not a PNG or JPEG file");
                return createImageBitmap(f).then(function(bmp) {
                    if (bmp.width > maxSide || bmp.height > maxSide)
                        return refuse("larger than " + maxSide + " pixels a side");
                    var s = Math.min(1, maxOut / Math.max(bmp.width, bmp.height));
                    var w = Math.max(1, Math.round(bmp.width * s));
                    var h = Math.max(1, Math.round(bmp.height * s));
                    var c = document.createElement("canvas");
                    c.width = w;
                    c.height = h;
                    var g = c.getContext("2d");
                    g.setTransform(1, 0, 0, -1, 0,
                                   h);  // row 0 at the bottom, as textures keep them
                    g.drawImage(bmp, 0, 0, w, h);
                    Module.tressPicked = {w : w, h : h, data : g.getImageData(0, 0, w, h).data};
                });
            })
            .catch(function() { refuse("the browser could not read it"); });
    };
    input.click();
});

// 1 with the size when a picture waits, -1 when the chosen file was refused, 0 when nothing came.
EM_JS(int, tress_pick_ready, (int* w, int* h), {
    var p = Module.tressPicked;
    if (!p) return 0;
    if (p.error) {
        console.log("[photobooth] picture not shown: " + p.error);
        Module.tressPicked = null;
        return -1;
    }
    HEAP32[w >> 2] = p.w;
    HEAP32[h >> 2] = p.h;
    return 1;
});

EM_JS(void, tress_pick_take, (std::uint8_t * dst), {
    HEAPU8.set(Module.tressPicked.data, dst);
    Module.tressPicked = null;
});

struct Waiting {
    std::string path;
    std::vector<engine::Color32> pixels;
    int width = 0, height = 0;
};
Waiting gWaiting;
int gCount = 0;

}  // namespace

namespace engine {

bool PlatformPhotoPicker::available() {
    return true;
}

void PlatformPhotoPicker::Open() {
    tress_pick_open(kMaxBytes, kMaxSide, kMaxOutputSide);
}

std::optional<std::string> PlatformPhotoPicker::TakePicked() {
    int w = 0, h = 0;
    const int ready = tress_pick_ready(&w, &h);
    if (ready < 0) Log::Info("[photobooth] the chosen file is not a picture the booth shows");
    if (ready <= 0) return std::nullopt;
    gWaiting.pixels.resize(std::size_t(w) * std::size_t(h));
    tress_pick_take(reinterpret_cast<std::uint8_t*>(gWaiting.pixels.data()));
    gWaiting.width = w;
    gWaiting.height = h;
    gWaiting.path = "/picked/" + std::to_string(++gCount);
    return gWaiting.path;
}

bool PlatformPhotoPicker::TakePixels(const std::string& path, std::vector<Color32>& pixels,
                                     int& width, int& height) {
    if (path.empty() || path != gWaiting.path) return false;
    pixels = std::move(gWaiting.pixels);
    width = gWaiting.width;
    height = gWaiting.height;
    gWaiting = Waiting();
    return true;
}

}  // namespace engine
