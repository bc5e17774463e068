#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Handle.h"

namespace gamehost {

class Camera;
class Texture;

/// A colour and a picture over the whole screen, beneath every camera. Each frame is drawn from nothing, so it has
/// a camera of its own, which sees nothing else.
class Backdrop final : private Drawable {
public:
    Backdrop() = default;

    /// For the present size of the screen. A repeated picture fits a whole number of times each way.
    void Show(Color color, const Handle<Texture>& picture, bool repeat);
    void Hide();

private:
    void Submit(DrawQueue& queue) override;

    Handle<Camera> m_camera;
    Handle<Texture> m_picture;
    Geometry m_quad;
};

}  // namespace gamehost
