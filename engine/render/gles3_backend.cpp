/*
 * Draws the engine's meshes through OpenGL ES 3.0, creating GPU objects at first use and
 * refreshing them when a version number changes. A pass goes through SetTarget, SetViewport, Clear
 * and then DrawMesh, which picks a program, uploads what is stale and sets blend, depth and cull
 * state itself; EndFrame keeps the CPU from running far ahead of the GPU. Meshes, textures and
 * targets carry a one-based slot id into tables that hold the GL names until a release or the
 * destructor. The scissor rectangle is shared between viewport, clear and draw clip, so
 * SetViewport must follow SetTarget and precede Clear. The context must be current throughout.
 */
#include "engine/render/gles3_backend.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uUvMatrix;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = (uUvMatrix * vec4(aUv, 0.0, 1.0)).xy;
}
)";

// Unlit: the paper cut-out look is vertex colour x texture x material colour.
// Untextured materials skip the sample: on a software rasteriser that is a third of the cost.
const char* kPlainFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = vColor * uColor;
}
)";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor * uColor;
}
)";

// Overdraw counting: each written fragment adds one step of 1/255 under additive blending (times
// the draw's weight, in uColor.r: 0 leaves a draw out of the count).
const char* kCountingFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(uColor.r / 255.0, 0.0, 0.0, 0.0);
}
)";

// Returns 0 on failure, after logging the driver's message; 0 is never a valid shader name, so
// callers can test for it.
GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("[render] shader does not compile: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Storage only grows. After 400 bytes, an upload of 100 overwrites the front and leaves 300 stale
// bytes behind, which is harmless while the draw count comes from the mesh and not from the
// buffer. A capacity of 0 means the buffer has no storage yet, so even empty data goes through
// glBufferData once.
template <typename T>
void PushBuffer(GLenum kind, GLuint buffer, const std::vector<T>& data, std::size_t& capacity) {
    const std::size_t bytes = data.size() * sizeof(T);
    glBindBuffer(kind, buffer);
    if (bytes > capacity || capacity == 0) {
        glBufferData(kind, GLsizeiptr(bytes), data.data(), GL_DYNAMIC_DRAW);
        capacity = bytes;
    } else if (bytes > 0) {
        glBufferSubData(kind, 0, GLsizeiptr(bytes), data.data());
    }
}

// Ids are one-based so that 0 can mean "no slot": with three slots in use the next id is 4, stored
// at index 3. A reused slot still has its old contents as far as this function goes; callers
// overwrite it.
template <typename Slots>
std::uint32_t TakeSlot(Slots& slots, std::vector<std::uint32_t>& free) {
    if (!free.empty()) {
        std::uint32_t id = free.back();
        free.pop_back();
        return id;
    }
    slots.emplace_back();
    return std::uint32_t(slots.size());
}

}  // namespace

// A failed Init destroys the half-made backend on return, and the destructor deletes what was
// already created.
std::unique_ptr<Gles3Backend> Gles3Backend::Create() {
    std::unique_ptr<Gles3Backend> b(new Gles3Backend());
    if (!b->Init()) return nullptr;
    return b;
}

// A null vertexSource selects the built-in vertex shader. When compiling fails p.id is left
// untouched, but when linking fails it holds the dead program, which the caller must delete.
bool Gles3Backend::BuildProgram(Program& p, const char* fragmentSource, const char* vertexSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource ? vertexSource : kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // GL keeps an attached shader alive until its program goes, so flagging both for deletion here
    // means nobody has to track them later.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("[render] shader program does not link");
        return false;
    }
    // A uniform the shader does not use gets location -1, and glUniform calls ignore -1, so
    // DrawMesh can set all of them for any program.
    p.mvp = glGetUniformLocation(p.id, "uMvp");
    p.uvMatrix = glGetUniformLocation(p.id, "uUvMatrix");
    p.color = glGetUniformLocation(p.id, "uColor");
    // glUniform1i writes to the program in use, hence the switch first. Unit 0 matches the
    // GL_TEXTURE0 that BindTexture activates.
    glUseProgram(p.id);
    if (GLint t = glGetUniformLocation(p.id, "uTexture"); t >= 0) glUniform1i(t, 0);
    return true;
}

bool Gles3Backend::Init() {
    // No program is built here: each is built at the first draw that needs it, so a first frame
    // that shows only a clear colour costs no shader compile at all.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // The 1x1 white texture stands in for a missing one: multiplying by white leaves the other
    // colours as they are.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without this the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Less-or-equal lets a later draw at exactly the same depth paint over an earlier one.
    glDepthFunc(GL_LEQUAL);
    if (glGetError() == GL_NO_ERROR) return true;
    Log::Error("[render] the GL context does not take a texture");
    return false;
}

// Released slots are skipped by their used flag or zero name. The colour textures of targets are
// in textures_, so the target loop deletes only framebuffers and depth buffers.
Gles3Backend::~Gles3Backend() {
    for (auto& m : meshes_) {
        if (!m.used) continue;
        glDeleteVertexArrays(1, &m.vao);
        GLuint buffers[4] = {m.position, m.color, m.uv, m.index};
        glDeleteBuffers(4, buffers);
    }
    for (GLuint t : textures_)
        if (t) glDeleteTextures(1, &t);
    for (auto& t : targets_) {
        if (!t.used) continue;
        glDeleteFramebuffers(1, &t.framebuffer);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    for (void* fence : frameFences_)
        if (fence) glDeleteSync(static_cast<GLsync>(fence));
    if (white_) glDeleteTextures(1, &white_);
    for (auto& c : custom_)
        if (c.program.id) glDeleteProgram(c.program.id);
    if (textured_.id) glDeleteProgram(textured_.id);
    if (plain_.id) glDeleteProgram(plain_.id);
    if (counting_.id) glDeleteProgram(counting_.id);
}

// Builds at the first request and remembers the outcome both ways: a non-zero id is reused, and
// the failed flag stops a broken shader from being compiled and logged again at every draw.
const Gles3Backend::Program* Gles3Backend::BuiltInProgram(Program& program,
                                                          const char* fragmentSource) {
    if (program.id) return &program;
    if (program.failed) return nullptr;
    if (BuildProgram(program, fragmentSource)) return &program;
    if (program.id) glDeleteProgram(program.id);
    program = Program();
    program.failed = true;  // logged once; its draws are left out
    Log::Error("[render] a built-in shader does not build: what it draws is left out");
    return nullptr;
}

// A slot is added before building and stays even if that fails. Its id is then 0, so later lookups
// return null at once and DrawMesh falls back to a built-in program.
const Gles3Backend::Program* Gles3Backend::CustomProgram(const char* fragmentSource,
                                                         const char* vertexSource) {
    for (const CustomSlot& c : custom_)
        if (c.source == fragmentSource && c.vertexSource == vertexSource)
            return c.program.id ? &c.program : nullptr;
    CustomSlot& slot = custom_.emplace_back();
    slot.source = fragmentSource;
    slot.vertexSource = vertexSource;
    if (!BuildProgram(slot.program, fragmentSource, vertexSource)) {
        if (slot.program.id) glDeleteProgram(slot.program.id);
        slot.program = Program();
        Log::Error("[render] a material's own shader does not build; it draws unshaded");
        return nullptr;
    }
    return &slot.program;
}

// Lifts the draw clip first, since it was measured in the old target's pixels. The size arguments
// are not used and the viewport is left as it was; a null target selects the default framebuffer.
void Gles3Backend::SetTarget(RenderTexture* target, int, int) {
    SetDrawClip(nullptr);
    boundTarget_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? FramebufferFor(*target) : 0);
}

// Stores the rectangle as the scissor too, with the test off: glViewport does not limit glClear,
// so Clear relies on this scissor to stay within the camera's part.
void Gles3Backend::SetViewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    viewport_[0] = x, viewport_[1] = y, viewport_[2] = width, viewport_[3] = height;
    if (drawClipped_) glDisable(GL_SCISSOR_TEST);
    drawClipped_ = false;
}

// Null puts the viewport back as the scissor rectangle, ready for the next Clear. If no clip was
// active it makes no GL calls, so calling it again costs almost nothing.
void Gles3Backend::SetDrawClip(const PixelRect* clip) {
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(clip->x0, clip->y0, clip->width(), clip->height());
    } else if (drawClipped_) {
        glDisable(GL_SCISSOR_TEST);
        glScissor(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    }
    drawClipped_ = clip != nullptr;
}

void Gles3Backend::Clear(bool color, bool depth, const Color& c) {
    GLbitfield bits = 0;
    if (color) {
        // Overdraw counts are summed in the colour buffer, so they have to start from zero
        // whatever the camera's background is.
        if (overdraw_ != Overdraw::Off)
            glClearColor(0, 0, 0, 0);
        else
            glClearColor(c.r, c.g, c.b, c.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // glClear obeys the write masks, and an alpha-blended draw leaves depth writes off;
        // without this the depth would survive the clear.
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    // A camera with a partial viewport clears only its part; a clear lifts a draw clip.
    SetDrawClip(nullptr);
    glEnable(GL_SCISSOR_TEST);
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

// Gives the mesh a slot when it has none in this backend, then sends its data only if the version
// differs from the one last uploaded. Changes to the vertex lists therefore show up only once the
// mesh's version has changed.
Gles3Backend::MeshSlot& Gles3Backend::Upload(const Mesh& mesh) {
    if (mesh.gpu.backendId != id() || mesh.gpu.id == 0) {
        mesh.gpu.id = TakeSlot(meshes_, freeMeshes_);
        mesh.gpu.backendId = id();
        mesh.gpu.uploaded = 0;
        MeshSlot& s = meshes_[mesh.gpu.id - 1];
        s = MeshSlot();
        s.used = true;
        glGenVertexArrays(1, &s.vao);
        GLuint buffers[4];
        glGenBuffers(4, buffers);
        s.position = buffers[0];
        s.color = buffers[1];
        s.uv = buffers[2];
        s.index = buffers[3];
    }
    MeshSlot& s = meshes_[mesh.gpu.id - 1];
    if (mesh.gpu.uploaded == mesh.version()) return s;
    ++uploads;
    const std::size_t n = mesh.vertices.size();
    // Bound before the buffers because the vertex array records the index buffer binding and the
    // attribute setup. Each glVertexAttribPointer also takes the array buffer bound at that
    // moment, so it has to follow its PushBuffer.
    glBindVertexArray(s.vao);
    PushBuffer(GL_ARRAY_BUFFER, s.position, mesh.vertices, s.positionBytes);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    // Colours count only when there is one per vertex. Otherwise the array is switched off, since
    // reading a shorter one would run past its end, and DrawMesh supplies a constant.
    s.hasColor = mesh.colors32.size() == n;
    if (s.hasColor) {
        PushBuffer(GL_ARRAY_BUFFER, s.color, mesh.colors32, s.colorBytes);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Color32), nullptr);
    } else {
        glDisableVertexAttribArray(1);
    }
    s.hasUv = mesh.uv.size() == n;
    if (s.hasUv) {
        PushBuffer(GL_ARRAY_BUFFER, s.uv, mesh.uv, s.uvBytes);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);
    } else {
        glDisableVertexAttribArray(2);
    }
    PushBuffer(GL_ELEMENT_ARRAY_BUFFER, s.index, mesh.triangles, s.indexBytes);
    glBindVertexArray(0);
    mesh.gpu.uploaded = mesh.version();
    return s;
}

// The filter and wrap modes are applied only along with an upload, so changing them alone has no
// effect until the version changes.
unsigned Gles3Backend::TextureFor(const Texture2D& t) {
    if (t.gpu.backendId != id() || t.gpu.id == 0) {
        t.gpu.id = TakeSlot(textures_, freeTextures_);
        t.gpu.backendId = id();
        t.gpu.uploaded = 0;
        GLuint name = 0;
        glGenTextures(1, &name);
        textures_[t.gpu.id - 1] = name;
    }
    GLuint name = textures_[t.gpu.id - 1];
    if (t.gpu.uploaded != t.version()) {
        glBindTexture(GL_TEXTURE_2D, name);
        const bool rt = t.isRenderTexture();
        const auto& px = t.GetPixels32();
        // With null data GL reserves the storage and leaves its contents undefined. That is the
        // case for a render texture, which is filled by drawing, and for a pixel list that does
        // not match the size.
        const void* data = (!rt && px.size() == std::size_t(t.width()) * std::size_t(t.height()))
                               ? px.data()
                               : nullptr;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(t.width(), 1), std::max(t.height(), 1), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, data);
        const GLint filter = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = t.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        t.gpu.uploaded = t.version();
    }
    return name;
}

// No texture, or one of zero width, becomes the white one, so a shader that samples always has
// something valid to read.
unsigned Gles3Backend::BindTexture(const Texture2D* texture) {
    glActiveTexture(GL_TEXTURE0);
    GLuint name = texture && texture->width() > 0 ? TextureFor(*texture) : white_;
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

// Builds the framebuffer once and returns the stored name from then on. Building leaves it bound,
// which suits SetTarget, as that binds the result anyway.
unsigned Gles3Backend::FramebufferFor(RenderTexture& rt) {
    if (rt.target.backendId == id() && rt.target.id != 0)
        return targets_[rt.target.id - 1].framebuffer;
    rt.target.id = TakeSlot(targets_, freeTargets_);
    rt.target.backendId = id();
    TargetSlot& s = targets_[rt.target.id - 1];
    s = TargetSlot();
    s.used = true;
    // TextureFor gives the texture its storage, which must exist before it is attached or the
    // framebuffer would be incomplete.
    GLuint colour = TextureFor(rt);
    glGenFramebuffers(1, &s.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    if (rt.depth() > 0) {
        glGenRenderbuffers(1, &s.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, s.depth);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              rt.depth() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              rt.width(), rt.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("[render] render texture '" + rt.name + "' is not a complete target");
    return s.framebuffer;
}

void Gles3Backend::DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& mvp,
                            int firstIndex, int indexCount) {
    if (mesh.vertices.empty() || mesh.triangles.empty()) return;
    // A texture being drawn into cannot be sampled in the same pass.
    const Texture2D* tex = material.mainTexture.get();
    if (tex && tex == boundTarget_) tex = nullptr;
    if (tex && tex->width() <= 0) tex = nullptr;
    const bool counting = overdraw_ != Overdraw::Off;
    // Counting needs only coverage, so textures and the materials' own shaders are left out of it.
    if (counting) tex = nullptr;
    const char* ownShader = counting ? nullptr : material.ownFragmentShader();
    const Program* own = ownShader ? CustomProgram(ownShader, material.vertexShader) : nullptr;
    const Program* builtIn = nullptr;
    if (!own) {
        builtIn = counting ? BuiltInProgram(counting_, kCountingFragmentShader)
                  : tex    ? BuiltInProgram(textured_, kFragmentShader)
                           : BuiltInProgram(plain_, kPlainFragmentShader);
        if (!builtIn) return;
    }
    const Program& p = own ? *own : *builtIn;
    // The plain and counting programs do not sample, so they skip the bind. A material's own
    // shader might, and gets white when there is no texture.
    if (tex || own) BindTexture(tex);
    MeshSlot& s = Upload(mesh);
    glUseProgram(p.id);
    glUniformMatrix4fv(p.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix4fv(p.uvMatrix, 1, GL_FALSE, glm::value_ptr(material.uvMatrix()));
    const Color& c = material.color;
    if (counting)
        glUniform4f(p.color, material.GetFloat(kOverdrawWeight, 1.0f), 0.0f, 0.0f, 0.0f);
    else
        glUniform4f(p.color, c.r, c.g, c.b, c.a);
    if (counting) {
        glEnable(GL_BLEND);
        // Adds instead of replacing: three fragments of weight 1 on a pixel leave 3/255 in red. An
        // 8-bit target stops counting at 255.
        glBlendFunc(GL_ONE, GL_ONE);
        glDepthMask(material.blendMode == BlendMode::Alpha ? GL_FALSE : GL_TRUE);
    } else if (material.blendMode == BlendMode::Alpha) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up properly: 0.5 over 0.5 gives 0.5 +
        // 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // In Fragments mode the test is off, so hidden fragments count as well. GL writes no depth
    // either while the test is disabled, whatever the depth mask says.
    if (material.depthTest && overdraw_ != Overdraw::Fragments)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    if (material.cullBack) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glBindVertexArray(s.vao);
    // Constant attribute values belong to the context and not to the vertex array, so they are set
    // for each draw that lacks the array. White leaves the material colour unchanged.
    if (!s.hasColor) glVertexAttrib4f(1, 1.0f, 1.0f, 1.0f, 1.0f);
    if (!s.hasUv) glVertexAttrib2f(2, 0.0f, 0.0f);
    const int total = int(mesh.triangles.size());
    // Keeps the range inside the index list. With 12 indices, firstIndex 9 and indexCount 6 draw
    // the last 3, from byte offset 9 * 4 = 36; a negative indexCount means "to the end".
    firstIndex = std::clamp(firstIndex, 0, total);
    const int count =
        indexCount < 0 ? total - firstIndex : std::min(indexCount, total - firstIndex);
    if (count > 0) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::uintptr_t(firstIndex) * 4u));
        ++drawCalls;
    }
    glBindVertexArray(0);
}

// Rows come bottom first, as GL counts them. The vector is resized before the read, so after a
// failed read it has the right size but no usable pixels.
bool Gles3Backend::ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) {
    if (width <= 0 || height <= 0) return false;
    out.resize(std::size_t(width) * std::size_t(height));
    glFinish();
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return glGetError() == GL_NO_ERROR;
}

// Slot 0 holds the oldest fence. Each call waits for it, moves the rest down one and puts this
// frame's fence at the back, which bounds how many frames can be queued. Empty slots, as before
// enough frames have been drawn, cause no wait.
void Gles3Backend::EndFrame() {
#if defined(__EMSCRIPTEN__)
    // WebGL may not block on a fence (its longest client wait is 0); the browser paces the
    // page's frames itself, from requestAnimationFrame.
#else
    GLsync oldest = static_cast<GLsync>(frameFences_[0]);
    if (oldest) {
        // Waits in slices so a stuck driver shows in the log instead of hanging silently.
        constexpr GLuint64 kSliceNs = 1'000'000'000;
        GLenum r = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kSliceNs);
        // One wait before the loop and up to four in it make five seconds at most; after that the
        // frame goes on with a warning.
        for (int slices = 1; r == GL_TIMEOUT_EXPIRED && slices < 5; ++slices)
            r = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kSliceNs);
        if (r == GL_TIMEOUT_EXPIRED || r == GL_WAIT_FAILED)
            Log::Warning("[render] the frame two frames back has not finished drawing");
        glDeleteSync(oldest);
    }
    for (std::size_t i = 1; i < frameFences_.size(); ++i)
        frameFences_[i - 1] = frameFences_[i];
    frameFences_.back() = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Starts the frame's drawing now rather than at the next wait.
    glFlush();
#endif
}

// The used flag is cleared with the slot, so a second release of the same id does not put it on
// the free list twice, which would hand one slot to two meshes.
void Gles3Backend::Release(Mesh& mesh) {
    if (mesh.gpu.id == 0 || mesh.gpu.id > meshes_.size()) return;
    MeshSlot& s = meshes_[mesh.gpu.id - 1];
    if (s.used) {
        glDeleteVertexArrays(1, &s.vao);
        GLuint buffers[4] = {s.position, s.color, s.uv, s.index};
        glDeleteBuffers(4, buffers);
        s = MeshSlot();
        freeMeshes_.push_back(mesh.gpu.id);
    }
}

void Gles3Backend::Release(Texture2D& texture) {
    if (texture.gpu.id == 0 || texture.gpu.id > textures_.size()) return;
    GLuint& name = textures_[texture.gpu.id - 1];
    if (name) {
        glDeleteTextures(1, &name);
        // A zero name marks the slot as empty, both for a repeated release and for the destructor.
        name = 0;
        freeTextures_.push_back(texture.gpu.id);
    }
}

void Gles3Backend::ReleaseTarget(RenderTexture& texture) {
    if (texture.target.id == 0 || texture.target.id > targets_.size()) return;
    TargetSlot& s = targets_[texture.target.id - 1];
    if (s.used) {
        // Unbinds first, so boundTarget_ does not go on pointing at a texture that may be about to
        // go away. The colour texture is not deleted here; Release handles it through its own
        // slot.
        if (boundTarget_ == &texture) SetTarget(nullptr, 0, 0);
        glDeleteFramebuffers(1, &s.framebuffer);
        if (s.depth) glDeleteRenderbuffers(1, &s.depth);
        s = TargetSlot();
        freeTargets_.push_back(texture.target.id);
    }
}

}  // namespace engine
