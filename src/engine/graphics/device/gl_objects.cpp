/*
 * Creates textures, framebuffers and shader programs in OpenGL ES and moves pixels between them
 * and bitmaps. Calls that bind an object leave it bound, so later GL calls act on it. An
 * incomplete framebuffer of a target or a program that does not link ends in a DisplayError.
 */
#include "engine/graphics/device/gl_objects.h"

#include <fmt/format.h>

#include "engine/graphics/window.h"

namespace kelvarra {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting only marks the shader: it lives on while it is attached and goes with the program.
    // A failed compile is not asked about here, but makes the link in GlProgram fail.
    glDeleteShader(shader);
}

}  // namespace

GlTexture::GlTexture(glm::ivec2 size, int levels) : size_(size) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Write(int level, glm::ivec2 topLeft, const Bitmap& bitmap) const {
    Bind();
    // Four bytes a pixel keep rows on GL's default alignment of four, so they follow each other
    // without padding, as in the bitmap.
    glTexSubImage2D(GL_TEXTURE_2D, level, topLeft.x, topLeft.y, bitmap.Size().x, bitmap.Size().y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.Data());
}

GlTextureReader::GlTextureReader(const GlTexture& texture, int level) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), level);
}

Bitmap GlTextureReader::Read(glm::ivec2 topLeft, glm::ivec2 size) const {
    // Rows come in the order in which they were written.
    Bitmap bitmap(size);
    // Reads from the framebuffer that the constructor bound, so no other may be bound in between.
    glReadPixels(topLeft.x, topLeft.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    return bitmap;
}

GlTarget::GlTarget(glm::ivec2 size) : texture_(size, 1) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw DisplayError(fmt::format("cannot draw into a picture of {} by {} pixels", size.x, size.y));
    }
}

Bitmap GlTarget::Read() const {
    Bitmap bitmap(texture_.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, bitmap.Size().x, bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    // GL puts the bottom row first, a bitmap the top one.
    return std::move(bitmap).UpsideDown();
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[256] = "";
    glGetProgramInfoLog(name_, sizeof reason, nullptr, reason);
    // The destructor does not run when the constructor throws.
    glDeleteProgram(name_);
    throw DisplayError(fmt::format("the display cannot run the game's shaders: {}", reason));
}

}  // namespace kelvarra
