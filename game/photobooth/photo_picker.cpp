#include "game/photobooth/photo_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/photobooth/photo_thumbnails.h"
#include "game/photobooth/wallpaper_manager.h"

namespace game {

namespace {

engine::Ref<PhotoPicker> gCurrent;

engine::CanvasElement* MakeElement(engine::Transform* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::CanvasElement>();
}

// The part of r inside clip, and which share of r's height was cut at its top and bottom.
struct Clipped {
    engine::Rect rect;
    float topCut = 0, bottomCut = 0;
    bool visible = false;
};

Clipped Clip(const engine::Rect& r, const engine::Rect& clip) {
    Clipped c;
    const float y0 = std::max(r.y, clip.y), y1 = std::min(r.yMax(), clip.yMax());
    if (y1 <= y0 || r.height <= 0) return c;
    c.rect = {r.x, y0, r.width, y1 - y0};
    c.topCut = (y0 - r.y) / r.height;
    c.bottomCut = (r.yMax() - y1) / r.height;
    c.visible = true;
    return c;
}

// Texture coordinates of the rows left after a clip (textures count rows from the bottom).
engine::Rect ClippedUV(const Clipped& c) {
    return {0.0f, c.bottomCut, 1.0f, 1.0f - c.topCut - c.bottomCut};
}

}  // namespace

PhotoPicker* PhotoPicker::Open(const std::string& answerTo, const std::string& keptFolder,
                               const std::string& picturesFolder) {
    if (PhotoPicker* open = gCurrent.Get()) return open;
    auto* picker = engine::GameObject::Create(kObjectName)->AddComponent<PhotoPicker>();
    gCurrent = picker;
    picker->answerTo_ = answerTo;
    picker->thumbnails_ =
        std::make_unique<PhotoThumbnails>(keptFolder, picturesFolder, kThumbnailSide);
    picker->Build();
    engine::Log::Info("[photobooth] picture picker open");
    return picker;
}

PhotoPicker* PhotoPicker::Current() {
    return gCurrent.Get();
}

void PhotoPicker::Build() {
    engine::Transform* root = transform();
    // Over the booth and its buttons, under the grown-ups' screens.
    root->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = 150;
    auto* backdrop = MakeElement(root, kBackdropName);
    backdrop->texture = engine::Resources::Load<engine::Texture2D>("Services/white");
    backdrop->color = engine::Color(0.24f, 0.17f, 0.24f, 0.5f);
    backdrop->onClick.Subscribe([this] { Close(); });
    backdrop_ = backdrop;
    auto* sheet = MakeElement(root, kSheetName);
    sheet->texture = engine::Resources::Load<engine::Texture2D>("Services/panel");
    sheet->onPointerDown.Subscribe([this](engine::Vector2) { dragging_ = true; });
    sheet_ = sheet;
    auto* empty = MakeElement(root, kEmptyName);
    empty->texture = engine::Resources::Load<engine::Texture2D>(kEmptyTexture);
    empty->raycastTarget = false;
    empty->gameObject()->SetActive(false);
    empty_ = empty;
    frame_ = engine::Resources::Load<engine::Texture2D>(kFrameTexture);
    Layout();
}

void PhotoPicker::Pick(std::size_t position) {
    if (position >= shown_.size()) return;
    const std::string path = shown_[position].path;
    engine::GameObject* target = engine::GameObject::Find(answerTo_);
    WallpaperManager* manager = target ? target->GetComponent<WallpaperManager>() : nullptr;
    if (manager)
        manager->DidSelectPhoto(path);
    else
        engine::Log::Warning("[photobooth] picture picked, but \"" + answerTo_ +
                             "\" is gone: nothing to show it");
    Close();
}

void PhotoPicker::Close() {
    if (gameObject()->IsDestroyPending()) return;
    engine::Log::Info("[photobooth] picture picker closed");
    engine::Destroy(gameObject());
}

bool PhotoPicker::loaded() const {
    return !thumbnails_ || thumbnails_->finished();
}

void PhotoPicker::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Back)) {
        Close();
        return;
    }
    TakeThumbnails();
    Scroll();
    Layout();
}

void PhotoPicker::TakeThumbnails() {
    if (!thumbnails_) return;
    PhotoThumbnails::Item item;
    for (int made = 0; made < kUploadsPerFrame && thumbnails_->TakeNext(item);) {
        if (!item.picture.valid()) continue;  // the reader refused it: simply not offered
        auto texture = std::make_shared<engine::Texture2D>(item.picture.width, item.picture.height);
        texture->name = "PhotoPickerThumbnail";
        texture->SetPixels32(item.picture.pixels);
        texture->Apply();
        const std::size_t position = shown_.size();
        auto* target = MakeElement(transform(), kPicturePrefix + std::to_string(position + 1));
        target->onClick.Subscribe([this, position] { Pick(position); });
        target->onPointerDown.Subscribe([this](engine::Vector2) { dragging_ = true; });
        shown_.push_back({std::move(item.path), std::move(texture), target});
        ++made;
    }
    if (thumbnails_->finished() && !reported_) {
        reported_ = true;
        engine::Log::Info("[photobooth] picture picker shows " + std::to_string(shown_.size()) +
                          " of " + std::to_string(thumbnails_->listed()) + " pictures");
    }
    if (auto* empty = empty_.Get())
        empty->gameObject()->SetActive(shown_.empty() && thumbnails_->finished());
}

void PhotoPicker::Scroll() {
    // A finger that went down on the sheet drags it; so does a mouse wheel or touchpad.
    if (dragging_) {
        const engine::Touch* touch = nullptr;
        if (dragFinger_ >= 0) touch = engine::Input::FindTouch(dragFinger_);
        if (!touch && engine::Input::touchCount() > 0 && dragFinger_ < 0) {
            touch = &engine::Input::GetTouch(0);
            dragFinger_ = touch->fingerId;
        }
        if (touch)
            scroll_ += touch->deltaPosition.y;  // screen y grows upwards: a push up scrolls down
        else
            dragging_ = false, dragFinger_ = -1;
    }
    scroll_ -= engine::Input::scrollDelta().y * cell_ * 0.5f;
    scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
}

void PhotoPicker::Layout() {
    const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
    const float sheetW = std::min(W * 0.9f, H * 1.6f), sheetH = H * 0.86f;
    const engine::Rect sheet{(W - sheetW) / 2, (H - sheetH) / 2, sheetW, sheetH};
    const float inset = std::min(sheetW, sheetH) * 0.06f;
    content_ = {sheet.x + inset, sheet.y + inset, sheet.width - 2 * inset,
                sheet.height - 2 * inset - sheetH * 0.03f};
    // Thumbnails about a third of the sheet's height: big targets for a small finger, with part
    // of a next row showing so a child sees there is more.
    cell_ = std::max(content_.height / 2.35f, 1.0f);
    gap_ = cell_ * 0.08f;
    columns_ = std::max(1, int((content_.width + gap_) / (cell_ + gap_)));
    const float used = float(columns_) * cell_ + float(columns_ - 1) * gap_;
    content_.x += (content_.width - used) / 2;
    content_.width = used;
    if (auto* b = backdrop_.Get()) b->rect = {0, 0, W, H};
    if (auto* s = sheet_.Get()) s->rect = sheet;
    if (auto* e = empty_.Get()) {
        const float side = std::min(content_.width, content_.height) * 0.6f;
        e->rect = {sheet.center().x - side / 2, sheet.center().y - side / 2, side, side};
    }
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        engine::CanvasElement* target = shown_[i].target.Get();
        if (!target) continue;
        const Clipped c = Clip(ThumbnailRect(i), content_);
        target->rect = c.rect;
        target->gameObject()->SetActive(c.visible);
    }
}

void PhotoPicker::OnGUI() {
    // Drawn here rather than as interface elements so rows scrolled half out of the sheet are
    // cut at its edge.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const engine::Rect cell = ThumbnailRect(i);
        const Clipped outer = Clip(cell, content_);
        if (!outer.visible) continue;
        if (frame_) engine::GUI::DrawTextureWithTexCoords(outer.rect, frame_, ClippedUV(outer));
        const float border = cell.width * 0.05f;
        const engine::Rect inner{cell.x + border, cell.y + border, cell.width - 2 * border,
                                 cell.height - 2 * border};
        const Clipped picture = Clip(inner, content_);
        if (picture.visible)
            engine::GUI::DrawTextureWithTexCoords(picture.rect, shown_[i].texture,
                                                  ClippedUV(picture));
    }
}

void PhotoPicker::OnDestroy() {
    if (gCurrent.Get() == this) gCurrent = nullptr;
    thumbnails_.reset();  // the worker stops after the picture it is on
    shown_.clear();
}

engine::Rect PhotoPicker::ThumbnailRect(std::size_t position) const {
    const int row = int(position) / columns_, column = int(position) % columns_;
    return {content_.x + float(column) * (cell_ + gap_),
            content_.y + float(row) * (cell_ + gap_) - scroll_, cell_, cell_};
}

float PhotoPicker::MaxScroll() const {
    const int rows = (int(shown_.size()) + columns_ - 1) / columns_;
    const float height = float(rows) * cell_ + float(std::max(rows - 1, 0)) * gap_;
    return std::max(0.0f, height - content_.height);
}

}  // namespace game
