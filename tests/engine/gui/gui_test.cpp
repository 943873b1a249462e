// The immediate-mode GUI and the canvas on real GLES frames: rich-text colours, depth order,
// buttons and canvas clicks.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui.h"
#include "engine/gui/rich_text.h"
#include "engine/input/input.h"
#include "engine/render/render_pipeline.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/temp_path.h"

namespace {

using engine::Color32;
using engine::Rect;
using tress_test::GlFixture;
using tress_test::Near;

// Runs a function in OnGUI every frame.
class OnGui final : public engine::Component {
public:
    // May be empty: the component exists for a moment before its creator assigns this.
    std::function<void()> draw;

protected:
    void OnGUI() override {
        // Calling an empty std::function throws, hence the check.
        if (draw) draw();
    }
};

std::shared_ptr<engine::Texture2D> Solid(Color32 c) {
    auto t = std::make_shared<engine::Texture2D>(1, 1);
    t->SetPixel(0, 0, c);
    // SetPixel is followed by Apply before the texture is handed out, so callers can draw with it
    // straight away.
    t->Apply();
    return t;
}

class GuiTest : public GlFixture {
protected:
    // Adds a component whose OnGUI runs the given function. Tests capture locals by reference, so
    // those locals must live through every later step of the harness.
    OnGui* Gui(std::function<void()> draw) {
        auto* g = engine::GameObject::Create("gui")->AddComponent<OnGui>();
        g->draw = std::move(draw);
        return g;
    }
    // GUI points are top-left; fingers take bottom-left screen points.
    static engine::Vector2 Finger(float x, float y) { return {x, float(kHeight) - y}; }
};

TEST_F(GuiTest, RichTextLabelDrawsItsGreenWordGreen) {
    ASSERT_TRUE(engine::Font::Default()) << "a font package must be installed";
    // A white background, so that dark pixels can only be ink.
    MakeCamera(engine::Color::White());
    engine::GUIStyle style;
    style.fontSize = 40;
    style.alignment = engine::TextAnchor::MiddleLeft;
    // A colour tag is a hash and eight hex digits, and takes no room when drawn: this shows as "HH
    // HH", black then green.
    const char* text = "#000000ffHH #05c805ffHH";
    // The label starts at the left edge, so the width of the first word and its space is the x
    // where the second word begins.
    const float split = engine::GUI::CalcSize("HH ", style).x;
    Gui([&] { engine::GUI::Label(Rect(0, 0, kWidth, kHeight), text, style); });
    harness_->Step();
    int black = 0, greenOnLeft = 0, green = 0, blackOnRight = 0;
    const auto screen = Pixels();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Color32 p = screen[std::size_t(y * kWidth + x)];
            // Strict limits leave out the blended pixels at the glyphs' edges. The tag's green, 5,
            // 200, 5, passes the test below.
            const bool isBlack = p.r < 40 && p.g < 40 && p.b < 40;
            const bool isGreen = p.g > 150 && p.r < 60 && p.b < 60;
            // Columns from 4 left of the split to 2 right of it are counted for neither side, as
            // ink near the border could belong to either word.
            if (float(x) < split - 4) {
                black += isBlack;
                greenOnLeft += isGreen;
            } else if (float(x) > split + 2) {
                green += isGreen;
                blackOnRight += isBlack;
            }
        }
    EXPECT_GT(black, 50);
    EXPECT_GT(green, 50);
    EXPECT_EQ(greenOnLeft, 0);
    EXPECT_EQ(blackOnRight, 0);
}

TEST_F(GuiTest, AlignmentAndBottomPaddingPlaceTheText) {
    ASSERT_TRUE(engine::Font::Default());
    MakeCamera();
    engine::GUIStyle style;
    style.fontSize = 30;
    style.alignment = engine::TextAnchor::LowerCenter;
    style.padding.bottom = 30;
    Gui([&] { engine::GUI::Label(Rect(0, 0, kWidth, kHeight), "WW", style); });
    harness_->Step();
    const auto screen = Pixels();
    // The starting values lie outside what a drawn pixel could leave behind, so maxX still at -1
    // means no ink was found.
    int minX = kWidth, maxX = -1, minY = kHeight;  // minY: lowest ink, bottom-left rows
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (screen[std::size_t(y * kWidth + x)].r > 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
            }
    ASSERT_GE(maxX, 0) << "the label drew nothing";
    // The middle of the ink's extent must be the middle of the screen, within 3 pixels for glyph
    // side bearings and rounding.
    EXPECT_NEAR((minX + maxX) * 0.5f, kWidth * 0.5f, 3.0f);
    EXPECT_GE(minY, 30 - 1) << "the padding keeps the text off the bottom";
    EXPECT_LE(minY, 30 + 10) << "and no further than the font's descent";
}

TEST_F(GuiTest, LowerDepthDrawsOnTop) {
    MakeCamera();
    auto red = Solid({255, 0, 0, 255}), blue = Solid({0, 0, 255, 255});
    Gui([&] {
        engine::GUI::depth = 0;
        engine::GUI::DrawTexture(Rect(0, 0, 100, 100), blue);
        engine::GUI::depth = 1;  // drawn later in OnGUI, but underneath
        // Red spans x 50 to 160 and blue 0 to 100. The probe at 75 lies in both and must be blue;
        // the one at 130 lies in red alone and proves that red was drawn at all.
        engine::GUI::DrawTexture(Rect(50, 0, 110, 100), red);
    });
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(75, 60), Color32(0, 0, 255, 255))) << Pixel(75, 60);
    EXPECT_TRUE(Near(Pixel(130, 60), Color32(255, 0, 0, 255))) << Pixel(130, 60);
}

TEST_F(GuiTest, ButtonIsClickedByAPressReleasedOnIt) {
    MakeCamera();
    int clicks = 0;
    Gui([&] {
        if (engine::GUI::Button(Rect(10, 10, 60, 40), "Go")) ++clicks;
    });
    struct Case {
        engine::Vector2 down, up;
        int clicks;
    };
    // The button covers x 10 to 70 and y 10 to 50. The first case presses and releases inside, the
    // second presses outside, the third releases outside; only the first is a click.
    for (const Case& c : {Case{{40, 30}, {45, 35}, 1}, Case{{120, 90}, {40, 30}, 0},
                          Case{{40, 30}, {120, 90}, 0}}) {
        clicks = 0;
        engine::Input::QueueFingerDown(0, Finger(c.down.x, c.down.y));
        // A frame between press and release lets the GUI see the button go down before it sees it
        // come up.
        harness_->Step();
        engine::Input::QueueFingerUp(0, Finger(c.up.x, c.up.y));
        harness_->Step(2);
        EXPECT_EQ(clicks, c.clicks) << "down " << c.down.x << "," << c.down.y;
    }
}

TEST_F(GuiTest, CanvasElementGetsClickUnlessDragged) {
    MakeCamera();
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    // Set here rather than left to the default, because the finger movements below are measured
    // against it.
    canvas->dragThreshold = 10;
    auto* button = engine::GameObject::Create("Button", canvas->transform())
                       ->AddComponent<engine::CanvasElement>();
    // Covers x 20 to 120 and y 20 to 80, counted from the top left.
    button->rect = Rect(20, 20, 100, 60);
    button->texture = Solid({0, 255, 0, 255});
    int clicks = 0, downs = 0, ups = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    button->onPointerDown.Subscribe([&](engine::Vector2) { ++downs; });
    button->onPointerUp.Subscribe([&](engine::Vector2) { ++ups; });
    harness_->Step();
    // Pixel counts rows from the bottom, so kHeight - 50 is 50 points below the top, inside the
    // element.
    EXPECT_TRUE(Near(Pixel(70, kHeight - 50), Color32(0, 255, 0, 255))) << "the canvas draws it";
    EXPECT_TRUE(engine::Canvas::IsPointerOverElement(Finger(70, 50)));
    EXPECT_FALSE(engine::Canvas::IsPointerOverElement(Finger(150, 110)));

    engine::Input::QueueFingerDown(0, Finger(60, 40));
    harness_->Step();
    // A move of 4 across and 2 down is about 4.5 points, under the threshold of 10.
    engine::Input::QueueFingerMove(0, Finger(64, 42));  // within the threshold
    engine::Input::QueueFingerUp(0, Finger(64, 42));
    harness_->Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // A drag past the threshold and back is no click, though it ends on the element.
    engine::Input::QueueFingerDown(0, Finger(60, 40));
    harness_->Step();
    // Moves 40 points, four times the threshold, yet x 100 is still on the element: distance alone
    // must cancel the click, not leaving the rectangle.
    engine::Input::QueueFingerMove(0, Finger(100, 40));
    harness_->Step();
    // Released exactly where it was pressed, so comparing only the two end points would wrongly
    // find no drag.
    engine::Input::QueueFingerUp(0, Finger(60, 40));
    harness_->Step();
    EXPECT_EQ(clicks, 1);
    // The release is still reported to the element, even though it no longer counts as a click.
    EXPECT_EQ(ups, 2);
}

// Invalid input yields one mark per bad byte, not one per broken sequence: the two bytes left of a
// cut three-byte character give two marks. A valid pair such as C3 A4 joins its payload bits, 3 *
// 64 + 36, into E4.
TEST(RichTextTest, DecodesUtf8AndDrawsEachBrokenByteAsAQuestionMark) {
    struct Case {
        const char* text;
        std::vector<std::uint32_t> drawn;
    };
    const Case cases[] = {
        {"M\xC3\xA4 \xE2\x82\xAC\xF0\x9F\x92\x87", {'M', 0xE4, ' ', 0x20AC, 0x1F487}},
        // A lead byte whose follower is no continuation byte: the follower is still drawn.
        {"a\xC3(b", {'a', '?', '(', 'b'}},
        {"ab\xE2\x82", {'a', 'b', '?', '?'}},  // cut short at the end
        {"\xC0\xAFx", {'?', '?', 'x'}},        // overlong '/'
        {"\xED\xA0\x80", {'?', '?', '?'}},     // a surrogate
        {"#ff0000ff\xC3\xA9", {0xE9}},         // after a colour tag
    };
    for (const Case& c : cases) {
        engine::RichTextReader reader(c.text, engine::Color::White(), true);
        std::vector<std::uint32_t> out;
        std::uint32_t cp;
        engine::Color col;
        // Next hands out one character at a time with its colour and returns false at the end of
        // the text.
        while (reader.Next(cp, col))
            out.push_back(cp);
        EXPECT_EQ(out, c.drawn) << c.text;
    }
}

TEST(RichTextTest, TagsSwitchColourAndOtherHashesStay) {
    struct Case {
        const char* text;
        const char* drawn;
    };
    // Only a hash with eight hex digits is a tag. "#12345" is too short and "#0000zz00y" has
    // letters outside hex, so both are drawn as written; a tag with nothing after it draws
    // nothing.
    for (const Case& c : {Case{"#ff0000ffab", "ab"}, Case{"a#b", "a#b"}, Case{"#12345", "#12345"},
                          Case{"x#0000zz00y", "x#0000zz00y"}, Case{"#00ff00ff", ""}}) {
        engine::RichTextReader reader(c.text, engine::Color::White(), true);
        std::string out;
        std::uint32_t cp;
        engine::Color col;
        while (reader.Next(cp, col))
            out += char(cp);
        EXPECT_EQ(out, c.drawn) << c.text;
    }
    // The first character keeps the colour given to the reader; the tag then changes it for the
    // second. Hex c8 is 200 and 05 is 5, each divided by 255.
    engine::RichTextReader reader("a#05c805ffb", engine::Color::Black(), true);
    std::uint32_t cp;
    engine::Color a, b;
    ASSERT_TRUE(reader.Next(cp, a));
    ASSERT_TRUE(reader.Next(cp, b));
    EXPECT_EQ(a, engine::Color::Black());
    EXPECT_NEAR(b.g, 200.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(b.r, 5.0f / 255.0f, 1e-6f);
}

}  // namespace

namespace {

TEST(FontTest, UnreadableOrForeignFilesGiveNoFont) {
    // A prefix for file names, not a folder: the files lie beside the unique path, so no directory
    // has to be made first.
    const std::string dir = tress_test::UniqueTempPath("tress-font").string() + "-";
    engine::LogCapture log;
    EXPECT_FALSE(engine::Font::Load(dir + "no-such-font.ttf"));
    // Empty, short, junk, and a TrueType header whose table directory runs past the end.
    const std::string badDirectory =
        std::string("\x00\x01\x00\x00\x00\x40", 6) + std::string(26, '\0');
    // The last header announces hex 40, or 64, tables. At 16 bytes each their directory needs 1024
    // bytes, but the file has 32.
    for (const std::string& bytes :
         {std::string(), std::string("ttf"), std::string(64, 'x'), badDirectory}) {
        const std::string path = dir + "junk-font.ttf";
        // The same path serves every case; opening with "wb" empties it, so nothing of the
        // previous bytes remains.
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        // Closing flushes the buffered bytes, which must be in the file before the font loader
        // opens it.
        std::fclose(f);
        EXPECT_FALSE(engine::Font::Load(path)) << bytes.size() << " bytes";
    }
    EXPECT_TRUE(log.Contains("[gui]"));
    // The packaged font is found and measures text.
    auto font = engine::Font::Default();
    ASSERT_TRUE(font) << "install fonts-sil-andika";
    // A wide letter must advance further than a narrow one at the same size, which shows real
    // glyph widths are in use without tying the test to exact numbers.
    EXPECT_GT(font->Advance('W', 20), font->Advance('i', 20));
    EXPECT_GT(font->LineHeight(40), font->LineHeight(20));
}

}  // namespace
