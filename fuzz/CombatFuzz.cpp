#include "Fuzz.h"
#include "host/boot/Classes.h"
#include "host/tools/CombatJson.h"

namespace gamehost::fuzz {

/// The input is the text of a combat node, given to a sequence, a skill, a frame and an action in a chain, each of
/// which parses it, describes its chain and saves it.
void Feed(ByteView input) {
    [[maybe_unused]] static const bool ready = (RegisterClasses(), true);
    const std::string text(AsText(input));
    const auto root = SceneObject::New("Combat");
    const Handle<CombatJson> chain[] = {root->AddComponent<CombatSequence>(), root->AddComponent<CombatSkill>(),
                                        root->AddComponent<CombatFrame>(), root->AddComponent<CombatAction>()};
    for (std::size_t i = 0; i < std::size(chain); ++i) {
        if (i > 0) chain[i]->SetParent(chain[i - 1]);
        try {
            chain[i]->SetJsonText(text);
            chain[i]->Refresh();
            (void)chain[i]->Info();
            chain[i]->SaveToJson(AsFile({}).string());
        } catch (const Error&) {
        }
    }
    root->DestroyNow();
    Object::Collect();
}

}  // namespace gamehost::fuzz
