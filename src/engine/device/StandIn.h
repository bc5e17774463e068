#pragma once

#include <mutex>

#include "engine/device/Java.h"

namespace gamehost {

/// A Java object, or the static side of a class, on the simulated phone. Any thread.
class StandIn {
public:
    static std::shared_ptr<StandIn> New(std::string className) {
        return std::make_shared<StandIn>(std::move(className));
    }
    explicit StandIn(std::string className) : m_className(std::move(className)) {}

    const std::string& ClassName() const { return m_className; }

    /// A constructor is the method "<init>" of the class.
    StandIn& Method(std::string_view name, JavaMethod method);
    /// A method without a result.
    StandIn& Procedure(std::string_view name, JavaProcedure body);
    /// Methods that do nothing but get their calls noted.
    StandIn& Accept(std::initializer_list<std::string_view> names);
    /// A method that always gives the same answer.
    StandIn& Answer(std::string_view name, JavaValue answer = {});
    StandIn& Field(std::string_view name, JavaValue value);

    /// Keeps its calls off the phone's list: for the host's own proxies, and for objects that only carry data.
    StandIn& Unnoted() { return m_noted = false, *this; }

    /// Notes the call with the phone, then runs it.
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    JavaValue Read(std::string_view field) const;

private:
    const std::string m_className;
    bool m_noted = true;
    mutable std::mutex m_mutex;
    std::map<std::string, JavaMethod, std::less<>> m_methods;
    std::map<std::string, JavaValue, std::less<>> m_fields;
};

}  // namespace gamehost
