/*
 * Pairs the creation and deletion of a graphics object by its kind. The constructor makes sure of
 * a context before it asks for a name, and the destructor deletes the name only while that context
 * is open.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/GlContext.h"

namespace gamehost {

GlObject::GlObject(Kind kind) : m_kind(kind) {
    GlContext::Require();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
        case Kind::Program: m_name = glCreateProgram(); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
        case Kind::Texture: glGenTextures(1, &m_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_name); break;
    }
}

GlObject::~GlObject() {
    // The name is 0 after default construction or a move. Once the context has closed, its objects
    // went with it.
    if (m_name == 0 || !GlContext::IsOpen()) return;
    switch (m_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Kind::Program: glDeleteProgram(m_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
        case Kind::Texture: glDeleteTextures(1, &m_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_name); break;
    }
}

}  // namespace gamehost
