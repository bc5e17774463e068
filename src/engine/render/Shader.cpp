/*
 * Finds shaders by name and compiles their passes when a program is first asked for. A shader
 * enters itself in `loaded` when it is made and leaves in OnDestroy, and Find looks there before
 * it makes or loads one. Program joins the parsed source with the prelude and the keywords, and
 * keeps what came of it, failures included. The numbers of property names are a separate table for
 * the whole process.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <ranges>

#include "engine/core/BuiltinContent.h"
#include "engine/core/EngineLog.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"

namespace gamehost {
namespace {

constexpr std::string_view kGameFolder = "Assets/Shaders/";

/// Not handles, which would keep them alive.
std::vector<Shader*> loaded;

// Only for files that are known to be built in, since the result is used without a check.
std::string_view Builtin(std::string_view file) {
    return *BuiltinContent::Find(Format("Shaders/{0}", file));
}

std::string StageText(std::string_view stage, const std::vector<std::string>& keywords, std::string_view shared,
                      std::string_view body) {
    // GLSL wants the version before all else. The keywords come ahead of the prelude, so that it
    // can test them as well.
    std::string text = Format("#version 300 es\n#define {0}\n", stage);
    // A template's keywords are not checked as they load: one that is no name would change the source.
    for (const std::string& keyword : keywords)
        if (Material::IsKeywordName(keyword)) text += Format("#define {0} 1\n", keyword);
    // The count of lines starts anew after the prelude, so that messages do not include its
    // length.
    return Format("{0}{1}\n#line 1\n{2}{3}", text, Builtin("Prelude.glsl"), shared, body);
}

}  // namespace

Shader::Shader(ShaderSource source) : m_source(std::move(source)) {
    SetName(m_source.name);
    loaded.push_back(this);
}

// Defined here because the header only declares GlProgram, which the pointers in m_programs need
// complete to delete it.
Shader::~Shader() = default;

std::string Shader::NameForPath(std::string_view path) {
    if (path.starts_with(kGameFolder)) path.remove_prefix(kGameFolder.size());
    return std::string(path.substr(0, path.rfind('.')));
}

Handle<Shader> Shader::Find(std::string_view name) {
    for (Shader* shader : std::views::reverse(loaded))
        if (shader->m_source.name == name) return shader;
    const auto text = BuiltinContent::Find(Format("Shaders/{0}.shader", name));
    if (!text) return LoadStep(Format("{0}{1}.shader", kGameFolder, name));

    ShaderSource source = *ShaderSource::Parse(*text);
    // The name asked for replaces what the text declares, so that the next Find meets this shader
    // in `loaded` instead of making another.
    source.name = name;
    return New<Shader>(std::move(source));
}

PropertyBlock& Shader::Globals() {
    static PropertyBlock globals;
    return globals;
}

namespace {

/// In the order in which they were first asked for.
std::vector<std::string>& PropertyNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

int Shader::PropertyToId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    const auto known = ids.find(name);
    if (known != ids.end()) return known->second;
    // The number is the name's place in the list: the first name gets 0, the next 1. Names must
    // therefore never be removed or reordered.
    const int id = static_cast<int>(PropertyNames().size());
    PropertyNames().emplace_back(name);
    ids.emplace(name, id);
    return id;
}

// The reference holds only until PropertyToId adds a name, which may move the strings.
const std::string& Shader::PropertyName(int id) {
    const auto& names = PropertyNames();
    if (id < 0 || id >= static_cast<int>(names.size())) throw Error("no property has the number {0}", id);
    return names[static_cast<std::size_t>(id)];
}

int Shader::FindPass(std::string_view name) const {
    const auto pass = std::ranges::find(m_source.passes, name, &ShaderSource::Pass::name);
    return pass == m_source.passes.end() ? -1 : static_cast<int>(pass - m_source.passes.begin());
}

bool Shader::IsSupported() {
    for (int pass = 0; pass < PassCount(); ++pass)
        if (!Program(pass, {})) return false;
    return true;
}

// The copy takes the source but no programs, so it compiles its own. Being younger, it is what
// Find gives for the name from then on.
Handle<Asset> Shader::Duplicate() {
    return New<Shader>(m_source);
}

const GlProgram* Shader::Program(int pass, const std::vector<std::string>& given, bool clipped) {
    // The keywords are compared in order, so "A", "B" and "B", "A" are two keys with a program
    // each.
    const ProgramKey<const std::vector<std::string>&> wanted{pass, clipped, given};
    if (const auto made = m_programs.find(wanted); made != m_programs.end()) return made->second.get();
    // The entry goes in as null before compiling, so that a pass that fails is logged once for its
    // key and afterwards found as null, not compiled again in each drawing.
    const auto entry =
        m_programs.emplace(ProgramKey<std::vector<std::string>>{pass, clipped, given}, nullptr).first;
    std::vector<std::string> keywords = given;
    if (clipped) keywords.emplace_back("CLIPPED");

    const ShaderSource::Pass& code = m_source.passes.at(pass);
    const std::string_view vertex =
        code.vertex.empty() ? "void main() { StandardVertex(); }" : code.vertex.c_str();
    auto program = GlProgram::Link(StageText("VERTEX", keywords, m_source.shared, vertex),
                                   StageText("FRAGMENT", keywords, m_source.shared, code.fragment));
    if (program) {
        entry->second = std::move(*program);
    } else {
        // Written at once, since the drawing of a screenshot at quit has no frame after it.
        EngineLog::ErrorInDrawing(Format("shader {0}, pass {1}: {2}", m_source.name, pass, program.Reason()));
    }
    return entry->second.get();
}

void Shader::OnDestroy() {
    std::erase(loaded, this);
}

}  // namespace gamehost
