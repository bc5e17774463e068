#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Result.h"
#include "engine/render/gl/GlObject.h"

namespace gamehost {

/// One compiled pass of a shader.
class GlProgram {
public:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    /// A failure holds the compiler's words.
    static Result<std::unique_ptr<GlProgram>> Link(const std::string& vertex, const std::string& fragment);

    unsigned Name() const { return m_program.Name(); }
    /// Those that the code really uses.
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }

private:
    Status Attach(unsigned stage, const std::string& source);
    void ListUniforms();

    GlObject m_program{GlObject::Kind::Program};
    std::vector<Uniform> m_uniforms;
};

}  // namespace gamehost
