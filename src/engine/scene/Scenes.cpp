#include "engine/scene/Scenes.h"

#include <algorithm>
#include <ranges>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneReader.h"

namespace gamehost {
namespace {

Scenes::Source source;
/// Never empty: before the first load, objects live in a scene without a name.
std::vector<Scene> loaded = {{.id = 1}};
int lastSceneId = 1;
/// By instance id. Never freed, since its objects may still be alive at exit.
auto& tops = *new std::map<int, SceneObject*>;

}  // namespace

struct Scenes::PendingLoad {
    PendingLoad(std::string_view name, LoadSceneMode mode) : name(name), mode(mode) {
        const auto listed = std::ranges::find(source.names, name);
        if (listed == source.names.end()) throw Error("there is no scene {0}", Quoted(name));
        buildIndex = static_cast<int>(listed - source.names.begin());
    }

    void Read() {
        const auto text = source.read(name);
        document = text ? ParseJson(*text, JsonDialect::Authored) : Failure{text.Reason()};
    }

    std::string name;
    LoadSceneMode mode;
    int buildIndex;
    Result<json::value> document = Fail("not read");
};

void Scenes::SetSource(Source newSource) {
    source = std::move(newSource);
}

std::shared_ptr<AsyncOperation> Scenes::Load(std::string_view name, LoadSceneMode mode) {
    const auto load = std::make_shared<PendingLoad>(name, mode);
    auto operation = std::make_shared<AsyncOperation>();
    load->Read();
    MainThread::Post([load, operation] { Activate(*load, *operation); });
    return operation;
}

std::shared_ptr<AsyncOperation> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    const auto load = std::make_shared<PendingLoad>(name, mode);
    auto operation = std::make_shared<AsyncOperation>();
    MainThread::RunInBackground([load] { load->Read(); },
                                [load, operation] {
                                    // What is left, building the objects, gets a frame of its own.
                                    operation->SetProgress(0.9f);
                                    MainThread::Post([load, operation] { Activate(*load, *operation); });
                                });
    return operation;
}

std::string Scenes::NameAt(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(source.names))
        throw Error("there is no scene with the build index {0}", buildIndex);
    return source.names[buildIndex];
}

bool Scenes::Has(std::string_view name) {
    return std::ranges::find(source.names, name) != source.names.end();
}

void Scenes::Activate(const PendingLoad& load, AsyncOperation& operation) {
    const std::string file = load.name + ".scene";
    const auto objects = load.document ? SceneReader::ReadScene(*load.document, file, source.findAsset)
                                       : Fail("{0}: {1}", file, load.document.Reason());
    if (!objects) {
        EngineLog::Error("Cannot load the scene {0}", objects.Reason());
        return operation.Finish(objects.Reason());
    }

    const Scene previous = Active();
    const Scene scene{load.name, load.buildIndex, ++lastSceneId};
    if (load.mode == LoadSceneMode::Single) {
        Time::MarkSceneLoaded();
        DestroyTops(false);
        for (const Scene& old : std::exchange(loaded, {scene})) Guard([&] { SceneUnloaded(old); });
    } else {
        loaded.push_back(scene);
    }

    // The scene wakes as a whole: every object can be found by every creation step.
    std::vector<Component*> components;
    for (SceneObject* object : *objects) {
        object->Link(nullptr, scene.id);
        object->SpreadActivity(components);
    }
    SceneObject::RunActivitySteps(components);

    if (load.mode == LoadSceneMode::Single) Guard([&] { ActiveSceneChanged(previous, scene); });
    Guard([&] { SceneLoaded(scene, load.mode); });
    operation.Finish();
}

void Scenes::DestroyAll() {
    DestroyTops(true);
}

void Scenes::DestroyTops(bool keptToo) {
    // A destruction step may make new objects, but is not allowed to keep that up for ever.
    constexpr int kMaxRounds = 8;
    for (int round = 0, destroyed = 1; round < kMaxRounds && std::exchange(destroyed, 0) > 0; ++round) {
        const std::vector<SceneObject*> objects = TopObjects();
        for (SceneObject* object : std::views::reverse(objects)) {
            if (!keptToo && object->Root().m_scene == SceneObject::kKeptScene) continue;
            object->DestroyNow();
            ++destroyed;
        }
    }
}

Scene Scenes::Active() {
    return loaded.front();
}

std::vector<Scene> Scenes::Loaded() {
    return loaded;
}

int Scenes::ActiveId() {
    return loaded.front().id;
}

std::vector<SceneObject*> Scenes::TopObjects() {
    const auto objects = std::views::values(tops);
    return {objects.begin(), objects.end()};
}

std::vector<Handle<Component>> Scenes::FindComponents(const ObjectClass& type) {
    std::vector<Handle<Component>> found;
    for (const SceneObject* top : std::views::values(tops)) {
        if (!top->IsActiveInHierarchy()) continue;
        std::ranges::move(top->GetComponents(type, SceneObject::Search::ActiveChildren),
                          std::back_inserter(found));
    }
    return found;
}

void Scenes::AddTop(SceneObject& object) {
    tops.emplace(object.InstanceId(), &object);
}

void Scenes::RemoveTop(const SceneObject& object) {
    tops.erase(object.InstanceId());
}

}  // namespace gamehost
