/*
 * Holds, as plain data, a window's name, its list of controls and two flags, and lists them all
 * for the engine's field visitor. An entry of the list pairs an object with the kind of control it
 * stands for and describes itself in the same way.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// Tells design-time tools which controls a script window has.
class LuaWindow : public Behaviour {
public:
    // Auto comes first, so a zero-initialised value means the same as the default in ControlInfo.
    enum class ControlType {
        Auto,
        Button,
        ButtonEx,
        Text,
        RichText,
        Slider,
        DropDown,
        Image,
        SceneObject,
        RawImage,
        Toggle,
        ScrollRect,
        RectTransform,
    };

    struct ControlInfo {
        Handle<SceneObject> controlObject;
        ControlType controlType = ControlType::Auto;

        void Describe(Fields& fields) {
            fields("controlObject", controlObject);
            fields("controlType", controlType);
        }
    };

    std::string windowName;
    std::vector<ControlInfo> allControls;
    bool isControl = false;
    bool genBindingCode = false;

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields("windowName", windowName);
        fields("allControls", allControls);
        fields("isControl", isControl);
        fields("genBindingCode", genBindingCode);
    }
};

}  // namespace gamehost
