#include "engine/scene/Object.h"

#include <memory>
#include <vector>

#include <boost/core/demangle.hpp>

#include "base/Error.h"
#include "engine/core/Time.h"

namespace gamehost {
namespace {

struct Doomed {
    Handle<Object> object;
    double due;
};

// Never freed, so that whatever is still alive at exit needs no order of destruction.
auto& doomed = *new std::vector<Doomed>;
auto& retired = *new std::vector<std::unique_ptr<Object>>;
auto& counted = *new std::vector<Object*>;

int lastInstanceId = 0;
/// Spares the frame a walk over all counted objects unless one of them may have lost its last handle.
std::atomic<bool> countedDropped;

}  // namespace

std::string detail::PlainClassName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind(':') + 1);
}

void HandleBase::ThrowEmpty() {
    throw Error("the object is missing or has been destroyed");
}

void HandleBase::Release() {
    const bool isCounted = m_anchor->counted.load(std::memory_order_relaxed);
    const int left = m_anchor->holds.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete m_anchor;
    // The one that is left is the object's own.
    if (left == 1 && isCounted) countedDropped = true;
}

Object::Object() : m_instanceId(++lastInstanceId) {
    m_self.m_anchor = new HandleBase::Anchor{this};
}

std::string Object::ToString() const {
    return Format("{0} ({1})", Name(), Class().name);
}

void Object::Destroy(float delay) {
    CheckDestroyable();
    if (!m_dying) doomed.push_back({this, Time::Now() + (delay > 0 ? delay : 0)});
}

void Object::DestroyNow() {
    CheckDestroyable();
    if (!std::exchange(m_dying, true)) TearDown();
}

void Object::MakeCounted() {
    m_self.m_anchor->counted = true;
    counted.push_back(this);
    countedDropped = true;
}

void Object::Retire() {
    if (!IsAlive()) return;
    if (m_self.m_anchor->counted) countedDropped = true;
    m_self.m_anchor->object = nullptr;
    m_self = {};
    retired.emplace_back(this);
}

void Object::DestroyDue() {
    // By index: a destruction step may doom further objects.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (Object* object = doomed[i].object.Get(); object && doomed[i].due <= Time::Now()) object->DestroyNow();
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Object::Collect() {
    // Freeing an object drops its handles, which may leave further assets unheld.
    while (countedDropped || !retired.empty()) {
        if (countedDropped.exchange(false)) {
            for (std::size_t i = 0; i < counted.size(); ++i) {
                if (counted[i]->IsAlive() && counted[i]->m_self.m_anchor->holds == 1) counted[i]->DestroyNow();
            }
            std::erase_if(counted, [](const Object* object) { return !object->IsAlive(); });
        }
        std::exchange(retired, {}).clear();
    }
}

void Object::DestroyAllCounted() {
    for (std::size_t i = counted.size(); i-- > 0;) counted[i]->DestroyNow();
}

}  // namespace gamehost
