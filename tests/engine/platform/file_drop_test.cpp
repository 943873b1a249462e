// Files dropped on the window: SDL's drop events come out of the event pump as paths, once each,
// and an offscreen window says it takes none.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/file_drop.h"
#include "engine/platform/screen.h"
#include "engine/runtime/display.h"
#include "engine/runtime/headless_harness.h"

namespace {

TEST(FileDropTest, TheEventPumpHandsOverDroppedPathsAndIgnoresDroppedText) {
    engine::HeadlessHarness harness;
    engine::DisplayOptions options;
    options.width = 200;
    options.height = 100;
    options.hidden = true;
    options.vsync = false;
    if (!engine::Display::Open(options)) GTEST_SKIP() << "no display can be opened here";
    if (engine::Display::isOffscreen()) {
        EXPECT_FALSE(engine::FileDrop::accepting());
    }

    std::vector<std::string> dropped;
    const auto id = engine::FileDrop::OnFileDropped.Subscribe(
        [&](const std::string& path) { dropped.push_back(path); });
    struct Drop {
        Uint32 type;
        const char* text;
    };
    for (const Drop& d : {Drop{SDL_DROPBEGIN, nullptr}, Drop{SDL_DROPFILE, "/photos/beach 1.jpg"},
                          Drop{SDL_DROPTEXT, "just some words"}, Drop{SDL_DROPCOMPLETE, nullptr}}) {
        SDL_Event e{};
        e.type = d.type;
        e.drop.file = d.text ? SDL_strdup(d.text) : nullptr;  // the pump frees it, as SDL's own
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    engine::Display::PumpEvents();
    engine::FileDrop::OnFileDropped.Unsubscribe(id);
    EXPECT_EQ(dropped, std::vector<std::string>{"/photos/beach 1.jpg"});
    engine::Display::Close();
    engine::Screen::SetSize(1280, 800);
    EXPECT_FALSE(engine::FileDrop::accepting());
}

}  // namespace
