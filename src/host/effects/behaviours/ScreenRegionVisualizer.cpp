/*
 * Draws each listed region as four thin rectangles and an optional label. Regions come from the
 * fields or from Push, and OnGui goes through the whole list at each call, turning bottom-up
 * screen coordinates into the GUI's top-down ones. Loaded numbers pass through Whole, which makes
 * any float a valid int.
 */
#include "host/effects/behaviours/ScreenRegionVisualizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/ScopeExit.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

namespace gamehost {
namespace {

constexpr GuiTextStyle kLabelStyle{.size = 40, .emphasised = true, .align = GuiTextStyle::Align::Center};

/// A number of a file as whole pixels: beyond the range of int it is cut to the range, and NaN is 0.
int Whole(float number) {
    if (std::isnan(number)) return 0;
    // Clamped as double, which holds both limits of int exactly; as a float the upper one would
    // round up to 2^31, which int cannot hold.
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void FieldTraits<PixelRect>::Load(PixelRect& rect, const DataNode& node) {
    std::array<float, 4> numbers = {};
    node.AsNumbers(numbers, numbers.size());
    rect = {Whole(numbers[0]), Whole(numbers[1]), Whole(numbers[2]), Whole(numbers[3])};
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
    // The GUI colour is shared state, so it is put back on every way out, an exception included.
    const ScopeExit restore([&] { Gui::SetColor(before); });
    // On a screen 1080 high, a region at y 100 with height 200 gets its top at 1080 − 300 = 780.
    const auto screenHeight = static_cast<float>(Screen::Height());
    for (const RegionInfo& info : showRegions) {
        const auto x = static_cast<float>(info.Region.x);
        const auto y = static_cast<float>(info.Region.y);
        const auto width = static_cast<float>(info.Region.width);
        const auto height = static_cast<float>(info.Region.height);
        // The GUI runs down from the top of the screen. In floating point, where no region's top overflows.
        const float top = screenHeight - std::max(y, y + height);
        const float thick = info.Thickness;
        Gui::SetColor(info.LineColor);
        constexpr Color kWhite{1, 1, 1, 1};
        Gui::DrawRect({x, top, width, thick}, kWhite);
        // The borders lie inside the region: with top 780, height 200 and thickness 2, this one
        // covers 978 to 980.
        Gui::DrawRect({x, top + height - thick, width, thick}, kWhite);
        Gui::DrawRect({x, top, thick, height}, kWhite);
        Gui::DrawRect({x + width - thick, top, thick, height}, kWhite);
        if (!info.Label.empty()) Gui::Label({x, top, width, height}, info.Label, kLabelStyle);
    }
}

}  // namespace gamehost
