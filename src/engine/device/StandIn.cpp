#include "engine/device/StandIn.h"

#include "base/Text.h"
#include "engine/device/Phone.h"

namespace gamehost {

StandIn& StandIn::Method(std::string_view name, JavaMethod method) {
    const std::scoped_lock lock(m_mutex);
    m_methods[std::string(name)] = std::move(method);
    return *this;
}

StandIn& StandIn::Procedure(std::string_view name, JavaProcedure body) {
    return Method(
        name, [body = std::move(body)](const JavaArguments& arguments) { return body(arguments), JavaValue(); });
}

StandIn& StandIn::Accept(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) Answer(name);
    return *this;
}

StandIn& StandIn::Answer(std::string_view name, JavaValue answer) {
    return Method(name, [answer = std::move(answer)](const JavaArguments&) { return answer; });
}

StandIn& StandIn::Field(std::string_view name, JavaValue value) {
    const std::scoped_lock lock(m_mutex);
    m_fields[std::string(name)] = std::move(value);
    return *this;
}

JavaValue StandIn::Invoke(std::string_view method, const JavaArguments& arguments) const {
    std::unique_lock lock(m_mutex);
    const auto entry = m_methods.find(method);
    if (entry == m_methods.end()) throw JavaError("java.lang.NoSuchMethodError: {0}.{1}", m_className, method);
    const JavaMethod body = entry->second;
    lock.unlock();

    if (m_noted) Phone::NoteCall(Format("{0}.{1}({2})", m_className, method, Join(arguments, ", ")));
    return body(arguments);
}

JavaValue StandIn::Read(std::string_view field) const {
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_fields.find(field);
    if (entry == m_fields.end()) throw JavaError("java.lang.NoSuchFieldError: {0}.{1}", m_className, field);
    return entry->second;
}

}  // namespace gamehost
