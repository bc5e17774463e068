#pragma once

#include <vector>

namespace gamehost {

class DrawQueue;

/// Whatever has something to draw: a renderer, a canvas. While shown, it is asked once for each camera and once
/// for the overlay whenever a picture is wanted, which headless may be never.
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// Must not run scripts or change the scenes: that is for `Rendering::PrepareStep`.
    virtual void Submit(DrawQueue& queue) = 0;

    /// Asks all that are shown, in the order in which they were shown.
    static void SubmitAll(DrawQueue& queue);

protected:
    Drawable() = default;
    virtual ~Drawable() { SetShown(false); }

    void SetShown(bool shown);

private:
    static void CloseGaps();

    /// Its place among those shown, or -1.
    int m_slot = -1;
};

}  // namespace gamehost
