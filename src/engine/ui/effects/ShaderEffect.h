#pragma once

#include <span>
#include <string_view>

#include "engine/ui/effects/MaterialEffect.h"

namespace gamehost {

/// The base of the built-in material effects. They draw with "UI/Effects", which keeps the keywords of the
/// effects before them, and turn on the keyword of their group that `Variant` chooses.
class ShaderEffect : public MaterialEffect {
public:
    using MaterialEffect::ModifyMaterial;
    void ModifyMaterial(Material& newMaterial, Graphic& graphic) final;

protected:
    ShaderEffect() = default;

    virtual std::span<const std::string_view> Keywords() const = 0;

    /// For a setter of a value that `WriteValues` writes.
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        RefreshValues();
    }
};

}  // namespace gamehost
