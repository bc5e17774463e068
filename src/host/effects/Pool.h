#pragma once

#include <bit>
#include <deque>
#include <map>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace gamehost {

/// An instance of a pool.
struct ObjectInfo {
    int uniqueID = 0;
    Handle<SceneObject> value;
    /// The game time at which it was made.
    float lastUsedTime = 0;
    /// Where it waits while it is idle.
    Handle<Transform> m_parent;

    void Active() const { value->SetActive(true); }
    /// A destroyed instance is left be: the pool that hands it out forgets it.
    void UnActive() const {
        if (!value) return;
        value->SetParent(m_parent ? &m_parent->Owner() : nullptr);
        value->SetActive(false);
    }
};

/// Instances of one object template, handed out by number. It never destroys one, and forgets those that others
/// destroy.
template <std::derived_from<ObjectInfo> T>
class Pool {
public:
    Pool(Handle<SceneObject> objectTemplate, Handle<Transform> holder)
        : m_template(std::move(objectTemplate)), m_parent(std::move(holder)) {}

    /// The record that has been idle longest, or a new one.
    std::shared_ptr<T> Request() {
        std::shared_ptr<T> record;
        for (; !m_poolFree.empty() && !record; m_poolFree.pop_front())
            if (m_poolFree.front()->value) record = m_poolFree.front();
        if (!record) record = Make();
        m_pool[record->uniqueID] = record;
        record->Active();
        return record;
    }

    /// A number that is not handed out is ignored.
    void Recycle(int number) {
        const auto handedOut = m_pool.extract(number);
        if (!handedOut || !handedOut.mapped()->value) return;
        handedOut.mapped()->UnActive();
        m_poolFree.push_back(handedOut.mapped());
    }

    void RecycleAll() {
        for (const auto handedOut = m_pool; const auto& [number, record] : handedOut) Recycle(number);
    }

private:
    std::shared_ptr<T> Make() {
        // The pool grows only here, so this is the time to look for records that can never come back.
        if (std::has_single_bit(m_pool.size()))
            std::erase_if(m_pool, [](const auto& entry) { return !entry.second->value; });

        auto record = std::make_shared<T>();
        record->uniqueID = m_uniqueID++;
        record->value = m_template->Instantiate(&m_parent->Owner());
        record->lastUsedTime = static_cast<float>(Time::Now());
        record->m_parent = m_parent;
        return record;
    }

    Handle<SceneObject> m_template;
    Handle<Transform> m_parent;
    int m_uniqueID = 0;
    std::map<int, std::shared_ptr<T>> m_pool;
    std::deque<std::shared_ptr<T>> m_poolFree;
};

}  // namespace gamehost
