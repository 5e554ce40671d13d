/*
 * Ties GL objects to the lifetime of C++ ones: names are made in constructors and deleted in
 * destructors, so a GL context must be current at both. The reader and the target attach a texture
 * to a framebuffer of their own to get at its pixels. None of the owning types can be copied.
 */
#pragma once

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/graphics/device/bitmap.h"

namespace kelvarra {

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    ~GlName() { Delete(1, &name_); }
    // A copy would delete the same name a second time.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

class GlTexture {
public:
    GlTexture(glm::ivec2 size, int levels);

    GLuint Name() const { return name_; }
    glm::ivec2 Size() const { return size_; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }
    void Write(int level, glm::ivec2 topLeft, const Bitmap& bitmap) const;

private:
    GlName<glGenTextures, glDeleteTextures> name_;
    glm::ivec2 size_;
};

/// Reads back what lies in one level of a texture.
class GlTextureReader {
public:
    GlTextureReader(const GlTexture& texture, int level);
    Bitmap Read(glm::ivec2 topLeft, glm::ivec2 size) const;

private:
    GlName<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
};

/// A texture that can be drawn into.
class GlTarget {
public:
    explicit GlTarget(glm::ivec2 size);

    GLuint Framebuffer() const { return framebuffer_; }
    const GlTexture& Texture() const { return texture_; }
    Bitmap Read() const;

private:
    // Declared first, so it exists before the framebuffer that it is attached to and outlives it.
    GlTexture texture_;
    GlName<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
};

// Not a GlName, as GL creates and deletes programs singly, without a count and an array.
class GlProgram {
public:
    /// The sources are without their version line. Throws DisplayError.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram() { glDeleteProgram(name_); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(name_); }

private:
    GLuint name_;
};

}  // namespace kelvarra
