/*
 * Translates between a bridge's place below the root and a text code, and plays the state that a
 * code names. Encoding climbs from the bridge to the root, while decoding walks down from the root
 * by child name and hands the state to the bridge it reaches.
 */
#include "host/ui/animation/AniBridgeControl.h"

#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/scene/Methods.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void AniBridgeControl::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("rootAniBridge", rootAniBridge);
    fields("prefabPath", prefabPath);
    fields("prefabName", prefabName);
}

void AniBridgeControl::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("Decode", [this](const std::string& code) { Decode(code); });
}

void AniBridgeControl::OnEnable() {
    if (!m_animator) m_animator = GetComponent<Animator>();
    if (m_animator) m_graph.Initialise(*m_animator);
    // Shares the list itself, not a copy.
    if (rootAniBridge) uiFxExes = rootAniBridge->uiFxExes;
}

Handle<AnimatorController> AniBridgeControl::GetAnimatorController() {
    if (!m_animator) m_animator = GetComponent<Animator>();
    return m_animator ? m_animator->Controller() : nullptr;
}

void AniBridgeControl::FindAniBridgeControlAncestor(const Transform* parent, std::string& sb) const {
    const Transform* root = rootAniBridge ? &rootAniBridge->GetTransform() : nullptr;
    // Each name goes in front: from Icon up, the text grows from "Icon/" to "Panel/Icon/". The
    // root's own name is left out, so a code for the root bridge is just "@Show". Without a root
    // the climb goes to the topmost transform.
    for (const Transform* place = parent; place && place != root; place = place->Parent())
        sb = Format("{0}/{1}", place->Name(), sb);
}

std::string AniBridgeControl::Encode(const AniBridge& uiFxEx, std::string_view animName) const {
    std::string code;
    FindAniBridgeControlAncestor(&uiFxEx.GetTransform(), code);
    return code + Format("@{0}", animName);
}

void AniBridgeControl::Decode(std::string_view code) const {
    if (!rootAniBridge) return;
    const auto pieces = Split(code, '@');
    const std::string_view state = pieces.back();
    SceneObject* place = &rootAniBridge->Owner();
    for (const std::string_view name : Split(pieces.front(), '/')) {
        // The "/" before the "@" leaves an empty last piece.
        if (name.empty()) continue;
        // An unmatched name leaves `place` where it is, and the next name is looked for from
        // there.
        if (const auto child = place->FindChild(name)) place = child.Get();
    }
    const auto bridge = place->GetComponent<AniBridge>();
    if (!bridge) return;
    EngineLog::Info("PLOV Play {0}, {1}", bridge->ToString(), state);
    bridge->PlayAnimClip(std::string(state));
}

}  // namespace gamehost
