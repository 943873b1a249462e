// The backdrop: painted wallpapers in turn, staged changes, dropped pictures good and bad.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <thread>

#include "engine/platform/file_drop.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "game/photobooth/photo_picker.h"
#include "game/photobooth/wallpaper_button.h"
#include "photo_booth_fixture.h"

namespace {

using engine::Matrix4x4;
using game::WallpaperManager;
using photo_booth_test::PhotoBoothTest;

// TRESS_FUZZ_CORPUS_DIR has to be defined for the compiler as a string.
std::string Seed(const char* name) {
    return std::string(TRESS_FUZZ_CORPUS_DIR) + "/picture_reader/" + name;
}

// The matrices are indexed column first, as in glm. EXPECT lets the loop go on, so one run lists
// every element that differs.
void ExpectNear(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << "column " << c << " row " << r;
}

class WallpaperTest : public PhotoBoothTest {
protected:
    // Waits for the change under way to roll down completely. Headless frames run far faster
    // than real time, so a picture decoding on its worker thread is given real time too.
    void Settle() {
        // The frame limit keeps a stuck change from hanging the run. Sleeping starts at frame 61,
        // so a slow decode gets up to 2939 x 2 ms, close to 6 s of real time.
        for (int i = 0; i < 3000 && wallpapers()->isAnimating; ++i) {
            harness.Step();
            if (i > 60) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT in a helper ends only the helper; the calling test goes on.
        ASSERT_FALSE(wallpapers()->isAnimating);
        ASSERT_TRUE(wallpapers()->canCancel);
    }
    // Shown reads the recorded name and Picture the texture really on the material, so the tests
    // can check that the two agree.
    std::string Shown() { return game::SharedGameState::Instance().currentBackgroundName; }
    engine::Texture2D* Picture() { return wallpapers()->wallpaperMaterial->mainTexture.get(); }
};

TEST_F(WallpaperTest, SevenPressesShowTheWallpapersInTurnEachOneStaged) {
    EXPECT_EQ(Shown(), "PhotoBoothBg1");
    // Bg1 is already showing, so the sixth press wraps round to it and the seventh shows that the
    // turn goes on from there.
    const char* expected[] = {"PhotoBoothBg2", "PhotoBoothBg3", "PhotoBoothBg4", "PhotoBoothBg5",
                              "PhotoBoothBg6", "PhotoBoothBg1", "PhotoBoothBg2"};
    for (const char* name : expected) {
        auto* button = Find("Wallpaper")->GetComponent<game::WallpaperButton>();
        button->DidSelectButton();
        EXPECT_FALSE(wallpapers()->canCancel) << "rolling up";
        EXPECT_NE(Shown(), name) << "the picture changes only once the backdrop is up";
        Settle();
        EXPECT_EQ(Shown(), name);
        // Pointers are compared, which relies on Load handing out the same texture for the same
        // path.
        EXPECT_EQ(Picture(), engine::Resources::Load<engine::Texture2D>(
                                 std::string("PhotoBooth/Textures/") + name)
                                 .get());
    }
}

TEST_F(WallpaperTest, APressWhileRollingUpIsIgnoredAndOneWhileRollingDownStartsTheNext) {
    WallpaperManager* m = wallpapers();
    m->AnimateNormalTextureChange();
    harness.Step(5);
    m->AnimateNormalTextureChange();  // still rolling up: ignored
    // canCancel turns true when the backdrop is up and the picture changes. Finding Bg2 there
    // shows that the press during the roll up was dropped, since a second change would have led to
    // Bg3.
    while (!m->canCancel)
        harness.Step();
    EXPECT_EQ(Shown(), "PhotoBoothBg2");
    harness.Step(5);  // rolling down
    m->AnimateNormalTextureChange();
    EXPECT_FALSE(m->canCancel) << "rolls up again from where it was";
    Settle();
    EXPECT_EQ(Shown(), "PhotoBoothBg3");
}

TEST_F(WallpaperTest, ABadDroppedFileKeepsTheBackdropAndGivesTheButtonsBack) {
    // The last two cases are a directory and a path that does not exist; the others are seed files
    // that must be refused as pictures.
    const std::string folder = dir_.string();
    const std::string cases[] = {Seed("truncated.png"), Seed("huge_header.png"),
                                 Seed("text_named.png"), folder, folder + "/missing.jpg"};
    for (const std::string& path : cases) {
        engine::Texture2D* before = Picture();
        // Cleared for each path, so the single "not shown" counted below belongs to this file.
        log.Clear();
        engine::FileDrop::Deliver(path);
        EXPECT_TRUE(wallpapers()->isAnimating) << "the backdrop still rolls: " << path;
        Settle();
        EXPECT_EQ(Picture(), before) << path;
        EXPECT_EQ(wallpapers()->wallpaperState, game::kNormal) << path;
        EXPECT_EQ(log.Count("not shown"), 1) << path;
    }
    // And the next press still works.
    wallpapers()->AnimateNormalTextureChange();
    Settle();
    EXPECT_EQ(Shown(), "PhotoBoothBg2");
}

TEST_F(WallpaperTest, ADroppedPictureKeepsItsProportionsUntilAWallpaperReplacesIt) {
    WallpaperManager* m = wallpapers();
    engine::FileDrop::Deliver(Seed("baseline_16x12.jpg"));
    Settle();
    ASSERT_EQ(m->wallpaperState, game::kPhotoRoll);
    ASSERT_NE(m->photoRollTexture, nullptr);
    EXPECT_EQ(Picture(), m->photoRollTexture.get());
    // The seed is 16 x 12, so this width shows that the dropped picture itself was decoded.
    EXPECT_EQ(m->photoRollTexture->width(), 16);
    ExpectNear(m->wallpaperMaterial->GetMatrix("_Rotation"),
               WallpaperManager::FitPicture(16.0f / 12.0f, m->backdropAspect));

    m->AnimateNormalTextureChange();
    Settle();
    EXPECT_EQ(m->wallpaperState, game::kNormal);
    // The dropped picture is let go and the matrix returns to identity; otherwise the wallpaper
    // would be drawn with the picture's proportions.
    EXPECT_EQ(m->photoRollTexture, nullptr);
    ExpectNear(m->wallpaperMaterial->GetMatrix("_Rotation"), Matrix4x4(1.0f));
}

TEST_F(WallpaperTest, ThePhotoRollIsOfferedUnlessTheFamilySwitchedItOff) {
    EXPECT_EQ(Find("Webcam"), nullptr) << "no camera is opened here";
    EXPECT_NE(Find("PhotoRoll"), nullptr);
    engine::Prefs::SetInt(game::PhotoRollButton::kSetting, 0);
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(2.0f);
    table()->ForceCameraPage();
    harness.StepSeconds(0.2f);
    EXPECT_EQ(Find("PhotoRoll"), nullptr);
    EXPECT_NE(Find("Wallpaper"), nullptr) << "the painted wallpapers stay";
}

// The camera is let go as soon as the child leaves the booth's page, and a painted wallpaper
// waits for her return (the desktop opens no camera, but the backdrop's states are the same).
TEST_F(WallpaperTest, LeavingTheBoothsPageLetsTheCameraGo) {
    WallpaperManager* m = wallpapers();
    m->startWebcam();
    Settle();
    ASSERT_EQ(m->wallpaperState, game::kWebcam);
    ASSERT_NE(m->webcamTexture, nullptr);
    harness.Step(3);
    EXPECT_EQ(m->wallpaperState, game::kWebcam) << "still at the booth";
    table()->currentPage = table()->cameraPage - 1;
    harness.Step();
    EXPECT_EQ(m->wallpaperState, game::kNormal);
    EXPECT_EQ(m->webcamTexture, nullptr);
    EXPECT_EQ(Shown(), "PhotoBoothBg2");
}

// The picker's sheet on an empty pictures folder: the empty picture once it has looked, and
// every way out — a tap beside the sheet, the back key — closes it without touching the backdrop;
// a tap on the sheet itself does not.
TEST_F(WallpaperTest, ThePickerOnNoPicturesShowsTheEmptyFrameAndClosesBesideTheSheetOrOnBack) {
    auto open = [&] {
        Find("PhotoRoll")->GetComponent<game::PhotoRollButton>()->DidSelectButton();
        game::PhotoPicker* picker = game::PhotoPicker::Current();
        for (int i = 0; i < 500 && picker && !picker->loaded(); ++i) {
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        harness.Step();
        return picker;
    };
    auto tap = [&](engine::Vector2 at) {
        engine::Input::QueueFingerDown(0, at);
        harness.Step();
        engine::Input::QueueFingerUp(0, at);
        harness.Step(2);
    };
    ASSERT_NE(open(), nullptr);
    EXPECT_NE(Find(game::PhotoPicker::kEmptyName), nullptr) << "nothing to pick, said by a picture";
    tap({640, 400});  // the middle of the sheet
    EXPECT_NE(game::PhotoPicker::Current(), nullptr);
    tap({10, 10});  // beside it
    EXPECT_EQ(game::PhotoPicker::Current(), nullptr);

    ASSERT_NE(open(), nullptr);
    engine::Input::QueueKey(engine::KeyCode::Back, true);
    harness.Step();
    engine::Input::QueueKey(engine::KeyCode::Back, false);
    harness.Step();
    EXPECT_EQ(game::PhotoPicker::Current(), nullptr);
    EXPECT_EQ(wallpapers()->wallpaperState, game::kNormal);
    EXPECT_EQ(Shown(), "PhotoBoothBg1");
}

TEST(WallpaperMatrixTest, TurnsAndScalesAboutTheCentreAndNeverDividesByZero) {
    // A camera reporting 90 degrees with a 1280 x 720 picture.
    const Matrix4x4 m = WallpaperManager::PictureOrientation(90.0f, 1280.0f, 720.0f);
    const auto at = [&](float u, float v) {
        const engine::Vector4 p = m * engine::Vector4(u, v, 0.0f, 1.0f);
        return engine::Vector2(p.x, p.y);
    };
    EXPECT_NEAR(at(0.5f, 0.5f).x, 0.5f, 1e-5f);
    EXPECT_NEAR(at(0.5f, 0.5f).y, 0.5f, 1e-5f);
    EXPECT_NEAR(at(1.0f, 0.5f).x, 0.5f, 1e-5f);  // +u turns to +v, at full length
    EXPECT_NEAR(at(1.0f, 0.5f).y, 1.0f, 1e-5f);
    EXPECT_NEAR(at(0.5f, 1.0f).x, 0.5f - 0.5f * 720.0f / 1280.0f, 1e-5f);
    EXPECT_NEAR(at(0.5f, 1.0f).y, 0.5f, 1e-5f);

    ExpectNear(WallpaperManager::PictureOrientation(0.0f, 0.0f, 0.0f), Matrix4x4(1.0f));
    ExpectNear(WallpaperManager::FitPicture(0.0f, 1.3f), Matrix4x4(1.0f));
    // A wide picture on a narrower backdrop shows its middle part, a tall one its middle rows.
    const Matrix4x4 wide = WallpaperManager::FitPicture(2.0f, 1.0f);
    EXPECT_NEAR((wide * engine::Vector4(0, 0.5f, 0, 1)).x, 0.25f, 1e-5f);
    const Matrix4x4 tall = WallpaperManager::FitPicture(0.5f, 1.0f);
    EXPECT_NEAR((tall * engine::Vector4(0.5f, 1, 0, 1)).y, 0.75f, 1e-5f);
    // The camera's picture is mirrored: the backdrop's left edge shows the picture's right part.
    const Matrix4x4 mirrored = WallpaperManager::MirrorPicture(wide);
    EXPECT_NEAR((mirrored * engine::Vector4(0, 0.5f, 0, 1)).x, 0.75f, 1e-5f);
    EXPECT_NEAR((mirrored * engine::Vector4(0, 0.5f, 0, 1)).y, 0.5f, 1e-5f);
}

}  // namespace
