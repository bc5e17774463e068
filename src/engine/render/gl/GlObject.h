#pragma once

#include <utility>

namespace gamehost {

/// Owns one object of the graphics context. It may outlive the context, and is then simply forgotten.
class GlObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    GlObject() = default;
    /// Opens the context when that is still to do.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : m_kind(other.m_kind), m_name(std::exchange(other.m_name, 0)) {}
    GlObject& operator=(GlObject other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_name, other.m_name);
        return *this;
    }
    ~GlObject();

    explicit operator bool() const { return m_name != 0; }
    unsigned Name() const { return m_name; }

private:
    Kind m_kind = Kind::Buffer;
    unsigned m_name = 0;
};

}  // namespace gamehost
