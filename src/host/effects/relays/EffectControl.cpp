/*
 * Switches the objects of three lists on or off by a level read from the configuration.
 * ComputeEffectLevel reads the level, GetSceneObjects turns it into the objects to show, and
 * RefreshEffect activates those and deactivates the rest. Init always refreshes, while OnEnable
 * does so only when the level has changed. The methods that fill or empty the lists leave the
 * active states alone until the next refresh.
 */
#include "host/effects/relays/EffectControl.h"

#include <algorithm>

#include "base/Error.h"
#include "engine/scene/Fields.h"
#include "host/core/Game.h"

namespace gamehost {
namespace {

constexpr std::string_view kLevelKey = "effect_level";
constexpr std::string_view kControlKey = "enable_effect_control";

void Join(std::vector<Handle<SceneObject>>& to, const std::vector<Handle<SceneObject>>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

bool Contains(const std::vector<Handle<SceneObject>>& list, const SceneObject* object) {
    return std::ranges::any_of(list, [&](const Handle<SceneObject>& entry) { return entry.Get() == object; });
}

}  // namespace

void EffectControl::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("effectDisplayLevel", effectDisplayLevel);
    fields("highObjs", highObjs);
    fields("midObjs", midObjs);
    fields("lowObjs", lowObjs);
}

void EffectControl::OnCreate() {
    Init();
}

void EffectControl::OnEnable() {
    const EffectLevel level = ComputeEffectLevel();
    // An unchanged level leaves the objects as they are, even if other code has switched some of
    // them since.
    if (level == effectDisplayLevel) return;
    effectDisplayLevel = level;
    RefreshEffect();
}

void EffectControl::Init() {
    effectDisplayLevel = ComputeEffectLevel();
    RefreshEffect();
}

EffectControl::EffectLevel EffectControl::ComputeEffectLevel() const {
    if (isEditMode) return effectDisplayLevel;
    const OptionalText text = Game::GetConfig(std::string(kLevelKey));
    // "0" gives `LOW`, "7" stays 7, and "abc" falls back to `MID`.
    const auto level = text ? ParseNumber<std::int32_t>(*text) : std::nullopt;
    // Any number is kept as it is: those beyond the three show everything.
    return static_cast<EffectLevel>(level.value_or(static_cast<int>(EffectLevel::MID)));
}

bool EffectControl::IsEnableEffectControl() {
    // The match is exact: "True", "1" or an absent value leaves the control off.
    return Game::GetConfig(std::string(kControlKey)) == "true";
}

std::vector<Handle<SceneObject>> EffectControl::GetSceneObjects(EffectLevel level) const {
    if (level == EffectLevel::LOW) return lowObjs;
    std::vector<Handle<SceneObject>> shown = lowObjs;
    Join(shown, midObjs);
    // Tests against `MID` and not for `HIGH`, so that numbers such as 3 or -1 also get all three
    // lists.
    if (level != EffectLevel::MID) Join(shown, highObjs);
    return shown;
}

void EffectControl::RefreshEffect() {
    // With the control off the objects keep their state, though the callers have already stored
    // the new level.
    if (!IsEnableEffectControl()) return;
    // Both lists are local copies, so a change to the member lists during activation cannot upset
    // the loops below.
    const std::vector<Handle<SceneObject>> shown = GetSceneObjects(effectDisplayLevel);
    std::vector<Handle<SceneObject>> hidden;
    for (const auto* list : {&lowObjs, &midObjs, &highObjs}) {
        // An object in a shown list is not hidden through another one: at `LOW`, one that is in
        // both `lowObjs` and `highObjs` stays active.
        for (const Handle<SceneObject>& object : *list)
            if (!Contains(shown, object.Get())) hidden.push_back(object);
    }
    // Activating one may destroy another, so each is looked at when its turn comes.
    for (const Handle<SceneObject>& object : shown)
        if (object) object->SetActive(true);
    for (const Handle<SceneObject>& object : hidden)
        if (object) object->SetActive(false);
}

void EffectControl::AddEffectObject(const Handle<SceneObject>& object, EffectLevel level) {
    std::vector<Handle<SceneObject>>* list = nullptr;
    switch (level) {
        case EffectLevel::LOW: list = &lowObjs; break;
        case EffectLevel::MID: list = &midObjs; break;
        case EffectLevel::HIGH: list = &highObjs; break;
    }
    if (!list) throw Error("{0}: no effect level {1}", *this, static_cast<int>(level));
    // Only the chosen list is searched, so an object added at two levels stands in both lists.
    if (!Contains(*list, object.Get())) list->push_back(object);
}

void EffectControl::ClearAllObjects() {
    lowObjs.clear();
    midObjs.clear();
    highObjs.clear();
}

void EffectControl::AutoAddEffectObjects() {
    // Depth 0 is the owner, whose children are only passed through; their children are the ones
    // added.
    AddEffectObjectsRec(Owner(), 0);
}

void EffectControl::AddEffectObjectsRec(const SceneObject& object, int depth) {
    const std::vector<SceneObject*> children(object.Children().begin(), object.Children().end());
    for (SceneObject* child : children) {
        if (depth == 0) {
            AddEffectObjectsRec(*child, 1);
            continue;
        }
        std::string name = child->Name();
        // The parameter is unsigned because std::toupper is undefined for negative values, which a
        // plain char outside ASCII can have.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
        // Only the end of the name counts: "fx_mid" goes to `MID`, "Highlight" to `LOW`.
        const EffectLevel level = name.ends_with("HIGH")  ? EffectLevel::HIGH
                                  : name.ends_with("MID") ? EffectLevel::MID
                                                          : EffectLevel::LOW;
        // The lists are not emptied first, so a second run adds no duplicates, but a renamed
        // object also keeps its old place.
        AddEffectObject(child, level);
    }
}

}  // namespace gamehost
