#include "engine/barcode/BarcodeWriter.h"

#include <algorithm>

#include "base/Text.h"
#include "base/Utf.h"
#include "engine/barcode/BarcodeCodec.h"

namespace gamehost {

Result<std::shared_ptr<BarcodeMatrix>> BarcodeWriter::Encode(const std::string& text, int width,
                                                             int height) const {
    if (auto size = Bitmap::CheckSize(width, height); !size) return Failure{size.Reason()};
    if (Format == BarcodeFormat::None) return Fail("a barcode needs a format");
    // A module takes a pixel at least, and the library would make room for the margin beyond the picture first.
    if (2 * static_cast<std::int64_t>(Margin) >= std::min(width, height))
        return Fail("{0}x{1} pixels are too few for a margin of {2}", width, height, Margin);

    // The library would read such bytes as no text at all, and say that it is empty.
    if (!IsUtf8(text)) return Fail("{0} cannot be written as a barcode: it is not valid UTF-8", Quoted(text));

    const BarcodeCodec& codec = BarcodeCodec::Loaded();
    std::vector<std::uint8_t> modules;
    if (auto failure = codec.encode(text, Format, Margin, ErrorCorrection, width, height, modules))
        return Fail("{0} cannot be written as {1}: {2}", Quoted(text), codec.name(Format), *failure);
    if (modules.empty()) return Fail("{0}x{1} pixels are too few for {2}", width, height, Quoted(text));

    auto matrix = std::make_shared<BarcodeMatrix>(width, height);
    // The library counts rows from the top, a texture from the bottom.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) matrix->Set(x, y, modules[std::size_t(height - 1 - y) * width + x] != 0);
    return matrix;
}

Result<Handle<Texture>> BarcodeWriter::Write(const std::string& text, int width, int height) const {
    auto matrix = Encode(text, width, height);
    if (!matrix) return Failure{matrix.Reason()};
    return (*matrix)->ToTexture();
}

}  // namespace gamehost
