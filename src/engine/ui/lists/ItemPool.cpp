/*
 * Hands out parked copies of the template before making new ones. Get takes the one returned last
 * and skips those destroyed while parked. Items handed out are not tracked, so Clear destroys only
 * what is parked at that moment.
 */
#include "engine/ui/lists/ItemPool.h"

namespace gamehost {

Handle<SceneObject> ItemPool::Get(bool make) {
    while (!m_parked.empty()) {
        const Handle<SceneObject> item = m_parked.back();
        m_parked.pop_back();
        if (!item || item->IsDying()) continue;
        item->SetActive(true);
        return item;
    }
    if (!make || !m_template || !m_parent) return {};
    Handle<SceneObject> item = m_template->Instantiate(m_parent.Get());
    if (!item) return {};
    // Reuse leaves this count alone, so comparing it before and after Get tells a new copy from a
    // parked one.
    ++m_created;
    item->SetActive(true);
    return item;
}

void ItemPool::Return(const Handle<SceneObject>& item) {
    if (!item || item->IsDying()) return;
    item->SetActive(false);
    m_parked.push_back(item);
}

void ItemPool::Clear() {
    for (const Handle<SceneObject>& item : m_parked)
        if (item) item->Destroy();
    m_parked.clear();
}

int ItemPool::Parked() {
    std::erase_if(m_parked, [](const Handle<SceneObject>& item) { return !item || item->IsDying(); });
    return static_cast<int>(m_parked.size());
}

}  // namespace gamehost
