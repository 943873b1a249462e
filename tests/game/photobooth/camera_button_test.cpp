// A shot in the salon, step by step: what the child sees and what the salon may do meanwhile.
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/analytics.h"
#include "photo_booth_fixture.h"

namespace {

using photo_booth_test::PhotoBoothTest;

// Both lookups are dereferenced, so the named object must exist and carry a collider.
bool ColliderOn(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Collider>()->enabled();
}

TEST_F(PhotoBoothTest, AShotFreezesAFaceFlashesReportsAndPrintsThenATouchGivesTheSalonBack) {
    // Put under the holder before the shot, so the test can watch it being hidden and later shown
    // again.
    engine::GameObject* way = engine::GameObject::Create(
        "SelectCharacterButton", Find("SelectCharacterButtonHolder")->transform());
    // The count may already include earlier events, so later checks are relative to this one.
    const int events = game::Analytics::droppedEventCount();
    shutter()->Action();

    ASSERT_NE(flash(), nullptr);
    EXPECT_TRUE(touch()->disableTouch);
    EXPECT_FALSE(way->activeSelf());
    EXPECT_FALSE(ColliderOn("Wallpaper"));
    engine::AnimationState* face =
        character()->GetComponent<engine::Animation>()->GetState("photo_faces");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->enabled);
    EXPECT_EQ(face->speed, 0.0f) << "the face holds still for the photo";

    harness.StepSeconds(0.1f);
    EXPECT_EQ(game::Analytics::droppedEventCount(), events + 1);
    EXPECT_TRUE(log.Contains(
        "[analytics] Character Screenshot Taken background=\"PhotoBoothBg1\" name=\"Pako\""));
    EXPECT_EQ(KeptPhotos(), 1);
    EXPECT_EQ(photo(), nullptr) << "the print comes half a second after the snapshot";

    // Now 0.65 s after the press (0.1 + 0.55), past the snapshot and the half second that follows
    // it.
    harness.StepSeconds(0.55f);
    ASSERT_NE(photo(), nullptr);
    // A second tap while the photo is shown starts nothing.
    harness.StepSeconds(0.5f);
    shutter()->Action();
    harness.StepSeconds(0.1f);
    EXPECT_EQ(game::Analytics::droppedEventCount(), events + 1);
    EXPECT_EQ(KeptPhotos(), 1);

    // Once the slide is over (and the dimming has come), a touch anywhere sends it away.
    harness.StepSeconds(2.5f);
    EXPECT_TRUE(photo()->didFinishAnimation);
    EXPECT_TRUE(flash()->keepBlack);
    Touch();
    // The flash may already have removed itself, so null passes as well as a flash that no longer
    // holds the black.
    EXPECT_FALSE(flash() && flash()->keepBlack) << "the dimming lifts";
    EXPECT_TRUE(way->activeSelf());
    EXPECT_TRUE(ColliderOn("Wallpaper"));
    EXPECT_TRUE(touch()->disableTouch) << "the salon waits until the photo has left";
    harness.StepSeconds(1.0f);
    // Null means that the component is gone. The photobooth_photo object itself remains, since the
    // helper dereferences it.
    EXPECT_EQ(photo(), nullptr);
    EXPECT_EQ(flash(), nullptr);
    EXPECT_FALSE(touch()->disableTouch);
    EXPECT_FALSE(Find("photobooth_photo/Print")) << "the print is put away";
}

TEST_F(PhotoBoothTest, ATouchDuringTheSlideDoesNotDismissAndTapsWithinSixtyFramesAreIgnored) {
    shutter()->Action();
    // lastFrame changes when a press is accepted, so an unchanged value after 30 frames, half the
    // limit, shows that the second tap was refused.
    const int accepted = shutter()->lastFrame;
    harness.Step(30);
    shutter()->Action();
    EXPECT_EQ(shutter()->lastFrame, accepted);

    harness.StepSeconds(0.6f);  // the print has just started to slide in
    ASSERT_NE(photo(), nullptr);
    Touch();
    // isAnimating is what the slide away sets, so false here means the touch did not start it.
    EXPECT_FALSE(photo()->isAnimating);
    EXPECT_FALSE(photo()->didFinishAnimation);
}

TEST_F(PhotoBoothTest, TheWhiteHoldsForAtLeastSixTenthsOfASecondBeforeItFades) {
    shutter()->Action();
    float white = 0.0f;
    // The first loop passes over the rise to full white and the second times the hold. Both also
    // stop when the flash is gone; with no flash at all, white stays 0 and the lower bound fails.
    while (flash() && flash()->lastAlpha() != 1.0f)
        harness.Step();
    while (flash() && flash()->lastAlpha() == 1.0f) {
        harness.Step();
        white += harness.dt();
    }
    // Time is summed in whole frames, hence the half-frame allowance.
    EXPECT_GE(white, 0.6f - harness.dt() * 0.5f);
    EXPECT_LT(white, 0.8f);
}

TEST_F(PhotoBoothTest, WithSavingSwitchedOffThePhotoIsTakenButNotKept) {
    // Written after the scene has loaded, so the setting has to be read when the shot is taken,
    // not at start-up.
    engine::Prefs::SetInt("save_snapshots_enabled", 0);
    shutter()->Action();
    harness.StepSeconds(1.0f);
    EXPECT_NE(photo(), nullptr) << "the print still comes";
    EXPECT_EQ(KeptPhotos(), 0);
}

TEST_F(PhotoBoothTest, TheDismissalIsNotStoppedByTheBlockTimerAndAMissingFlashIsSkipped) {
    shutter()->Action();
    harness.StepSeconds(0.55f);
    ASSERT_NE(photo(), nullptr);
    // Touched just before the 1.9 s timer fires: the slide away must go on past it.
    harness.StepSeconds(1.6f);
    // Removed at once, so the touch that follows already finds no flash on the camera.
    engine::DestroyImmediate(flash());
    Touch();
    EXPECT_TRUE(log.Contains("no Flash on \"Camera\""));
    ASSERT_NE(photo(), nullptr);
    EXPECT_TRUE(photo()->isAnimating);
    // About 2.15 s have passed since the press (0.55 + 1.6). The photo came after roughly half a
    // second, which puts its 1.9 s timer near 2.4 s; this step reaches 2.5 s and crosses it.
    harness.StepSeconds(0.35f);
    ASSERT_NE(photo(), nullptr) << "still sliding when the timer fires";
    // Shows that the timer has fired; the next check shows that the slide away survived it.
    EXPECT_TRUE(photo()->isBlockingTouch);
    EXPECT_TRUE(photo()->isAnimating);
    harness.StepSeconds(1.0f);
    EXPECT_EQ(photo(), nullptr);
    EXPECT_FALSE(touch()->disableTouch) << "no second touch was needed";
}

TEST_F(PhotoBoothTest, WithoutAPrintedPhotoTheSalonIsGivenBackInsteadOfStayingDimmed) {
    // With the object gone, photo() must not be called in this test, because it would dereference
    // a null Find result.
    engine::DestroyImmediate(Find("photobooth_photo"));
    shutter()->Action();
    harness.StepSeconds(0.7f);
    EXPECT_TRUE(log.Contains("no \"photobooth_photo\""));
    EXPECT_FALSE(touch()->disableTouch);
    EXPECT_TRUE(ColliderOn("Wallpaper"));
    harness.StepSeconds(4.0f);
    EXPECT_EQ(flash(), nullptr) << "the flash ran its course and went";
}

TEST_F(PhotoBoothTest, AReleaseAfterTheTableMovedIsNoShot) {
    game::CameraButton* button = shutter();
    button->ButtonHighlighted();
    // Moving the holder between highlight and select voids the press. Highlighting again at the
    // new position makes the next select count, and the flash is there without a step.
    table()->cameraHolder->transform()->SetPosition(table()->cameraHolder->transform()->position() +
                                                    engine::Vector3(0.2f, 0, 0));
    button->DidSelectButton();
    EXPECT_EQ(flash(), nullptr);
    button->ButtonHighlighted();
    button->DidSelectButton();
    EXPECT_NE(flash(), nullptr);
}

}  // namespace
