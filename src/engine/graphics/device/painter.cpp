/*
 * Turns a draw list into GL calls in two stages. Prepare has the batcher build vertices, indices
 * and batches from the list, with textures from the store, and uploads them; Paint then goes
 * through the batches for the window or a bitmap. Both rely on the vertex array that the Device
 * constructor bound, and Paint on the size and background that Prepare kept. Blending expects
 * premultiplied colours, so the shaders keep them so.
 */
#include "engine/graphics/device/painter.h"

#include "engine/graphics/device/batcher.h"
#include "engine/graphics/device/heap.h"

namespace kelvarra {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inEffect;
out vec2 uv;
out vec4 color;
out vec4 effect;
void main() {
    gl_Position = vec4(inPosition, 0.0, 1.0);
    uv = inUv;
    color = inColor;
    effect = inEffect;
})";

constexpr std::string_view kFlatShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// The bias keeps to the finer of two mipmaps a little longer: outlines stay crisp and do not yet shimmer.
constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv, -0.3) * color; })";

// effect.a fades to grey, effect.rgb adds light. The light is scaled by the texel's alpha to keep
// the result premultiplied: a texel of alpha 0.5 gains at most 0.5, a clear one nothing. It is not
// tinted by the vertex colour.
constexpr std::string_view kEffectsShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
in vec4 effect;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv, -0.3);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effect.a);
    result = texel * color + vec4(effect.rgb * texel.a, 0.0);
})";

constexpr GLuint kWindowFramebuffer = 0;

// Byte values are normalised, so 255 reaches the shader as 1.0. The offset counts from the start
// of the buffer bound to GL_ARRAY_BUFFER at this moment.
void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::ScreenVertex),
                          reinterpret_cast<void*>(offset));
}

void Scissor(const Bounds& clip) {
    // Rounding the edges rather than the size lets clips that touch share an edge: 10.4 to 20.6
    // becomes 10 to 21, and a neighbour from 20.6 starts at 21.
    const glm::ivec2 min = glm::round(clip.min);
    const glm::ivec2 size = glm::ivec2(glm::round(clip.max)) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

class Painter::Device {
public:
    TextureStore store;
    Batcher batcher;

    Device() {
        using ScreenVertex = DrawList::ScreenVertex;
        // Bound first, since it records the attributes and the index buffer set after it.
        glBindVertexArray(layout_);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        DescribeAttribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, position));
        DescribeAttribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
        DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, effect));
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    glm::ivec2 Size() const { return size_; }

    void ExpectNewScene() {
        store.ExpectNewScene();
        // Most scenes never warp time: the copy of the screen that it reads is made again when one does.
        screen_.reset();
        LetGoOfDeletedTextures();
    }

    void Prepare(const DrawList& list, bool exact) {
        size_ = list.ScreenSize();
        background_ = list.Background();
        store.BeginFrame(size_.y);
        batcher.Build(list, store, exact);
        glBufferData(GL_ARRAY_BUFFER, batcher.Vertices().size_bytes(), batcher.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, batcher.Indices().size_bytes(), batcher.Indices().data(), GL_STREAM_DRAW);
    }

    void Paint(GLuint framebuffer) {
        const std::span<const Batch> batches = batcher.Batches();
        // A batch without a texture reads the screen as painted so far. With batches A, B, one
        // without and C, A and B go into the copy, and the last two onto the cleared framebuffer.
        const auto pass = std::ranges::find(batches, nullptr, &Batch::texture);
        if (pass == batches.end()) return PaintInto(framebuffer, batches);
        if (!screen_ || screen_->Texture().Size() != size_) screen_.emplace(size_);
        PaintInto(screen_->Framebuffer(), {batches.begin(), pass});
        PaintInto(framebuffer, {pass, batches.end()});
    }

private:
    /// The device keeps what the last draw sampled until the next draw. One that covers no pixel and samples no
    /// picture has it let go at once of what the last scene deleted, rather than while the next one is being decoded,
    /// which would hold both scenes' textures of their own together.
    void LetGoOfDeletedTextures() {
        glBindVertexArray(noVertices_);
        programs_[static_cast<int>(Shading::Textured)].Use();
        glBindTexture(GL_TEXTURE_2D, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        glDrawArrays(GL_POINTS, 0, 1);
        // Prepare uploads indices into the buffer that belongs to the bound vertex array.
        glBindVertexArray(layout_);
    }

    void PaintInto(GLuint framebuffer, std::span<const Batch> batches) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size_.x, size_.y);
        // Clearing obeys the scissor, which may still hold the last batch's clip.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(background_.r, background_.g, background_.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        for (const Batch& batch : batches) PaintBatch(batch);
    }

    void PaintBatch(const Batch& batch) {
        // The sampler uniform is never set, so it keeps its default of 0 and reads texture unit 0.
        programs_[static_cast<int>(batch.shading)].Use();
        (batch.texture ? *batch.texture : screen_->Texture()).Bind();
        // Wrapping is kept by the texture, so an empty value leaves what an earlier batch set.
        if (batch.repeatsUpwards) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, *batch.repeatsUpwards ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        Scissor(batch.clip);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(VertexIndex)));
    }

    /// In the order of Shading.
    GlProgram programs_[3] = {
        {kVertexShader, kFlatShader}, {kVertexShader, kTexturedShader}, {kVertexShader, kEffectsShader}};
    GlVertexArray layout_;
    /// Has no attributes, which read as constants.
    GlVertexArray noVertices_;
    GlBuffer vertices_;
    GlBuffer indices_;
    std::optional<GlTarget> screen_;
    glm::ivec2 size_{0};
    Color background_;
};

Painter::Painter() : device_(std::make_unique<Device>()) {
    KeepLargeBlocksOffHeap();
}

// Defined here, where Device is complete, as unique_ptr needs it to be to delete it.
Painter::~Painter() = default;

void Painter::Prepare(const DrawList& list, bool exact) {
    device_->Prepare(list, exact);
}

void Painter::PaintWindow() {
    device_->Paint(kWindowFramebuffer);
}

Bitmap Painter::PaintBitmap() {
    // The size is that of the last prepared list, so Prepare must come first.
    const GlTarget target(device_->Size());
    device_->Paint(target.Framebuffer());
    return target.Read();
}

void Painter::ExpectNewScene() {
    device_->ExpectNewScene();
}

int Painter::DrawCalls() const {
    return static_cast<int>(device_->batcher.Batches().size());
}

size_t Painter::TextureBytes() const {
    return device_->store.ByteCount();
}

}  // namespace kelvarra
