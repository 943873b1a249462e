// Textures on real GLES frames: atlas cells picked by uv, the "_Rotation" uv matrix, a camera
// drawing into a render texture that another material shows, and the full-screen quad.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/sequence/sequence.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using tress_test::GlFixture;
using tress_test::Near;

// 2 x 2 cells of 4 x 4 texels: bottom-left red, bottom-right green, top-left blue, top-right
// yellow.
std::shared_ptr<engine::Texture2D> Atlas() {
    auto tex = std::make_shared<engine::Texture2D>(8, 8);
    std::vector<Color32> px(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Row 0 is the bottom row, so y >= 4 is the upper half. The texel x = 5, y = 1 goes to
            // index 13 and is green.
            const bool right = x >= 4, top = y >= 4;
            px[std::size_t(y * 8 + x)] =
                top ? (right ? Color32(255, 255, 0, 255) : Color32(0, 0, 255, 255))
                    : (right ? Color32(0, 255, 0, 255) : Color32(255, 0, 0, 255));
        }
    tex->SetPixels32(px);
    // Point sampling keeps the four colours pure; a filter that blends neighbouring texels would
    // mix them along the cell borders.
    tex->filterMode = engine::FilterMode::Point;
    tex->Apply();
    return tex;
}

class TextureAndTargetTest : public GlFixture {};

// One quad is drawn four times with different uv. The middle of the screen shows the middle of the
// chosen cell, well away from its borders.
TEST_F(TextureAndTargetTest, UvPicksAnAtlasCell) {
    MakeCamera();
    auto mat = std::make_shared<engine::Material>();
    mat->mainTexture = Atlas();
    auto* quad = MakeQuad(-1, -1, 1, 1, 0, Color32(255, 255, 255, 255), mat);
    auto mesh = quad->GetComponent<engine::MeshFilter>()->mesh;
    struct Case {
        engine::Vector2 cell;
        Color32 expected;
    };
    for (const Case& c :
         {Case{{0.0f, 0.0f}, {255, 0, 0, 255}}, Case{{0.5f, 0.0f}, {0, 255, 0, 255}},
          Case{{0.0f, 0.5f}, {0, 0, 255, 255}}, Case{{0.5f, 0.5f}, {255, 255, 0, 255}}}) {
        // The corners run counter-clockwise from the bottom-left. For the cell at (0.5, 0) they
        // span u 0.5 to 1 and v 0 to 0.5, so the quad's middle samples (0.75, 0.25), which is
        // green.
        mesh->uv = {c.cell, c.cell + engine::Vector2(0.5f, 0), c.cell + engine::Vector2(0.5f, 0.5f),
                    c.cell + engine::Vector2(0, 0.5f)};
        // The same mesh is edited in place on each pass, so the change is announced before the
        // frame that has to show it.
        mesh->MarkChanged();
        harness_->Step();
        EXPECT_TRUE(Near(Pixel(80, 60), c.expected))
            << "cell " << c.cell.x << "," << c.cell.y << " gave " << Pixel(80, 60);
    }
}

TEST_F(TextureAndTargetTest, RotationMatrixTurnsTextureCoordinates) {
    MakeCamera();
    auto mat = std::make_shared<engine::Material>();
    mat->mainTexture = Atlas();
    MakeQuad(-1, -1, 1, 1, 0, Color32(255, 255, 255, 255), mat);
    // Half a turn about the texture's centre: the bottom-left of the quad shows the top-right cell.
    engine::Matrix4x4 m = glm::translate(engine::Matrix4x4(1.0f), {0.5f, 0.5f, 0});
    // glm multiplies on the right, so a uv meets these steps in reverse: (0.25, 0.25) is moved to
    // (-0.25, -0.25), turned to (0.25, 0.25) and moved back to (0.75, 0.75).
    m = glm::rotate(m, engine::kPi, {0, 0, 1});
    m = glm::translate(m, {-0.5f, -0.5f, 0});
    mat->SetMatrix("_Rotation", m);
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(70, 40), Color32(255, 255, 0, 255))) << Pixel(70, 40);
    EXPECT_TRUE(Near(Pixel(90, 80), Color32(255, 0, 0, 255))) << Pixel(90, 80);
}

TEST_F(TextureAndTargetTest, CameraDrawsIntoATextureAnotherMaterialShows) {
    // The two masks are complements: the main camera skips layer 8 and the portrait camera sees
    // nothing else. Magenta on the screen can therefore come only through the texture.
    MakeCamera()->cullingMask = ~(1u << 8);
    auto* portraitGo = engine::GameObject::Create("PortraitCam");
    portraitGo->transform()->SetLocalPosition({100, 0, 10});
    auto* portrait = portraitGo->AddComponent<engine::Camera>();
    portrait->orthographic = true;
    portrait->cullingMask = 1u << 8;
    portrait->backgroundColor = engine::Color(0, 1, 0, 1);
    auto target = engine::RenderTexture::GetTemporary(64, 64, 16);
    portrait->targetTexture = target;
    // Disabled, the camera takes no part in the harness's frames, so the target is filled by the
    // explicit Render below, which must come before Step.
    portrait->SetEnabled(false);
    // Something only the portrait camera sees: a magenta square in the middle of its view.
    MakeQuad(99, -1, 101, 1, 0, Color32(255, 0, 255, 255))->gameObject()->SetLayer(8);

    auto frame = std::make_shared<engine::Material>();
    frame->mainTexture = target;
    // This quad is wider than the view, so it fills the screen: the middle shows the target's
    // middle, and pixel (5, 5) shows a place near its bottom-left corner.
    MakeQuad(-2, -1, 2, 1, 0, Color32(255, 255, 255, 255), frame);
    portrait->Render();  // once, on demand, though disabled
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(80, 60), Color32(255, 0, 255, 255))) << Pixel(80, 60);
    EXPECT_TRUE(Near(Pixel(5, 5), Color32(0, 255, 0, 255))) << Pixel(5, 5);

    std::vector<Color32> px;
    // Reading the target itself checks the portrait apart from the material. Index 32 * 64 + 32 is
    // column 32 of row 32, the middle.
    ASSERT_TRUE(engine::Graphics::ReadPixels(*target, px));
    EXPECT_TRUE(Near(px[32 * 64 + 32], Color32(255, 0, 255, 255))) << px[32 * 64 + 32];
    EXPECT_TRUE(Near(px[0], Color32(0, 255, 0, 255))) << px[0];

    // Camera and material let go first, so that neither still uses the texture once the pool may
    // hand it to another caller.
    portrait->targetTexture.reset();
    frame->mainTexture.reset();
    engine::RenderTexture::ReleaseTemporary(target);
    EXPECT_EQ(engine::RenderTexture::GetTemporary(64, 64, 16), target);  // pooled, reused
    EXPECT_NE(engine::RenderTexture::GetTemporary(64, 64, 0), target);   // other depth: new
    engine::RenderTexture::ClearPool();
}

class Fader final : public engine::Component {
public:
    float alpha = 0.5f;

protected:
    void Start() override { StartSequence(Fade()); }

private:
    engine::Sequence Fade() {
        // The loop has no end of its own; the co_await hands control back once a frame, and
        // without it the first run would never return.
        for (;;) {
            co_await engine::EndOfFrame();
            // By the end of the frame the cameras have drawn, so the white blends over their
            // finished picture.
            engine::Graphics::DrawFullScreenQuad(engine::Color::White(), alpha);
        }
    }
};

TEST_F(TextureAndTargetTest, FullScreenQuadAtHalfOpacityBlendsHalf) {
    MakeCamera(engine::Color(0, 0, 0, 1));
    MakeQuad(0, -1, 2, 1, 0, Color32(0, 0, 255, 255));
    engine::GameObject::Create("Fade")->AddComponent<Fader>();
    harness_->Step(2);
    // Half white over black is 127.5, hence 128 with a tolerance of 2. Over the blue quad the blue
    // channel stays at 255 while red and green rise to 128.
    EXPECT_TRUE(Near(Pixel(40, 60), Color32(128, 128, 128, 255), 2)) << Pixel(40, 60);
    EXPECT_TRUE(Near(Pixel(120, 60), Color32(128, 128, 255, 255), 2)) << Pixel(120, 60);
}

TEST(TextureDecodeTest, PngRoundTripAndBadBytes) {
    // Unequal sides expose swapped dimensions, and marks in opposite corners expose flipped rows
    // or columns. The alpha of 128 must survive as well.
    engine::Texture2D tex(3, 2);
    tex.SetPixel(0, 0, Color32(10, 20, 30, 255));
    tex.SetPixel(2, 1, Color32(200, 100, 50, 128));
    auto png = tex.EncodeToPNG();
    auto back = engine::Texture2D::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->GetPixel(0, 0), Color32(10, 20, 30, 255));
    EXPECT_EQ(back->GetPixel(2, 1), Color32(200, 100, 50, 128));

    engine::LogCapture log;
    // Only the first four bytes match the eight-byte PNG signature, so a check of the opening
    // letters alone would be fooled.
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(engine::Texture2D::Decode(junk));
    EXPECT_FALSE(engine::Texture2D::Decode({}));
    EXPECT_TRUE(log.Contains("[render]"));
    engine::Texture2D kept(2, 2);
    EXPECT_FALSE(kept.LoadImage(junk));
    EXPECT_EQ(kept.width(), 2);  // a bad image leaves the texture as it was
}

}  // namespace
