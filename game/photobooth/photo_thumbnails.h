#pragma once
// PhotoThumbnails: the picture picker's worker. Off the main thread it lists the pictures
// (PhotoRollListing) and decodes each, in order, through the picture reader into a small square
// thumbnail (the middle of the picture). The main thread takes what is ready, one at a time.
// Dropping the object stops the work after the picture being decoded; that last decode finishes
// on its own and is thrown away, so closing the sheet never waits for a large file.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/resources/picture_reader.h"

namespace game {

class PhotoThumbnails {
public:
    struct Item {
        std::size_t index = 0;    // position in the listing
        std::string path;         // the file (never shown: a name may be private)
        engine::Picture picture;  // empty when the reader refused the file
    };

    PhotoThumbnails(std::string keptFolder, std::string picturesFolder, int side);
    ~PhotoThumbnails();
    PhotoThumbnails(const PhotoThumbnails&) = delete;
    PhotoThumbnails& operator=(const PhotoThumbnails&) = delete;

    // The next decoded item, in listing order; false when none is ready yet.
    bool TakeNext(Item& out);
    // The listing and every decode are done and every item was taken.
    bool finished() const;
    // How many pictures the listing found; 0 until it is done.
    std::size_t listed() const;

    // Square thumbnail of side x side from the middle of a picture (tests).
    static engine::Picture SquareThumbnail(const engine::Picture& picture, int side);

private:
    struct Shared;
    static void Work(const std::shared_ptr<Shared>& shared, const std::string& kept,
                     const std::string& pictures, int side);
    std::shared_ptr<Shared> shared_;
};

}  // namespace game
