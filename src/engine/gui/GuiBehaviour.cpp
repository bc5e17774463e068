#include "engine/gui/GuiBehaviour.h"

#include "engine/core/Guard.h"
#include "engine/gui/Gui.h"
#include "engine/input/GuiPass.h"

namespace gamehost {
namespace {

/// The running ones, in the order of their enabling.
auto& running = *new std::vector<Handle<GuiBehaviour>>;

void RunAll() {
    // A step may enable or disable others.
    const std::vector<Handle<GuiBehaviour>> now = running;
    for (const auto& behaviour : now)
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
