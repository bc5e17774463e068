/*
 * Turns layer names into numbers and back by searching one list, which is built from the setting
 * on first use and then kept. Numbers count from where "Default" stands, so a layer listed before
 * it has a negative one.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"
#include "engine/core/Settings.h"

namespace gamehost {
namespace {

constexpr std::string_view kDefault = "Default";

const std::vector<std::string>& Names() {
    static const auto names = [] {
        std::vector<std::string> list;
        const std::string setting = Settings::Get("sorting_layers");
        for (const std::string_view name : Split(setting, ','))
            if (!Trim(name).empty()) list.emplace_back(Trim(name));
        // "Back,Default,Front" gives -1, 0 and 1, while "A,B" becomes Default, A, B with 0, 1 and
        // 2.
        if (std::ranges::count(list, kDefault) == 0) list.emplace(list.begin(), kDefault);
        return list;
    }();
    return names;
}

}  // namespace

int SortingLayers::Find(std::string_view name) {
    const auto layer = std::ranges::find(Names(), name);
    return layer == Names().end() ? 0 : static_cast<int>(layer - std::ranges::find(Names(), kDefault));
}

std::string SortingLayers::NameOf(int value) {
    const auto layer = std::ranges::find(Names(), value, Find);
    return layer == Names().end() ? std::string() : *layer;
}

}  // namespace gamehost
