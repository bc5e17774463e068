#pragma once

#include "engine/device/Java.h"

namespace gamehost {

/// The typed values of a synchronous request, kept until the cloud client asks for them.
class CustomizeRequestArguements {
public:
    struct Arguement {
        /// "Int32", "String" and the like.
        std::string Type;
        std::string Key;
        JavaValue Value;
    };

    void PutMixedArguement(std::string type, std::string key, JavaValue value);
    /// Puts them into the Java request, in order. One of an unknown type is logged and left out. Any thread.
    void Build(const JavaObject& request) const;

private:
    std::vector<Arguement> m_arguements;
};

}  // namespace gamehost
