#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "base/Callback.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/Asset.h"

namespace gamehost {

class GlProgram;

/// GLSL in one or more passes; docs/rendering.md has the file's form. A pass is compiled when it is first drawn
/// with, once for each set of keywords; one that does not compile is logged and draws nothing.
class Shader final : public Asset {
public:
    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// Gives the game's shader at an asset path, or else the game's shader that declares the name that the path
    /// stands for, if it has one. Filled by the wiring.
    static inline Func<Handle<Shader>(std::string)> LoadStep;

    /// The name of a shader whose text gives it none: "Fx/Glow" for "Assets/Shaders/Fx/Glow.shader".
    static std::string NameForPath(std::string_view path);
    /// Among the loaded shaders, the youngest first; then the built-in ones; then the game's "Assets/Shaders/" by
    /// path, or any shader of the game by the name that it declares. Empty when there is none.
    static Handle<Shader> Find(std::string_view name);

    /// What a shader sees of the properties that neither the material nor its own defaults set.
    static PropertyBlock& Globals();

    /// A number for a property's name, the same for the whole process, by which command buffers name their
    /// temporary targets. Names differ in case.
    static int PropertyToId(std::string_view name);
    /// Throws for a number that no name was given.
    static const std::string& PropertyName(int id);

    const ShaderSource& Source() const { return m_source; }
    int PassCount() const { return static_cast<int>(m_source.passes.size()); }
    /// -1 when no pass has the name.
    int FindPass(std::string_view name) const;
    /// Whether every pass compiles without keywords. Opens the graphics context.
    bool IsSupported();

    Handle<Asset> Duplicate() override;

    /// For the painter; null when the pass does not compile. `clipped` adds the keyword "CLIPPED". Finding a
    /// program that was made allocates nothing.
    const GlProgram* Program(int pass, const std::vector<std::string>& keywords, bool clipped = false);

private:
    void OnDestroy() override;

    ShaderSource m_source;
    template <class Keywords>
    struct ProgramKey {
        int pass;
        bool clipped;
        Keywords keywords;
    };
    /// Orders keys and the keys that a lookup makes with the keywords it was given.
    struct KeyOrder {
        using is_transparent = void;
        bool operator()(const auto& a, const auto& b) const {
            return std::tie(a.pass, a.clipped, a.keywords) < std::tie(b.pass, b.clipped, b.keywords);
        }
    };
    std::map<ProgramKey<std::vector<std::string>>, std::unique_ptr<GlProgram>, KeyOrder> m_programs;
};

}  // namespace gamehost
