/*
 * Gives effects their materials from one cache, keyed by hash, that counts the holders of each
 * entry. `ModifyMaterial` looks up the hash, copies the source material on a miss, and moves the
 * effect's hold from the old entry to the new; `Release` gives up a hold and destroys the material
 * with the last one. Holders of one hash write into the same material, so the last values written
 * show in all of them.
 */
#include "engine/ui/effects/MaterialEffect.h"

#include <map>

#include <fmt/core.h>

namespace gamehost {
namespace {

struct Shared {
    Handle<Material> material;
    int holders = 0;
};

std::map<MaterialHash, Shared>& Cache() {
    static std::map<MaterialHash, Shared> cache;
    return cache;
}

}  // namespace

std::string MaterialHash::ToString() const {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

MaterialHash MaterialEffect::GetMaterialHash(const Material& material) const {
    if (!IsActiveAndEnabled() || !material.GetShader()) return {};
    // The effect's own id keeps two effects apart even on the same source and variant; to share,
    // an override must leave it out.
    return {{static_cast<std::uint32_t>(material.InstanceId()), static_cast<std::uint32_t>(InstanceId()),
             Variant(), 0}};
}

void MaterialEffect::ModifyMaterial(Material& newMaterial, Graphic&) {
    WriteValues(newMaterial);
}

Handle<Material> MaterialEffect::ModifyMaterial(const Handle<Material>& material) {
    const auto graphic = GetGraphic();
    const MaterialHash hash = graphic && material ? GetMaterialHash(*material) : MaterialHash{};
    if (!hash.IsValid()) {
        Release();
        return material;
    }
    if (hash == m_hash && m_material) {
        WriteValues(*m_material);
        return m_material;
    }

    Shared& shared = Cache()[hash];
    // A material that someone else destroyed is made again.
    if (!shared.material) {
        shared.material = material->Duplicate().As<Material>();
        ModifyMaterial(*shared.material, *graphic);
    }
    // Counted before `Release`, because the old hash may be this same one when its material was
    // destroyed: 1 holder goes to 2 and back to 1, so the entry stays.
    ++shared.holders;
    Handle<Material> made = shared.material;
    Release();
    m_hash = hash;
    m_material = std::move(made);
    return m_material;
}

int MaterialEffect::HoldersOf(const MaterialHash& hash) {
    const auto shared = Cache().find(hash);
    return shared == Cache().end() ? 0 : shared->second.holders;
}

void MaterialEffect::RefreshValues() const {
    if (m_material) WriteValues(*m_material);
}

void MaterialEffect::Release() {
    m_material = {};
    // Emptied first, so that a second call, as from `OnDestroy` after `OnDisable`, does not take
    // off another holder.
    const MaterialHash hash = std::exchange(m_hash, {});
    if (!hash.IsValid()) return;
    const auto shared = Cache().find(hash);
    if (shared == Cache().end() || --shared->second.holders > 0) return;
    if (const auto material = shared->second.material) material->DestroyNow();
    Cache().erase(shared);
}

void MaterialEffect::OnDisable() {
    Release();
    GraphicModifier::OnDisable();
}

void MaterialEffect::OnDestroy() {
    Release();
    GraphicModifier::OnDestroy();
}

}  // namespace gamehost
