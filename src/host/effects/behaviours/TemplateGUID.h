#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// Names the object template that its object came from; set at design time, and only scripts read it.
class TemplateGUID final : public Behaviour {
public:
    std::string guid;

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields("guid", guid);
    }
};

}  // namespace gamehost
