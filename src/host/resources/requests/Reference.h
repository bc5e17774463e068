#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "engine/scene/Object.h"

namespace gamehost {

/// A count of references, which may go below 0, and the engine objects that each own one until they are destroyed.
class Reference {
public:
    virtual ~Reference() = default;

    virtual void Retain() { ++m_refCount; }
    virtual void Release() { --m_refCount; }
    int RefCount() const { return m_refCount; }

    /// Makes the object a holder, unless it is one already.
    void Require(const Handle<Object>& obj);
    void Dequire(const Handle<Object>& obj);
    bool checkRequires() const { return !m_requires.empty(); }
    /// Whether a living holder is among the objects, which are in the order of their addresses.
    bool IsHeldByAny(std::span<const Object* const> objects) const;

    /// First takes back the references of destroyed holders.
    bool IsUnused();
    /// "count,holder|holder|".
    std::string Dump() const;

protected:
    void DropDestroyedHolders();

private:
    int m_refCount = 0;
    std::vector<Handle<Object>> m_requires;
    /// Of the holders, so that adding the ten-thousandth costs no more than the first.
    std::unordered_set<const void*> m_identities;
};

}  // namespace gamehost
