#pragma once

#include "base/Format.h"
#include "engine/scene/Behaviour.h"

// Components that tell design-time tools where a control takes its data from. At run time they switch themselves
// off.

namespace gamehost {

class EditorBindingBase : public Behaviour {
public:
    struct BindingInfo {
        enum class SrcType { RAW, ENTITY, CUSTOM, NO_BINDING };
        enum class ConvertType { NONE, NAME, EMBED, REDRAW };

        SrcType srcType = SrcType::RAW;
        std::string src;
        std::string query;
        ConvertType convertType = ConvertType::NONE;
        std::string converter;
        std::string redraw;

        void Describe(Fields& fields);
    };

    virtual OptionalText BindingCtrlType() const { return std::nullopt; }

    BindingInfo bindingInfo;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { SetEnabled(false); }
};

class EditorBindingButton : public EditorBindingBase {
public:
    bool noAnim = false;
    bool noInteract = true;

    void Describe(Fields& fields) override;
};

class EditorBindingContainer : public EditorBindingBase {
public:
    OptionalText BindingCtrlType() const override { return "container"; }

    bool useExistChild = false;
    Handle<SceneObject> itemTemplate;

    void Describe(Fields& fields) override;
};

class EditorBindingSceneObject : public EditorBindingBase {
public:
    OptionalText BindingCtrlType() const override { return "game_object"; }
};

class EditorBindingImage : public EditorBindingBase {};
class EditorBindingText : public EditorBindingBase {};

}  // namespace gamehost
