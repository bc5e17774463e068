#include "engine/device/Java.h"

#include "base/Text.h"
#include "engine/device/Phone.h"

namespace gamehost {

JavaObject JavaObject::Proxy(std::string interfaceName, const std::map<std::string, JavaProcedure>& methods) {
    const auto proxy = StandIn::New(std::move(interfaceName));
    proxy->Unnoted();
    for (const auto& [name, method] : methods) proxy->Procedure(name, method);
    return JavaObject(proxy);
}

JavaObject JavaObject::Activity() {
    return JavaObject(Phone::Activity());
}

void JavaObject::RunOnUiThread(std::function<void()> step) {
    const JavaProcedure run = [step = std::move(step)](const JavaArguments&) { step(); };
    Activity().Call("runOnUiThread", Proxy("java.lang.Runnable", {{"run", run}}));
}

const std::string& JavaObject::ClassName() const {
    return Peer().ClassName();
}

void JavaObject::Set(std::string_view field, JavaValue value) const {
    Peer().Field(field, std::move(value));
}

StandIn& JavaObject::Peer() const {
    if (!m_peer) throw JavaError("java.lang.NullPointerException");
    return *m_peer;
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
    return Peer().Invoke(method, arguments);
}

JavaValue JavaObject::Field(std::string_view field) const {
    return Peer().Read(field);
}

JavaClass::JavaClass(std::string_view name) : JavaObject(Phone::FindClass(name)) {
    if (!*this) throw JavaError("java.lang.ClassNotFoundException: {0}", name);
}

std::string JavaValue::ToString() const {
    return std::visit(
        []<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                return "null";
            } else if constexpr (std::same_as<T, JavaObject>) {
                return value.ClassName();
            } else if constexpr (std::same_as<T, std::vector<JavaValue>>) {
                return Format("[{0}]", Join(value, ", "));
            } else {
                return ToText(value);
            }
        },
        m_value);
}

}  // namespace gamehost
