#include "engine/input/GuiPass.h"

#include "base/ScopeExit.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"

namespace gamehost {

bool GuiPass::IsKeyDown(std::string_view description) {
    return s_event && KeyEvent::Parse(description) == *s_event;
}

void GuiPass::RunAll() {
    if (!Handlers && !BehaviourStep && !LayoutEnds) return;
    for (const KeyEvent& event : Input::KeyEvents()) Run(&event);

    if (LayoutBegins) Guard(LayoutBegins);
    s_layingOut = true;
    const ScopeExit end([] {
        s_layingOut = false;
        if (LayoutEnds) Guard(LayoutEnds);
    });
    Run(nullptr);
}

void GuiPass::Run(const KeyEvent* event) {
    s_running = true;
    s_event = event;
    const ScopeExit end([] { s_running = false, s_event = nullptr; });

    if (BehaviourStep) Guard(BehaviourStep);
    const Action<> handlers = Handlers;
    for (const auto& entry : handlers.List()) Guard(Action<>::FromChain(CallbackChain({entry})));
}

}  // namespace gamehost
