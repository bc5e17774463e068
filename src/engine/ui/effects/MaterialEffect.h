#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Material.h"
#include "engine/ui/GraphicModifier.h"

namespace gamehost {

/// Names one effect material: 128 bits, all zero for none.
struct MaterialHash {
    std::array<std::uint32_t, 4> words{};

    bool IsValid() const { return *this != MaterialHash{}; }
    /// 32 hexadecimal digits, the first word first.
    std::string ToString() const;
    auto operator<=>(const MaterialHash&) const = default;
};

/// The base of the effects that draw their graphic with a material of their own. That material is a copy of the
/// material the graphic would draw with, made once for each hash and set up by `ModifyMaterial`; effects whose
/// hashes are equal share it, and it is destroyed once the last of them has let it go, when its hash changes or
/// it is disabled. While it is not running, or its hash is invalid, the graphic keeps its material.
class MaterialEffect : public GraphicModifier {
public:
    /// Of the given material, its own identity and `Variant`; invalid while it is not running.
    virtual MaterialHash GetMaterialHash(const Material& material) const;
    /// Sets up a new effect material, a copy of the one the graphic gives: by default it calls `WriteValues`.
    virtual void ModifyMaterial(Material& newMaterial, Graphic& graphic);
    /// The effect material for that one, or that one itself. Also called by the effect outside a rebuild.
    Handle<Material> ModifyMaterial(const Handle<Material>& material) override;

    /// None while the graphic draws without it.
    const Handle<Material>& EffectMaterial() const { return m_material; }
    /// How many effects hold the material of that hash.
    static int HoldersOf(const MaterialHash& hash);

protected:
    MaterialEffect() = default;

    /// The part of the settings that needs a material of its own, such as a choice of keywords.
    virtual std::uint32_t Variant() const { return 0; }
    /// Writes the values that change without a new material. Called for every new material and rebuild.
    virtual void WriteValues(Material&) const {}
    /// For a setter of such a value: the material gets it at once. A setter of a part of `Variant` has the
    /// graphic make its material again, through `SetField`.
    void RefreshValues() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Lets go of the material.
    void Release();

    MaterialHash m_hash;
    Handle<Material> m_material;
};

}  // namespace gamehost
