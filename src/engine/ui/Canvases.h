#pragma once

#include <vector>

#include "base/Callback.h"

namespace gamehost {

class Canvas;

/// The enabled canvases. The toolkit joins the frame when the first of them appears.
class Canvases {
public:
    using Hook = Callback<struct WillRenderCanvasesKind, void()>;
    /// Once a frame, before layouts are brought up to date.
    static inline Hook WillRender;

    /// Fits the roots, arranges what is stale and clips. Happens every frame and before each drawing; meshes are
    /// made only for a drawing.
    static void Update();

    /// The showing canvases that sort on their own, in the order in which pointers meet them.
    static std::vector<Canvas*> TopmostFirst();

    // For the canvases.
    static void Add(Canvas& canvas);
    static void Remove(const Canvas& canvas);
    static void MarkAllChanged();
};

}  // namespace gamehost
