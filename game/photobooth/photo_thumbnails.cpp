#include "game/photobooth/photo_thumbnails.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "game/photobooth/photo_roll_listing.h"

namespace game {

struct PhotoThumbnails::Shared {
    std::mutex mutex;
    std::deque<Item> ready;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::atomic<std::size_t> listed{0};
};

void PhotoThumbnails::Work(const std::shared_ptr<Shared>& shared, const std::string& kept,
                           const std::string& pictures, int side) {
    const std::vector<std::string> paths = PhotoRollListing::List(kept, pictures);
    shared->listed = paths.size();
    // Decoded at up to four times the thumbnail's side: JPEG scales while decoding, and a
    // shrink by whole steps from there keeps the thumbnail sharp.
    engine::PictureLimits limits;
    limits.maxOutputSide = side * 4;
    for (std::size_t i = 0; i < paths.size() && !shared->stop; ++i) {
        PhotoThumbnails::Item item;
        item.index = i;
        item.path = paths[i];
        engine::PictureResult read = engine::PictureReader::ReadFile(paths[i], limits);
        if (read.ok()) item.picture = PhotoThumbnails::SquareThumbnail(read.picture, side);
        std::lock_guard lock(shared->mutex);
        shared->ready.push_back(std::move(item));
    }
    shared->done = true;
}

PhotoThumbnails::PhotoThumbnails(std::string keptFolder, std::string picturesFolder, int side)
    : shared_(std::make_shared<Shared>()) {
    // The worker holds its own reference, so it may outlive the sheet by one decode.
    std::thread([shared = shared_, kept = std::move(keptFolder),
                 pictures = std::move(picturesFolder), side] {
        Work(shared, kept, pictures, side);
    }).detach();
}

PhotoThumbnails::~PhotoThumbnails() {
    shared_->stop = true;
}

bool PhotoThumbnails::TakeNext(Item& out) {
    std::lock_guard lock(shared_->mutex);
    if (shared_->ready.empty()) return false;
    out = std::move(shared_->ready.front());
    shared_->ready.pop_front();
    return true;
}

bool PhotoThumbnails::finished() const {
    if (!shared_->done) return false;
    std::lock_guard lock(shared_->mutex);
    return shared_->ready.empty();
}

std::size_t PhotoThumbnails::listed() const {
    return shared_->listed;
}

engine::Picture PhotoThumbnails::SquareThumbnail(const engine::Picture& picture, int side) {
    engine::Picture out;
    if (!picture.valid() || side <= 0) return out;
    const int crop = std::min(picture.width, picture.height);
    const int x0 = (picture.width - crop) / 2, y0 = (picture.height - crop) / 2;
    out.width = out.height = side;
    out.pixels.resize(std::size_t(side) * std::size_t(side));
    // A box filter over the source pixels each thumbnail pixel covers.
    for (int y = 0; y < side; ++y) {
        const int sy0 = y0 + y * crop / side, sy1 = std::max(sy0 + 1, y0 + (y + 1) * crop / side);
        for (int x = 0; x < side; ++x) {
            const int sx0 = x0 + x * crop / side;
            const int sx1 = std::max(sx0 + 1, x0 + (x + 1) * crop / side);
            unsigned sum[4] = {0, 0, 0, 0}, n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const engine::Color32& c =
                        picture
                            .pixels[std::size_t(sy) * std::size_t(picture.width) + std::size_t(sx)];
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a, ++n;
                }
            out.pixels[std::size_t(y) * std::size_t(side) + std::size_t(x)] =
                engine::Color32{std::uint8_t(sum[0] / n), std::uint8_t(sum[1] / n),
                                std::uint8_t(sum[2] / n), std::uint8_t(sum[3] / n)};
        }
    }
    return out;
}

}  // namespace game
