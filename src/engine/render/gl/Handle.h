/// Owners of OpenGL names: made on construction, deleted with the owner.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Engine::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Handle() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Filters the bound texture smoothly and holds it at its edges.
inline void SetSampling(GLenum target, int mipLevels) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, mipLevels - 1);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Feeds attribute `index` from the bound buffer, one value a vertex or, with `perInstance`, one an instance.
inline void SetAttribute(GLuint index, int size, GLenum type, size_t stride, size_t offset, bool perInstance = false) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(index, perInstance);
}

/// Binds `buffer` and replaces its contents.
void Upload(GLenum target, GLuint buffer, const auto& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(items[0])), items.data(), usage);
}

}  // namespace Engine::Gl
