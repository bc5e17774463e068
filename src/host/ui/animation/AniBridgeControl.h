#pragma once

#include "host/ui/animation/AniBridge.h"

namespace gamehost {

/// Reaches any bridge below a root bridge by a code of its path and a state, "Panel/Icon/@Show", and plays it.
class AniBridgeControl : public Behaviour {
public:
    Handle<AniBridge> rootAniBridge;
    /// The root's list, as it was when this was last enabled.
    std::shared_ptr<std::vector<Handle<AniBridge>>> uiFxExes;
    std::string prefabPath;
    std::string prefabName;

    /// The names from the bridge up to the root, each followed by "/", then "@" and the state.
    std::string Encode(const AniBridge& uiFxEx, std::string_view animName) const;
    /// Plays the state on the bridge that the code names; names that fit no child are passed over.
    void Decode(std::string_view code) const;
    /// The path part of a code, from `parent` up to the root.
    void FindAniBridgeControlAncestor(const Transform* parent, std::string& sb) const;
    Handle<AnimatorController> GetAnimatorController();
    void GenerateAniAssets(std::string_view) {}

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    void OnEnable() override;

private:
    Handle<Animator> m_animator;
    BridgeGraph m_graph;
};

}  // namespace gamehost
