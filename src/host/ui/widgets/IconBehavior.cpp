#include "host/ui/widgets/IconBehavior.h"

#include "base/Json.h"
#include "base/ScopeExit.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "host/core/EventManager.h"
#include "host/core/Game.h"

namespace gamehost {

void IconBehavior::OnStart() {
    const auto trigger = Owner().GetOrAddComponent<EventTrigger>();
    const auto listen = [&](EventType type, void (IconBehavior::*handler)(PointerEventData&)) {
        trigger->On(type).AddListener([self = Handle<IconBehavior>(this), handler](const auto& data) {
            auto* pointer = dynamic_cast<PointerEventData*>(data.get());
            if (self && pointer) (self.Get()->*handler)(*pointer);
        });
    };
    listen(EventType::Drag, &IconBehavior::OnDrag);
    listen(EventType::PointerUp, &IconBehavior::OnPointerUp);
    listen(EventType::PointerClick, &IconBehavior::OnPointerClick);
}

void IconBehavior::OnDrag(PointerEventData& data) {
    if (!m_iconDrag) m_iconDrag = m_icon->Instantiate(&Game::MainCanvas(), true);
    if (m_iconDrag) m_iconDrag->GetTransform().SetPosition({data.Position, 0});
}

void IconBehavior::OnPointerUp(PointerEventData& data) {
    const ScopeExit drop([this] { DropCopy(); });
    std::vector<std::string> members;
    if (const auto raycaster = Owner().GetComponent<GraphicRaycaster>(SceneObject::Search::Parents)) {
        for (const RaycastResult& hit : raycaster->Raycast(data.Position))
            members.push_back(ToJson(json::string(hit.Target->Name())) + ":\"1\"");
    }
    EventManager::FireScriptEvent("EVT_DRAG_ICON_END", Name(), "{" + Join(members, ",") + "}");
}

void IconBehavior::OnPointerClick(PointerEventData&) {
    EventManager::FireScriptEvent("EVT_POINTER_CLICK", Name());
}

void IconBehavior::DropCopy() {
    if (m_iconDrag) std::exchange(m_iconDrag, {})->Destroy();
}

}  // namespace gamehost
