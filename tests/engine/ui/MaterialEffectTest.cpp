/*
 * Checks how material effects share the materials they make. An effect describes its result by a
 * hash; effects with equal hashes get one material, which lives as long as one of them holds it.
 * The tests follow that hold through disabling, a changed setting and destruction, using a small
 * effect that counts its set-ups.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/effects/ToneFilter.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

/// Effects of one setting share their material: the hash leaves out which effect it is.
class Shared final : public MaterialEffect {
public:
    int setUps = 0;
    std::uint32_t setting = 1;

    MaterialHash GetMaterialHash(const Material& material) const override {
        // An empty hash is not valid, and a disabled effect then hands back the material it was
        // given.
        if (!IsActiveAndEnabled()) return {};
        return {{static_cast<std::uint32_t>(material.InstanceId()), setting, 0, 0}};
    }
    using MaterialEffect::ModifyMaterial;
    void ModifyMaterial(Material& newMaterial, Graphic&) override {
        ++setUps;
        newMaterial.SetFloat("_Setting", static_cast<float>(setting));
    }
};

Handle<Image> Square() {
    return SceneObject::New("Square")->AddComponent<Image>();
}

TEST(MaterialEffect, EffectsOfOneHashShareOneMaterialUntilTheLastLetsItGo) {
    const auto base = Material::Default("UI/Default");
    const auto first = Square()->Owner().AddComponent<Shared>();
    const auto second = Square()->Owner().AddComponent<Shared>();
    const Handle<Material> made = first->ModifyMaterial(base);
    EXPECT_EQ(second->ModifyMaterial(base), made);
    EXPECT_NE(made, base);
    EXPECT_EQ(made->GetFloat("_Setting"), 1);
    // The second effect found the material ready, so a single set-up served both.
    EXPECT_EQ(first->setUps + second->setUps, 1);
    const MaterialHash hash = first->GetMaterialHash(*base);
    EXPECT_EQ(MaterialEffect::HoldersOf(hash), 2);

    // Asked again with the same hash, it keeps its material.
    EXPECT_EQ(first->ModifyMaterial(base), made);
    EXPECT_EQ(MaterialEffect::HoldersOf(hash), 2);

    // Disabling gives up the hold at once, but the second effect keeps the material alive.
    first->SetEnabled(false);
    EXPECT_EQ(MaterialEffect::HoldersOf(hash), 1);
    EXPECT_TRUE(made);
    EXPECT_EQ(first->ModifyMaterial(base), base);

    // The plain field tells nobody of its change. The next request finds a new hash, makes a
    // second material and lets go of the first, which had no other holder and is destroyed.
    second->setting = 2;
    const Handle<Material> other = second->ModifyMaterial(base);
    EXPECT_EQ(other->GetFloat("_Setting"), 2);
    EXPECT_FALSE(made);
    EXPECT_EQ(MaterialEffect::HoldersOf(hash), 0);

    second->Owner().DestroyNow();
    EXPECT_FALSE(other);
}

TEST(MaterialEffect, AMaterialDestroyedFromOutsideIsMadeAgain) {
    const auto base = Material::Default("UI/Default");
    const auto effect = Square()->Owner().AddComponent<Shared>();
    // The hash stays the same, so the effect has to notice that the material behind it is gone. It
    // sets up a new one and still counts as one holder, not two.
    effect->ModifyMaterial(base)->DestroyNow();
    const Handle<Material> again = effect->ModifyMaterial(base);
    ASSERT_TRUE(again);
    EXPECT_EQ(effect->setUps, 2);
    EXPECT_EQ(MaterialEffect::HoldersOf(effect->GetMaterialHash(*base)), 1);
}

TEST(MaterialEffect, TheHashOfTheOwnEffectsNamesTheMaterialTheEffectAndItsVariant) {
    const auto base = Material::Default("UI/Default");
    const auto tone = Square()->Owner().AddComponent<ToneFilter>();
    const MaterialHash grey = tone->GetMaterialHash(*base);
    EXPECT_EQ(grey.words[0], static_cast<std::uint32_t>(base->InstanceId()));
    // The effect's own id is part of the hash, so two such filters do not share a material even
    // with equal settings.
    EXPECT_EQ(grey.words[1], static_cast<std::uint32_t>(tone->InstanceId()));
    tone->SetKind(ToneKind::Negative);
    EXPECT_NE(tone->GetMaterialHash(*base), grey);
    // A material made bare, unlike the default one, gives no valid hash even while the effect is
    // enabled.
    EXPECT_FALSE(tone->GetMaterialHash(*Asset::New<Material>()).IsValid());
    tone->SetEnabled(false);
    EXPECT_FALSE(tone->GetMaterialHash(*base).IsValid());
}

}  // namespace
}  // namespace gamehost::test
