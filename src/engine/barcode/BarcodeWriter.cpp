#include "engine/barcode/BarcodeWriter.h"

#include <algorithm>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "base/Text.h"
#include "base/Utf.h"
#include "engine/barcode/ZxingFormats.h"

namespace gamehost {
namespace {

/// The library's levels of QR error correction run from 0 to 8, two steps a letter.
int EccLevel(ErrorCorrectionLevel level) {
    return static_cast<int>(level) * 2 + 1;
}

}  // namespace

Result<std::shared_ptr<BarcodeMatrix>> BarcodeWriter::Encode(const std::string& text, int width,
                                                             int height) const {
    if (auto size = Bitmap::CheckSize(width, height); !size) return Failure{size.Reason()};
    if (Format == BarcodeFormat::None) return Fail("a barcode needs a format");
    // A module takes a pixel at least, and the library would make room for the margin beyond the picture first.
    if (2 * static_cast<std::int64_t>(Margin) >= std::min(width, height))
        return Fail("{0}x{1} pixels are too few for a margin of {2}", width, height, Margin);

    // The library would read such bytes as no text at all, and say that it is empty.
    if (!IsUtf8(text)) return Fail("{0} cannot be written as a barcode: it is not valid UTF-8", Quoted(text));

    ZXing::MultiFormatWriter writer(ToZxing(Format));
    writer.setEncoding(ZXing::CharacterSet::UTF8).setMargin(Margin);
    if (Format == BarcodeFormat::QrCode) writer.setEccLevel(EccLevel(ErrorCorrection));
    ZXing::BitMatrix modules;
    try {
        modules = writer.encode(text, width, height);
    } catch (const std::exception& error) {
        // The library throws for what its symbology cannot hold.
        return Fail("{0} cannot be written as {1}: {2}", Quoted(text), ZXing::ToString(ToZxing(Format)),
                    error.what());
    }
    if (modules.width() != width || modules.height() != height)
        return Fail("{0}x{1} pixels are too few for {2}", width, height, Quoted(text));

    auto matrix = std::make_shared<BarcodeMatrix>(width, height);
    // The library counts rows from the top, a texture from the bottom.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) matrix->Set(x, y, modules.get(x, height - 1 - y));
    return matrix;
}

Result<Handle<Texture>> BarcodeWriter::Write(const std::string& text, int width, int height) const {
    auto matrix = Encode(text, width, height);
    if (!matrix) return Failure{matrix.Reason()};
    return (*matrix)->ToTexture();
}

}  // namespace gamehost
