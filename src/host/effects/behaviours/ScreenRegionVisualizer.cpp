#include "host/effects/behaviours/ScreenRegionVisualizer.h"

#include "base/ScopeExit.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

namespace gamehost {
namespace {

constexpr GuiTextStyle kLabelStyle{.size = 40, .emphasised = true, .align = GuiTextStyle::Align::Center};

}  // namespace

void FieldTraits<PixelRect>::Load(PixelRect& rect, const DataNode& node) {
    std::array<float, 4> numbers = {};
    node.AsNumbers(numbers, numbers.size());
    rect = {static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), static_cast<int>(numbers[2]),
            static_cast<int>(numbers[3])};
}

void ScreenRegionVisualizer::RegionInfo::Describe(Fields& fields) {
    fields("Region", Region);
    fields("LineColor", LineColor);
    fields("Label", Label);
    fields("Thickness", Thickness);
}

void ScreenRegionVisualizer::Describe(Fields& fields) {
    GuiBehaviour::Describe(fields);
    fields("showRegions", showRegions);
}

void ScreenRegionVisualizer::Push(PixelRect region, Color color, std::string label, float thickness) {
    showRegions.push_back({region, color, std::move(label), thickness});
}

void ScreenRegionVisualizer::OnGui() {
    const Color before = Gui::GetColor();
    const ScopeExit restore([&] { Gui::SetColor(before); });
    const auto screenHeight = static_cast<float>(Screen::Height());
    for (const RegionInfo& info : showRegions) {
        const auto x = static_cast<float>(info.Region.x);
        const auto width = static_cast<float>(info.Region.width);
        const auto height = static_cast<float>(info.Region.height);
        // The GUI runs down from the top of the screen.
        const float top =
            screenHeight - static_cast<float>(std::max(info.Region.y, info.Region.y + info.Region.height));
        const float thick = info.Thickness;
        Gui::SetColor(info.LineColor);
        constexpr Color kWhite{1, 1, 1, 1};
        Gui::DrawRect({x, top, width, thick}, kWhite);
        Gui::DrawRect({x, top + height - thick, width, thick}, kWhite);
        Gui::DrawRect({x, top, thick, height}, kWhite);
        Gui::DrawRect({x + width - thick, top, thick, height}, kWhite);
        if (!info.Label.empty()) Gui::Label({x, top, width, height}, info.Label, kLabelStyle);
    }
}

}  // namespace gamehost
