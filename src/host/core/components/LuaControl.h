#pragma once

#include "base/Format.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Tells design-time tools which script belongs to a control, and which objects that script is given.
class LuaControl : public Behaviour {
public:
    enum class UPropertyTypeName {
        Auto,
        SceneObject,
        Transform,
        Button,
        Image,
        Text,
        Slider,
        Animator,
        ButtonEx,
        RichText,
        DropDown,
        PageScrollControl,
    };

    struct UPropertyInjection {
        std::string name;
        Handle<SceneObject> injectedOb;
        UPropertyTypeName typeName = UPropertyTypeName::Auto;

        void Describe(Fields& fields);
    };

    /// "bag_item_ctl.lua" gives "BagItemCtl". Throws for a name that does not end in "ctl".
    static std::string GetLuaControlNameByLuaFileName(std::string_view fileName);
    std::string LuaControlName() const { return GetLuaControlNameByLuaFileName(BindingLuaFileName); }

    std::string BindingLuaFileName;
    std::vector<UPropertyInjection> AllUPropertyInjections;

    void Describe(Fields& fields) override;
};

}  // namespace gamehost
