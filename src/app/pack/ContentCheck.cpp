/*
 * Finds the faults of a whole content folder in one pass instead of stopping at the first. A
 * Checker compiles the scripts, loads the assets and reads the scenes, and adds one text to
 * `faults` for each thing that fails. Assets and scenes find what they refer to through FindAsset,
 * and shaders are looked up through the global Shader::LoadStep, which CheckContent points at the
 * checker for as long as it runs. The joined faults become the Failure.
 */
#include "app/pack/ContentCheck.h"

#include "base/Json.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "bindings/LuaBinder.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneReader.h"
#include "lua/Reference.h"

namespace gamehost {
namespace {

class Checker {
public:
    explicit Checker(const ContentFolder& content) : m_content(content) {}

    void CheckScripts() {
        const auto state = lua::State::Create({});
        // The saved fields of script components name enumerations as scripts know them.
        LuaBinder::Declare(*state);
        // The error is caught for each script, so one that does not compile does not hide those
        // after it. LoadString only compiles; the chunk is not called.
        for (const std::string& path : m_content.List("Lua/")) {
            try {
                if (path.ends_with(".lua")) state->LoadString(AsText(m_content.Read(path)), path);
            } catch (const ScriptError& error) {
                faults.emplace_back(error.what());
            }
        }
        state->Close();
    }

    void CheckAssets() {
        constexpr int kBatch = 64;
        // Side files count towards the batch too, so memory is freed after every 64 paths and not
        // after 64 assets.
        for (int loaded = 0; const std::string& path : m_content.List("Assets/")) {
            if (path.ends_with(kOptionsEnding)) {
                CheckSideFile(path);
            } else if (const auto asset = m_library.Load(path, ClassOf<Object>()); !asset) {
                faults.push_back(asset.Reason());
            }
            // A whole game need not fit into memory.
            if (++loaded % kBatch == 0) Free();
        }
    }

    void CheckScenes() {
        for (const std::string& path : m_content.List("Scenes/")) {
            const auto document = ParseJson(AsText(m_content.Read(path)), JsonDialect::Authored);
            const auto objects = document ? SceneReader::ReadScene(*document, path, m_findAsset)
                                          : Fail("{0}: {1}", path, document.Reason());
            if (!objects) faults.push_back(objects.Reason());
            // The objects were made only to see whether the scene can be read, so they go before
            // the next scene is read.
            for (SceneObject* object : objects ? *objects : std::vector<SceneObject*>()) object->DestroyNow();
        }
    }

    void Free() {
        m_library.DestroyAll();
        Object::Collect();
    }

    /// As the running game finds it: by its path, or by the name that it declares.
    Handle<Shader> FindShader(const std::string& path) {
        if (m_content.IsAsset(path)) return LoadShader(path);
        const std::string name = Shader::NameForPath(path);
        for (const std::string& other : m_content.List("Assets/")) {
            const auto shader = other.ends_with(".shader") ? LoadShader(other) : nullptr;
            if (shader && shader->Name() == name) return shader;
        }
        return nullptr;
    }

    std::vector<std::string> faults;

private:
    // Cuts the ending off and asks for the asset of that path, so options left behind by a deleted
    // or renamed asset are a fault.
    void CheckSideFile(const std::string& path) {
        if (!m_content.IsAsset(path.substr(0, path.size() - kOptionsEnding.size())))
            faults.push_back(path + ": there is no asset for these options");
    }

    // The reason for a failure is dropped here, as CheckAssets loads each shader of the game by
    // its own path and reports it there.
    Handle<Shader> LoadShader(const std::string& path) {
        const auto shader = m_library.Load(path, ClassOf<Shader>());
        return shader ? shader->As<Shader>() : nullptr;
    }

    Handle<Object> FindAsset(std::string_view name, const ObjectClass& wanted) {
        const std::string path(name);
        return m_content.IsAsset(path) ? *m_library.Load(path, wanted) : BuiltinAssets::Find(path, wanted);
    }

    const ContentFolder& m_content;
    // Must stay above `m_library`, which is initialised from it. It is bound to `this`, so a
    // Checker must not be copied or moved.
    const AssetResolver m_findAsset = std::bind_front(&Checker::FindAsset, this);
    AssetLibrary m_library{std::bind_front(&ContentFolder::ReadAsset, &m_content), m_findAsset};
};

}  // namespace

Status CheckContent(const ContentFolder& content) {
    Checker checker(content);
    const auto findShader = std::exchange(Shader::LoadStep, std::bind_front(&Checker::FindShader, &checker));
    // Declared after the checker and so run before the checker is destroyed: the global hook never
    // points at a dead one, even when a check throws.
    const ScopeExit restore([&] { Shader::LoadStep = findShader; });
    checker.CheckScripts();
    checker.CheckAssets();
    checker.CheckScenes();
    checker.Free();
    return checker.faults.empty() ? Status() : Failure{Join(checker.faults, "\n")};
}

}  // namespace gamehost
