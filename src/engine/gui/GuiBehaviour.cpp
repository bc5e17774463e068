#include "engine/gui/GuiBehaviour.h"

#include "base/NestedLists.h"
#include "engine/core/Guard.h"
#include "engine/gui/Gui.h"
#include "engine/input/GuiPass.h"

namespace gamehost {
namespace {

/// The running ones, in the order of their enabling.
auto& running = *new std::vector<Handle<GuiBehaviour>>;

void RunAll() {
    // A step may enable or disable others.
    static NestedLists<Handle<GuiBehaviour>> lists;
    const auto now = lists.Take();
    now->assign(running.begin(), running.end());
    for (const auto& behaviour : *now)
        if (behaviour && behaviour->IsActiveAndEnabled()) Guard([&] { behaviour->OnGui(); });
}

}  // namespace

void GuiBehaviour::OnEnable() {
    Gui::JoinFrame();
    running.emplace_back(this);
    GuiPass::BehaviourStep = RunAll;
}

void GuiBehaviour::OnDisable() {
    std::erase_if(running, [this](const auto& behaviour) { return !behaviour || behaviour.Get() == this; });
    if (running.empty()) GuiPass::BehaviourStep = nullptr;
}

}  // namespace gamehost
