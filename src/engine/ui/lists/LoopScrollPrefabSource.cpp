/*
 * Supplies a looped list with items and takes them back. The item parked last is reused first,
 * moved from the holder to the parent that asks, and the template is copied when none waits.
 * Destroyed items are dropped before the parked list is used or counted.
 */
#include "engine/ui/lists/LoopScrollPrefabSource.h"

#include "engine/scene/Transform.h"

namespace gamehost {

Handle<SceneObject> LoopScrollPrefabSource::GetObject(SceneObject& parent) {
    DropDestroyed();
    if (!m_parked.empty()) {
        const Handle<SceneObject> item = m_parked.back();
        m_parked.pop_back();
        item->SetParent(&parent, false);
        item->SetActive(true);
        return item;
    }
    if (!itemTemplate) return {};
    const Handle<SceneObject> item = itemTemplate->Instantiate(&parent);
    if (item) item->SetActive(true);
    return item;
}

void LoopScrollPrefabSource::ReturnObject(const Handle<SceneObject>& item, SceneObject& owner) {
    if (!item) return;
    // Destroyed items would otherwise take up room and have a usable item destroyed in the size
    // check below.
    DropDestroyed();
    item->SetActive(false);
    if (std::ssize(m_parked) >= poolSize) return item->Destroy();
    if (!m_holder) {
        // The holder is made late, so it takes the position that SetPoolPos stored earlier.
        m_holder = SceneObject::New("Pool", &owner);
        m_holder->GetTransform().SetLocalPosition(m_holderPosition);
    }
    item->SetParent(m_holder.Get(), false);
    m_parked.push_back(item);
}

void LoopScrollPrefabSource::ClearPool() {
    for (const Handle<SceneObject>& item : m_parked)
        if (item) item->Destroy();
    m_parked.clear();
}

void LoopScrollPrefabSource::SetPoolPos(Vector3 position) {
    // Kept even when a holder exists, so that one made later stands in the same place.
    m_holderPosition = position;
    if (m_holder) m_holder->GetTransform().SetLocalPosition(position);
}

int LoopScrollPrefabSource::Parked() {
    DropDestroyed();
    return static_cast<int>(m_parked.size());
}

void LoopScrollPrefabSource::DropDestroyed() {
    std::erase_if(m_parked, [](const Handle<SceneObject>& item) { return !item || item->IsDying(); });
}

}  // namespace gamehost
