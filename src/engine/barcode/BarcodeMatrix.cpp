/*
 * Stores a code's modules row by row in one flat vector and paints them into a texture. Reads
 * outside the grid count as light, whereas writes there throw.
 */
#include "engine/barcode/BarcodeMatrix.h"

namespace gamehost {

BarcodeMatrix::BarcodeMatrix(int width, int height) : m_width(width), m_height(height) {
    Bitmap::CheckSize(width, height).OrThrow();
    m_dark.resize(std::size_t(width) * height);
}

bool BarcodeMatrix::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
    // At a width of 10, the module (3, 2) has the index 23.
    return m_dark[std::size_t(y) * m_width + x];
}

void BarcodeMatrix::Set(int x, int y, bool dark) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) throw Error("({0}, {1}) lies outside the code", x, y);
    m_dark[std::size_t(y) * m_width + x] = dark;
}

Handle<Texture> BarcodeMatrix::ToTexture() const {
    Bitmap picture(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (Get(x, y)) picture.At(x, y) = {0, 0, 0, 255};
    auto texture = Asset::New<Texture>(picture);
    // Keeps the edges of the modules sharp when the texture is drawn larger.
    texture->Filter = FilterMode::Point;
    return texture;
}

}  // namespace gamehost
