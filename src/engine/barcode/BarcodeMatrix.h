#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace gamehost {

/// The dark and light modules of a code as a writer laid them out, one a pixel, before they become a picture; (0,
/// 0) is the bottom left, as in a texture.
class BarcodeMatrix {
public:
    /// All light. Throws for a size that `Bitmap::CheckSize` refuses.
    BarcodeMatrix(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// False outside.
    bool Get(int x, int y) const;
    void Set(int x, int y, bool dark);
    /// Black on white.
    Handle<Texture> ToTexture() const;

private:
    int m_width;
    int m_height;
    std::vector<bool> m_dark;
};

}  // namespace gamehost
