/*
 * Loads the salon scene on a headless harness and gives photo booth tests handles to its parts.
 * SetUp redirects saved data and pictures to a fresh temporary folder before the scene loads, then
 * lets the salon settle and turns the table to the camera page. The getters look their objects up
 * by name on every call, so they stay right after a scene reload or when a component has removed
 * itself. TearDown lets pending saves finish before it drops the redirections and deletes the
 * folder.
 */
#pragma once
// The real salon on a headless world, its table on the camera page, with a private pictures
// folder: what the photo booth tests stand on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/scenes/salon_scene.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/pictures_folder.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/character/character_animation.h"
#include "game/common/shared_game_state.h"
#include "game/photobooth/camera_button.h"
#include "game/photobooth/flash.h"
#include "game/photobooth/photo_booth_photo.h"
#include "game/photobooth/screenshot.h"
#include "game/photobooth/wallpaper_manager.h"
#include "game/salon/character_holder.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"

namespace photo_booth_test {

namespace fs = std::filesystem;

class PhotoBoothTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string
        // rather than a literal.
        std::string t = (fs::path(::testing::TempDir()) / "tress-booth-XXXXXX").string();
        dir_ = mkdtemp(t.data());
        engine::PersistentData::SetPath((dir_ / "data").string());
        // Reloaded after the path change, so that preferences from an earlier test do not stay in
        // memory.
        engine::Prefs::Reload();
        engine::PicturesFolder::SetPath((dir_ / "pictures").string());
        game::SharedGameState::ResetForTests();
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness.StepSeconds(2.0f);  // the customer is in, every button listens
        table()->ForceCameraPage();
        harness.StepSeconds(0.2f);
        if (auto* character = this->character()) character->canPlayAnimations = true;
    }
    void TearDown() override {
        // Saves may still be writing into the folder that is about to be deleted.
        game::Screenshot::WaitForPendingSaves();
        engine::PicturesFolder::ClearOverride();
        engine::PersistentData::ClearOverride();
        engine::Prefs::Reload();
        std::error_code ec;
        // With an error_code, a failed delete does not throw out of the teardown.
        fs::remove_all(dir_, ec);
    }

    static engine::GameObject* Find(const char* name) { return engine::GameObject::Find(name); }
    // The object must exist, as the Find result is dereferenced; a null result means just the
    // component is missing.
    game::CameraButton* shutter() { return Find("Camera")->GetComponent<game::CameraButton>(); }
    game::Flash* flash() { return Find("Camera")->GetComponent<game::Flash>(); }
    game::PhotoBoothPhoto* photo() {
        return Find("photobooth_photo")->GetComponent<game::PhotoBoothPhoto>();
    }
    game::WallpaperManager* wallpapers() {
        return Find("Wallpaper")->GetComponent<game::WallpaperManager>();
    }
    game::TouchHandler* touch() { return Find("TouchHandler")->GetComponent<game::TouchHandler>(); }
    game::ToolsTable* table() { return Find("ToolsTable")->GetComponent<game::ToolsTable>(); }
    game::CharacterAnimation* character() {
        return Find("SetupScene")->GetComponent<game::CharacterHolder>()->characterAnimation.Get();
    }
    // The finger stays down for some frames so that the game sees the press before the release. A
    // default call advances three frames.
    void Touch(int frames = 2) {
        engine::Input::QueueFingerDown(0, {640, 600});
        harness.Step(frames);
        engine::Input::QueueFingerUp(0, {640, 600});
        harness.Step();
    }
    // Files kept in the pictures folder.
    int KeptPhotos() {
        game::Screenshot::WaitForPendingSaves();
        const fs::path folder = dir_ / "pictures" / game::Screenshot::kFolderName;
        // The folder may not exist before a photo is kept, and directory_iterator would throw on a
        // missing one.
        if (!fs::exists(folder)) return 0;
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder))
            n += e.path().extension() == ".png";
        return n;
    }

    // Members are destroyed in reverse order, so the harness goes first while the log is still
    // capturing.
    engine::LogCapture log;
    fs::path dir_;
    engine::HeadlessHarness harness;
};

}  // namespace photo_booth_test
