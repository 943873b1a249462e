/*
 * Collects the frame's textures, labels and buttons into one shared mesh and draws it in depth
 * order at the end. BeginFrame empties the queue; the drawing calls then append quads between
 * BeginCommand and EndCommand, which record a texture and the range of indices it covers; EndFrame
 * sorts those commands and hands their ranges to the render backend. Text goes through
 * RichTextReader twice, once to measure a line and once to place its glyphs. A press is remembered
 * across frames, so Button can match a release to the button it began on.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <vector>

#include "engine/gui/rich_text.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_backend.h"

namespace engine {

namespace {

// One draw: a slice of the shared index list and its texture. The slice is an absolute position,
// so commands can be sorted without touching the mesh.
struct Command {
    int depth;
    int order;
    std::shared_ptr<const Texture2D> texture;
    int firstIndex;
    int indexCount;
};

struct State {
    Mesh mesh;
    Material material{"GUI"};
    std::vector<Command> commands;
    int buttonId = 0;  // per frame, in call order
    int pressed = -1;  // the button finger 0 went down on
    bool building = false;
    State() {
        mesh.name = "GUI";
        material.blendMode = BlendMode::Alpha;
        material.cullBack = false;
        material.depthTest = false;
        commands.reserve(256);
        // 4096 vertices make 1024 quads, which at six indices each need the 6144 below. A fuller
        // frame just grows the vectors.
        mesh.vertices.reserve(4096);
        mesh.colors32.reserve(4096);
        mesh.uv.reserve(4096);
        mesh.triangles.reserve(6144);
    }
};
State& S() {
    static State* state = new State();  // outlives static textures that release through it
    return *state;
}

// Corners go in as bottom-left, bottom-right, top-right, top-left after the flip: on a screen 600
// high, y0 = 10 and y1 = 30 become 590 and 570. v0 belongs to the top edge, v1 to the bottom.
void PushQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              Color32 c) {
    // GUI space is top-left; the screen's is bottom-left.
    const float h = float(Screen::height());
    Mesh& m = S().mesh;
    const auto base = std::uint32_t(m.vertices.size());
    m.vertices.push_back({x0, h - y1, 0});
    m.vertices.push_back({x1, h - y1, 0});
    m.vertices.push_back({x1, h - y0, 0});
    m.vertices.push_back({x0, h - y0, 0});
    m.uv.push_back({u0, v1});
    m.uv.push_back({u1, v1});
    m.uv.push_back({u1, v0});
    m.uv.push_back({u0, v0});
    for (int i = 0; i < 4; ++i)
        m.colors32.push_back(c);
    // Both triangles share the diagonal from corner 0 to corner 2; base moves them past the quads
    // already in the mesh.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        m.triangles.push_back(base + i);
}

// Commands don't nest: EndCommand closes the newest one, so its quads must be pushed before the
// next BeginCommand. After two earlier quads firstIndex is 12, and a label of three visible glyphs
// then ends with indexCount 18.
void BeginCommand(std::shared_ptr<const Texture2D> texture) {
    State& s = S();
    s.commands.push_back(
        {GUI::depth, int(s.commands.size()), std::move(texture), int(s.mesh.triangles.size()), 0});
}

void EndCommand() {
    Command& c = S().commands.back();
    c.indexCount = int(S().mesh.triangles.size()) - c.firstIndex;
}

Color Tint(const Color& c) {
    return c * GUI::color;
}

// Tags add no width because the reader swallows them, and the starting colour makes no difference
// here.
float LineWidth(Font& font, int size, std::string_view line, bool rich) {
    RichTextReader reader(line, Color::White(), rich);
    std::uint32_t cp;
    Color unused;
    float w = 0;
    while (reader.Next(cp, unused))
        w += font.Advance(cp, size);
    return w;
}

}  // namespace

void GUI::DrawTexture(const Rect& rect, const std::shared_ptr<Texture2D>& texture) {
    DrawTextureWithTexCoords(rect, texture, Rect(0, 0, 1, 1));
}

// Aliasing an empty owner gives a shared_ptr that counts no references but still tests true for a
// non-null texture, so it passes the null check in DrawTextureWithTexCoords.
void GUI::DrawTexture(const Rect& rect, const Texture2D* texture) {
    // Not owned: the caller keeps it alive until the frame is drawn.
    DrawTextureWithTexCoords(
        rect,
        std::shared_ptr<Texture2D>(std::shared_ptr<Texture2D>(), const_cast<Texture2D*>(texture)),
        Rect(0, 0, 1, 1));
}

void GUI::DrawTextureWithTexCoords(const Rect& rect, const std::shared_ptr<Texture2D>& texture,
                                   const Rect& uv) {
    if (!texture) return;
    BeginCommand(texture);
    PushQuad(rect.x, rect.y, rect.xMax(), rect.yMax(), uv.x, uv.yMax(), uv.xMax(), uv.y,
             Tint(Color::White()));
    EndCommand();
}

Vector2 GUI::CalcSize(std::string_view text, const GUIStyle& style) {
    std::shared_ptr<Font> font = style.font ? style.font : Font::Default();
    if (!font) return Vector2(0.0f);
    float w = 0;
    int lines = 1;
    std::size_t start = 0;
    // Going one step past the end closes the last line as well, so empty text measures as one line
    // of zero width.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            w = std::max(
                w, LineWidth(*font, style.fontSize, text.substr(start, i - start), style.richText));
            if (i < text.size()) ++lines;
            start = i + 1;
        }
    }
    return {w + float(style.padding.left + style.padding.right),
            font->LineHeight(style.fontSize) * float(lines) +
                float(style.padding.top + style.padding.bottom)};
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
    std::shared_ptr<Font> font = style.font ? style.font : Font::Default();
    if (!font || text.empty()) return;
    const int size = style.fontSize;
    const Rect inner(rect.x + float(style.padding.left), rect.y + float(style.padding.top),
                     rect.width - float(style.padding.left + style.padding.right),
                     rect.height - float(style.padding.top + style.padding.bottom));
    int lines = 1;
    for (char c : text)
        if (c == '\n') ++lines;
    const float lineHeight = font->LineHeight(size);
    const float blockHeight = lineHeight * float(lines);
    const int a = int(style.alignment);
    // LowerCenter is 7: 7 / 3 = 2 picks the bottom row and 7 % 3 = 1 the centre column. This
    // relies on the order of the TextAnchor values.
    const int row = a / 3, column = a % 3;  // 0 upper/left, 1 middle/centre, 2 lower/right
    float top = inner.y;
    if (row == 1) top = inner.y + (inner.height - blockHeight) * 0.5f;
    if (row == 2) top = inner.yMax() - blockHeight;

    BeginCommand(font->Atlas(size));
    Color current = style.textColor;
    std::size_t start = 0;
    int line = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        std::string_view piece = text.substr(start, i - start);
        const float w = LineWidth(*font, size, piece, style.richText);
        float x = inner.x;
        if (column == 1) x = inner.x + (inner.width - w) * 0.5f;
        if (column == 2) x = inner.xMax() - w;
        const float baseline = top + float(line) * lineHeight + font->Ascent(size);
        // A colour set on one line carries on to the next, as the text reads.
        RichTextReader reader(piece, current, style.richText);
        std::uint32_t cp;
        while (reader.Next(cp, current)) {
            GlyphQuad q = font->Glyph(cp, size, x, baseline);
            if (q.x1 > q.x0)
                PushQuad(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, Tint(current));
        }
        // Next doesn't write current when it runs out of text. In "#FF0000FF\nHi" the first line
        // yields no character, and the red reaches "Hi" through this line.
        current = reader.color();  // a tag that ends the line colours the next
        start = i + 1;
        ++line;
    }
    EndCommand();
}

bool GUI::Button(const Rect& rect, std::string_view text, const GUIStyle& style) {
    State& s = S();
    // The id is the place among this frame's Button calls, so a press finds its release in a later
    // frame only if the buttons before it are called the same way.
    const int id = s.buttonId++;
    const float h = float(Screen::height());
    bool clicked = false;
    // Events are taken in order, so a down and an up within one frame still make a click. A
    // release outside the rect ends the press without one.
    for (const InputEvent& e : Input::frameEvents()) {
        if (e.finger != 0) continue;
        const Vector2 p(e.position.x, h - e.position.y);
        if (e.kind == InputEvent::Kind::FingerDown && rect.Contains(p)) s.pressed = id;
        if (e.kind == InputEvent::Kind::FingerUp) {
            if (s.pressed == id && rect.Contains(p)) clicked = true;
            if (s.pressed == id) s.pressed = -1;
        }
    }
    if (style.background) {
        DrawTexture(rect, style.background);
    } else if (style.backgroundColor.a > 0.0f) {
        BeginCommand(nullptr);
        PushQuad(rect.x, rect.y, rect.xMax(), rect.yMax(), 0, 0, 1, 1, Tint(style.backgroundColor));
        EndCommand();
    }
    // Alignment is overridden in a copy; the style's padding still shifts the text.
    GUIStyle centred = style;
    centred.alignment = TextAnchor::MiddleCenter;
    Label(rect, text, centred);
    return clicked;
}

// The pressed button is deliberately not reset, since its release may come in a later frame.
void GUI::BeginFrame() {
    State& s = S();
    s.commands.clear();
    s.mesh.vertices.clear();
    s.mesh.colors32.clear();
    s.mesh.uv.clear();
    s.mesh.triangles.clear();
    s.buttonId = 0;
    depth = 0;
    color = Color::White();
}

void GUI::EndFrame() {
    State& s = S();
    if (s.commands.empty()) return;
    s.mesh.MarkChanged();
    // Higher depth goes first so that lower depth lands on top. std::sort is not stable, hence the
    // tie-break on order: depths 0, 5, 0 are drawn as the second, first and third call.
    std::sort(s.commands.begin(), s.commands.end(), [](const Command& a, const Command& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    RenderBackend& b = Graphics::backend();
    const int w = Screen::width(), h = Screen::height();
    b.SetTarget(nullptr, w, h);
    b.SetViewport(0, 0, w, h);
    // One unit is one pixel with the origin at the bottom left, matching the flip in PushQuad.
    const Matrix4x4 proj = glm::ortho(0.0f, float(w), 0.0f, float(h), -1.0f, 1.0f);
    for (Command& c : s.commands) {
        if (c.indexCount <= 0) continue;
        s.material.mainTexture =
            std::const_pointer_cast<Texture2D>(c.texture);  // read only by the draw
        b.DrawMesh(s.mesh, s.material, proj, c.firstIndex, c.indexCount);
    }
    // Lets go of the textures now and not at the next BeginFrame. The commands themselves stay, so
    // queuedDraws still counts them.
    s.material.mainTexture.reset();
    for (Command& c : s.commands)
        c.texture.reset();
}

int GUI::queuedDraws() {
    return int(S().commands.size());
}

}  // namespace engine
