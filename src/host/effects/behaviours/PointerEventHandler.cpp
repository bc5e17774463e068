#include "host/effects/behaviours/PointerEventHandler.h"

#include "engine/scene/Fields.h"
#include "host/core/LuaManager.h"

namespace gamehost {
namespace {

constexpr std::string_view kFunction = "global_pointer_event";

}  // namespace

void PointerEventHandler::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("id", id);
}

void PointerEventHandler::Tell(std::string_view kind, PointerEventData& pointer) {
    const Handle<LuaManager> scripts = LuaManager::Instance();
    if (!scripts) return;
    // A game without the function wants none of this, so its absence goes unsaid.
    const lua::Function function = scripts->State().FindFunction(kFunction);
    if (function) function.Call(Handle<SceneObject>(Owner()), id, std::string(kind), pointer.Shared());
}

}  // namespace gamehost
