/*
 * Calls methods of objects by name. Find lets the object list its methods into a collector that
 * keeps just the forms of the wanted name, and makes one callable of them; SendMessage does so for
 * each component of a named scene object.
 */
#include "engine/scene/Methods.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"

namespace gamehost {

Methods::Method Methods::Find(Object& object, std::string_view name) {
    Methods methods;
    methods.m_wanted = name;
    object.ListMethods(methods);
    if (methods.m_forms.empty()) return nullptr;
    if (methods.m_forms.size() == 1) return std::move(methods.m_forms.front().call);
    // The form is chosen at each call: given forms for a number and a text, in that order, a text
    // takes the second. If none fits, the first is called and throws.
    return [forms = std::move(methods.m_forms)](const MethodArgument& argument) {
        const auto form = std::ranges::find_if(forms, [&](const Form& each) { return each.fits(argument); });
        (form != forms.end() ? *form : forms.front()).call(argument);
    };
}

void Methods::SendMessage(std::string_view objectName, std::string_view method, const OptionalText& text) {
    bool received = false;
    if (const auto object = SceneObject::Find(objectName)) {
        for (const auto& component : object->GetComponents<Component>()) {
            const Method receiver = component ? Find(*component, method) : nullptr;
            if (!receiver) continue;
            // Set before the call, so that a receiver that fails still counts as one.
            received = true;
            Guard([&] { receiver(text ? MethodArgument(*text) : MethodArgument()); });
        }
    }
    if (!received) EngineLog::Warning("The message {0} to {1} has no receiver", method, objectName);
}

}  // namespace gamehost
