#pragma once
// ParentsPage: the "for parents" page, inside the game (no web link): what the game keeps on the
// device, where photos go, and how to switch things off. Opened only through the gate; while it
// covers the game the sound fades out, and back in when it closes.
#include <string>

#include "engine/scene/component.h"

namespace engine {
class CanvasElement;
}

namespace game {

class ParentsPage final : public engine::Component {
public:
    static constexpr const char* kObjectName = "ParentsPage";
    static constexpr const char* kCloseName = "ParentsClose";

    static ParentsPage* Open();
    static bool IsOpen();
    static ParentsPage* Current();
    void Close();

    // The page's text (its lines), with the data folder named.
    static std::string Text();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void Layout();  // rects from the screen size, each frame
    engine::Ref<engine::CanvasElement> backdrop_, panel_, title_, body_, close_;
};

}  // namespace game
