#include "engine/scene/Methods.h"

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"

namespace gamehost {

Methods::Method Methods::Find(Object& object, std::string_view name) {
    Methods methods;
    methods.m_wanted = name;
    object.ListMethods(methods);
    return std::move(methods.m_found);
}

void Methods::SendMessage(std::string_view objectName, std::string_view method, const OptionalText& text) {
    bool received = false;
    if (const auto object = SceneObject::Find(objectName)) {
        for (const auto& component : object->GetComponents<Component>()) {
            const Method receiver = component ? Find(*component, method) : nullptr;
            if (!receiver) continue;
            received = true;
            Guard([&] { receiver(text ? MethodArgument(*text) : MethodArgument()); });
        }
    }
    if (!received) EngineLog::Warning("The message {0} to {1} has no receiver", method, objectName);
}

}  // namespace gamehost
