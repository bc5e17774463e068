/*
 * Translates between layer names and numbers by a list that is read from the settings on first use
 * and then kept, so a later change of the setting has no effect. A layer's number is its position
 * in that list.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Settings.h"

namespace gamehost {
namespace {

constexpr int kLayerCount = 32;

const std::vector<std::string>& Names() {
    static const auto names = [] {
        std::vector<std::string> list;
        const std::string setting = Settings::Get("layers", "Default, PostProcessing");
        for (const std::string_view name : Split(setting, ','))
            if (list.size() < kLayerCount) list.emplace_back(Trim(name));
        return list;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto layer = std::ranges::find(Names(), name);
    // Of equal names the first wins. An empty name counts as unknown even if the list has an empty
    // entry.
    if (layer != Names().end() && !name.empty()) return static_cast<int>(layer - Names().begin());
    EngineLog::Warning("there is no layer {0}: it is taken as \"Default\"", Quoted(name));
    return 0;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < static_cast<int>(Names().size()) ? Names()[static_cast<std::size_t>(layer)]
                                                                  : std::string();
}

LayerMask Layers::Mask(const std::vector<std::string>& names) {
    LayerMask mask{0};
    // Layers 0 and 1 give 1 | 2 = 3; an unknown name sets bit 0.
    for (const std::string& name : names) mask.value |= 1 << NameToLayer(name);
    return mask;
}

}  // namespace gamehost
