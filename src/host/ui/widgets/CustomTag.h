#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// A few values on a scene object, for scripts to read and write.
class CustomTag final : public Behaviour {
public:
    OptionalText type;
    OptionalText strArg;
    int intArg = 0;
    float floatArg = 0;

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields("type", type);
        fields("strArg", strArg);
        fields("intArg", intArg);
        fields("floatArg", floatArg);
    }
};

}  // namespace gamehost
