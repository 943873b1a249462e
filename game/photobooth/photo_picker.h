#pragma once
// PhotoPicker: the booth's own picture picker, the desktop's answer to a tablet's photo roll.
// A sheet of large square thumbnails of the booth's kept photos and the family's pictures
// (PhotoRollListing's order), decoded off the main thread; a drag scrolls it, a tap on a
// thumbnail hands that picture to the object that asked (its WallpaperManager::DidSelectPhoto,
// as a dropped file would), a tap beside the sheet or the back key closes it. It shows no file
// names and no words: with no pictures it shows an empty frame. Thumbnails live only while the
// sheet is open.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class CanvasElement;
class Texture2D;
}  // namespace engine

namespace game {

class PhotoThumbnails;

class PhotoPicker final : public engine::Component {
public:
    static constexpr const char* kObjectName = "PhotoPicker";
    static constexpr const char* kBackdropName = "PhotoPickerBackdrop";
    static constexpr const char* kSheetName = "PhotoPickerSheet";
    static constexpr const char* kEmptyName = "PhotoPickerEmpty";
    static constexpr const char* kPicturePrefix = "PhotoPickerPicture";  // + 1, 2, ... in order
    static constexpr const char* kEmptyTexture = "PhotoBooth/PickerEmpty";
    static constexpr const char* kFrameTexture = "PhotoBooth/PickerFrame";
    static constexpr int kThumbnailSide = 256;  // pixels of each thumbnail texture
    static constexpr int kUploadsPerFrame = 3;  // thumbnails made into textures each frame

    // Opens the sheet for the object named answerTo, listing keptFolder then picturesFolder.
    // One sheet at a time: a second call returns the open one.
    static PhotoPicker* Open(const std::string& answerTo, const std::string& keptFolder,
                             const std::string& picturesFolder);
    static PhotoPicker* Current();

    // Hands the shown picture at position (0 = first) to the object that asked, and closes.
    void Pick(std::size_t position);
    void Close();

    std::size_t shownCount() const { return shown_.size(); }
    const std::string& shownPath(std::size_t position) const { return shown_[position].path; }
    // Every picture was looked at (the empty frame shows now when none could be shown).
    bool loaded() const;
    float scroll() const { return scroll_; }  // pixels the sheet is scrolled down by

protected:
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    struct Shown {
        std::string path;
        std::shared_ptr<engine::Texture2D> texture;
        engine::Ref<engine::CanvasElement> target;  // takes the tap; sized to the visible part
    };

    void Build();
    void TakeThumbnails();
    void Layout();
    void Scroll();
    engine::Rect ThumbnailRect(std::size_t position) const;  // unclipped, pixels, top-left origin
    float MaxScroll() const;

    std::string answerTo_;
    std::unique_ptr<PhotoThumbnails> thumbnails_;
    std::vector<Shown> shown_;
    std::shared_ptr<engine::Texture2D> frame_;
    engine::Ref<engine::CanvasElement> backdrop_, sheet_, empty_;
    engine::Rect content_;  // the sheet's inside, where thumbnails show
    float cell_ = 0, gap_ = 0;
    int columns_ = 1;
    float scroll_ = 0;
    bool dragging_ = false;
    bool reported_ = false;  // the count of pictures shown was logged
    int dragFinger_ = -1;
};

}  // namespace game
