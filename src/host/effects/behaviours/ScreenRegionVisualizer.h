#pragma once

#include "engine/gui/GuiBehaviour.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// In a file, [x, y, width, height] in whole pixels.
template <>
struct FieldTraits<PixelRect> {
    static void Load(PixelRect& rect, const DataNode& node);
};

/// A debugging overlay: outlines rectangles of the screen in the GUI, each in its colour and with its label.
class ScreenRegionVisualizer final : public GuiBehaviour {
public:
    struct RegionInfo {
        /// In screen pixels from the bottom left.
        PixelRect Region;
        Color LineColor;
        /// Written bold and italic in the middle; none when empty.
        std::string Label;
        /// Pixels.
        float Thickness = 1;

        void Describe(Fields& fields);
    };

    std::vector<RegionInfo> showRegions;

    void Push(PixelRect region, Color color, std::string label, float thickness);
    void Clear() { showRegions.clear(); }

    void Describe(Fields& fields) override;
    void OnGui() override;
};

}  // namespace gamehost
