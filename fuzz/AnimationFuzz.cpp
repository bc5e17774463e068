#include "Fuzz.h"
#include "base/Json.h"
#include "engine/animation/AnimationClasses.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gamehost::fuzz {

namespace {

/// Fills a fresh asset from a member of the input, as a ".clip" or ".controller" file fills it.
template <class T>
Handle<T> ReadAsset(const DataNode& node) {
    const auto asset = Asset::New<T>();
    Fields::Of(*asset).Load(node);
    asset->OnFieldsChanged();
    return asset;
}

}  // namespace

/// The input is {"Clips": [clip, ...], "Controller": controller}, in which a state's "Clip" "@N" is the N-th clip.
/// The state machine is played on a small tree whose names the tracks may reach, with every parameter set to
/// several values in turn, then each state is entered at several times.
void Feed(ByteView input) {
    [[maybe_unused]] static const bool ready = (RegisterAnimationClasses(), true);
    const auto document = ParseJson(AsText(input), JsonDialect::Authored);
    if (!document || !document->is_object()) return;
    std::vector<Handle<AnimationClip>> clips;
    const DataSource source{.file = "input", .findAsset = [&](std::string_view path, const ObjectClass& wanted) {
                                if (&wanted != &ClassOf<AnimationClip>() || !path.starts_with('@'))
                                    return Handle<Object>();
                                const auto index = ParseNumber<std::size_t>(path.substr(1));
                                return index && *index < clips.size() ? Handle<Object>(clips[*index])
                                                                      : Handle<Object>();
                            }};
    const DataNode root(*document, source);
    Handle<AnimatorController> controller;
    try {
        for (const auto& clip : root["Clips"].Items()) clips.push_back(ReadAsset<AnimationClip>(clip));
        controller = ReadAsset<AnimatorController>(root["Controller"]);
    } catch (const Error&) {
        Object::Collect();
        return;
    }

    const auto top = SceneObject::New("Root");
    SceneObject::New("Icon", top.Get());
    SceneObject::New("Label", SceneObject::New("Panel", top.Get()).Get());
    const auto animator = top->AddComponent<Animator>();
    animator->SetController(controller);
    for (const auto& parameter : controller->parameters) {
        for (const float value : {0.0f, 1.0f, -3.5f}) {
            animator->SetFloat(parameter.name, value);
            animator->SetInteger(parameter.name, static_cast<int>(value));
            animator->SetBool(parameter.name, value != 0);
            animator->SetTrigger(parameter.name);
            animator->Advance(0.02f);
        }
    }
    for (const auto& layer : controller->layers) {
        for (const auto& state : layer.states) {
            for (const float time : {-INFINITY, 0.0f, 0.5f, 7.25f}) {
                animator->Play(state.name, -1, time);
                animator->Advance(0.02f);
                animator->Advance(1.5f);
            }
        }
    }
    top->DestroyNow();
    Object::Collect();
}

}  // namespace gamehost::fuzz
