#include "engine/render/ShaderSource.h"

#include <algorithm>

#include "base/Text.h"

namespace gamehost {
namespace {

using Words = std::span<const std::string_view>;
using Setting = ShaderSource::Setting;

// The place of a letter in "ABGR" is its bit, so A is 1, B 2, G 4 and R 8: "RGB" gives 14. "0"
// stands for no channel, and a repeated letter changes nothing.
std::optional<int> ColorMaskOf(std::string_view letters) {
    constexpr std::string_view kChannels = "ABGR";
    int mask = 0;
    for (const char letter : letters == "0" ? "" : letters) {
        const std::size_t bit = kChannels.find(letter);
        if (bit == std::string_view::npos) return std::nullopt;
        mask |= 1 << bit;
    }
    return mask;
}

// Gives each enum the one signature that Read takes for its parser.
template <class E>
std::optional<int> ValueOf(std::string_view name) {
    const auto value = ParseEnum<E>(name);
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

bool Read(Setting& setting, std::string_view word, std::optional<int> (*parse)(std::string_view)) {
    // A word such as "[_Cull]" names a property and leaves the setting's value as it was. A plain
    // value replaces the whole setting, and one that does not parse leaves it alone.
    if (word.size() > 2 && word.starts_with('[') && word.ends_with(']')) {
        setting.property = word.substr(1, word.size() - 2);
        return true;
    }
    const auto value = parse(word);
    if (value) setting = {*value};
    return value.has_value();
}

class Parser {
public:
    /// False for a directive that cannot be understood.
    bool ReadLine(std::string_view line, int number) {
        std::vector<std::string_view> words = Split(Trim(line), ' ');
        std::erase(words, "");
        if (words.size() < 2 || words[0] != "#pragma") {
            m_code->append(line).push_back('\n');
            return true;
        }
        const bool understood = ReadDirective(words[1], Words(words).subspan(2));
        // The compiler's messages then give the file's own line numbers.
        *m_code += Format("#line {0}\n", number + 1);
        return understood;
    }

    Result<ShaderSource> Finish() {
        // The last pass has no directive after it that would end it. The source is moved out
        // below, so the parser is spent afterwards.
        EndPass();
        if (m_source.passes.empty() || std::ranges::count(m_source.passes, "", &ShaderSource::Pass::fragment) > 0)
            return Fail("every pass needs a \"#pragma fragment\"");
        return std::move(m_source);
    }

private:
    // The comma expressions act first and then give the result, so a "vertex" with extra words has
    // moved m_code although it fails. That does no harm, since Parse stops there.
    bool ReadDirective(std::string_view directive, Words values) {
        if (directive == "pass") return BeginPass(values), true;
        if (directive == "vertex") return m_code = &m_pass.vertex, values.empty();
        if (directive == "fragment") return m_code = &m_pass.fragment, values.empty();
        if (values.empty()) return false;

        if (directive == "name") return m_source.name = Join(values, " "), true;
        if (directive == "property") return ReadProperty(values[0], values.subspan(1));
        if (directive == "blend") {
            return values.size() == 2 && Read(m_pass.sourceBlend, values[0], ValueOf<BlendFactor>) &&
                   Read(m_pass.targetBlend, values[1], ValueOf<BlendFactor>);
        }
        if (values.size() != 1) return false;

        if (directive == "cull") return Read(m_pass.cull, values[0], ValueOf<CullMode>);
        if (directive == "depth") return Read(m_pass.depth, values[0], ValueOf<DepthMode>);
        if (directive == "colormask") return Read(m_pass.colorMask, values[0], ColorMaskOf);
        // An unknown directive ends up here too, and fails for want of a number.
        const auto queue = directive == "queue" ? ParseNumber<int>(values[0]) : std::nullopt;
        if (queue) m_source.queue = *queue;
        return queue.has_value();
    }

    bool ReadProperty(std::string_view name, Words values) {
        if (values.size() == 1 && values[0] == "texture")
            return m_source.defaults.Set(name, Handle<Texture>()), true;
        if (values.empty() || values.size() > 4) return false;

        // Components that are not given stay 0: "0.5 1" becomes (0.5, 1, 0, 0).
        Vector4 vector{};
        for (int i = 0; i < std::ssize(values); ++i) {
            const auto number = ParseNumber<float>(values[i]);
            if (!number) return false;
            vector[i] = *number;
        }
        m_source.defaults.SetVector(name, vector);
        return true;
    }

    /// The state that is set before the first pass holds for all.
    void BeginPass(Words name) {
        EndPass();
        if (!m_common) m_common = m_pass;
        m_pass = *m_common;
        m_pass.name = Join(name, " ");
        m_code = &m_source.shared;
    }

    void EndPass() {
        if (m_common || !m_pass.fragment.empty()) m_source.passes.push_back(m_pass);
    }

    ShaderSource m_source;
    ShaderSource::Pass m_pass;
    std::optional<ShaderSource::Pass> m_common;
    std::string* m_code = &m_source.shared;
};

}  // namespace

Result<ShaderSource> ShaderSource::Parse(std::string_view text) {
    Parser parser;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        if (!parser.ReadLine(line, ++number))
            return Fail("line {0}: cannot understand {1}", number, Quoted(Trim(line)));
    }
    return parser.Finish();
}

}  // namespace gamehost
