#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/ValueBox.h"

namespace gamehost {

/// The widget that edits a field. The names are those that the tools' data files carry.
// NOLINTBEGIN(bugprone-reserved-identifier)
enum class UIType {
    _Unknown,
    _Bool,
    _Int,
    _IntSlider,
    _Float,
    _FloatSlider,
    _Enum,
    _String,
    _TemplatePath,
    _Asset,
    _Vector2,
    _Vector3,
    _Vector4,
    _Vector2Int,
    _Vector3Int,
    _Vector2Slider,
    _Vector3Slider,
    _Vector4Slider,
    _Vector2IntSlider,
    _Vector3IntSlider,
    _Color,
    _Curve,
    _Class,
    _ReferenceAnimator,
    _ReferenceAnimation,
    _ReferenceAnimatorParameter,
    _ReferenceTransform,
    _ReferenceListElement,
};
// NOLINTEND(bugprone-reserved-identifier)

/// The name under which the editing tools show a class.
struct TypeNameAttribute {
    std::string Name;
};

/// How the editing tools show a field of the data they edit: its widget, the ranges of its components, extra
/// texts, a colour of its own, and the method to call after a change.
class ElementAttribute {
public:
    virtual ~ElementAttribute() = default;

    std::string Name;
    UIType uiType = UIType::_Unknown;
    /// The class that a field of objects offers, when it is narrower than the field's own; null for that.
    const ObjectClass* subType = nullptr;
    std::vector<float> fMin;
    std::vector<float> fMax;
    std::vector<int> nMin;
    std::vector<int> nMax;
    std::vector<std::string> AddStringData;
    bool isCustomColor = false;
    std::vector<float> CustomColorData;
    bool isObjectValueChangeFunction = false;
    std::string OnValueChangeFunctionName;

    /// Between the tool's own form of an asset path and the engine's, as the host tool sets them.
    static inline std::function<std::string(const std::string&)> CustomAssetPathToEngineAssetPathFunc;
    static inline std::function<std::string(const std::string&)> EngineAssetPathToCustomAssetPathFunc;

    /// Red, green, blue and alpha from `CustomColorData`, 0 where it is short.
    Color CustomColor() const;

    /// Calls the method named `OnValueChangeFunctionName`, if the target has one that can be called by name: the
    /// target is `object`, or the object of the first parameter when there is no object or
    /// `isObjectValueChangeFunction` says so. The parameters are the edited object, the value and any more; since
    /// a method called by name takes one argument at most, it gets the value when that is a boolean, number, text
    /// or object. An argument that fits no form of the method is an error.
    void InvokeValueChange(const Handle<Object>& object, const std::vector<BoxedValue>& parameters) const;
};

}  // namespace gamehost
