/*
 * Keeps a list of holders, a set of their identities and a count in step: a holder is in both
 * containers and accounts for one reference, while plain `Retain` and `Release` move the count
 * alone.
 */
#include "host/resources/requests/Reference.h"

#include <algorithm>

#include "base/Format.h"

namespace gamehost {

void Reference::Require(const Handle<Object>& obj) {
    if (!obj || !m_identities.insert(obj.Identity()).second) return;
    m_requires.push_back(obj);
    Retain();
}

void Reference::Dequire(const Handle<Object>& obj) {
    if (!obj || m_identities.erase(obj.Identity()) == 0) return;
    std::erase(m_requires, obj);
    Release();
}

bool Reference::IsHeldByAny(std::span<const Object* const> objects) const {
    return std::ranges::any_of(m_requires, [objects](const Handle<Object>& holder) {
        return holder && std::ranges::binary_search(objects, holder.Get());
    });
}

void Reference::DropDestroyedHolders() {
    // A destroyed holder tests false, but its identity can still be erased. With one holder and a
    // count of 1, its destruction leads to 0 here, and `IsUnused` then says true.
    std::erase_if(m_requires, [this](const Handle<Object>& holder) {
        if (holder) return false;
        m_identities.erase(holder.Identity());
        Release();
        return true;
    });
}

bool Reference::IsUnused() {
    DropDestroyedHolders();
    return m_refCount <= 0;
}

std::string Reference::Dump() const {
    std::string text = Format("{0},", m_refCount);
    for (const auto& holder : m_requires)
        if (holder) text += holder->ToString() + "|";
    return text;
}

}  // namespace gamehost
