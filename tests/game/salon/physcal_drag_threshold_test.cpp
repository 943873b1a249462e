/*
 * Checks how PhyscalDragThreshold turns centimetres into the canvas's drag threshold in pixels,
 * and back. Make puts a canvas and the component on one object, a harness step lets the component
 * act, and the tests then read the canvas. The screen density is shared by the whole process, so
 * the fixture puts the old value back.
 */
#include <gtest/gtest.h>

#include "engine/gui/canvas.h"
#include "engine/platform/screen.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/salon/physcal_drag_threshold.h"

namespace {

using game::PhyscalDragThreshold;

class DragThresholdTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Screen::SetDpi(savedDpi); }
    PhyscalDragThreshold* Make(float cm, float canvasPixels) {
        auto* go = engine::GameObject::Create("EventSystem");
        canvas = go->AddComponent<engine::Canvas>();
        canvas->dragThreshold = canvasPixels;
        auto* t = go->AddComponent<PhyscalDragThreshold>();
        t->DragThresholdCM = cm;
        return t;
    }
    engine::HeadlessHarness harness;
    engine::Canvas* canvas = nullptr;
    // Read while the fixture is built, before a test body changes the density.
    float savedDpi = engine::Screen::dpi();
};

TEST_F(DragThresholdTest, CentimetresBecomeWholePixelsForTheScreensDensity) {
    struct Case {
        float dpi, cm, pixels;
    } cases[] = {
        {160, 0.5f, 31},  // 31.49...: the integer part
        {320, 0.5f, 62},
        {441, 0.3f, 52},
        {0, 0.5f, 31},  // unknown density: Android's baseline 160
    };
    for (const Case& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        PhyscalDragThreshold* t = Make(c.cm, 10.0f);
        harness.Step();
        EXPECT_FLOAT_EQ(canvas->dragThreshold, c.pixels) << c.dpi << " dpi, " << c.cm << " cm";
        EXPECT_NEAR(t->GetDragThresholdCM(), 2.54f / (c.dpi > 0 ? c.dpi : 160.0f) * c.pixels,
                    1e-5f);
        // Removes this case's canvas and component before the next case makes its own.
        engine::DestroyImmediate(t->gameObject());
    }
}

TEST_F(DragThresholdTest, ZeroKeepsTheCurrentThresholdAndReadsItBack) {
    engine::Screen::SetDpi(254.0f);
    PhyscalDragThreshold* t = Make(0.0f, 10.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(canvas->dragThreshold, 10.0f);
    // 10 pixels at 254 dpi are 10 / 254 * 2.54 = 0.1 cm.
    EXPECT_NEAR(t->DragThresholdCM, 0.1f, 1e-6f);
}

}  // namespace
