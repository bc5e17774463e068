// The barcode library's side of `BarcodeCodec`, built into a shared object of its own.

// The library's results give their texts in UTF-8 with this.
#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include "engine/barcode/BarcodeCodec.h"
#include "engine/barcode/library/ZxingFormats.h"

namespace gamehost {
namespace {

std::vector<FoundBarcode> Read(std::span<const std::uint8_t> bottomFirst, int width, int height,
                               const DecodingOptions& options, bool all) {
    // The library reads rows from the top, and the picture holds the bottom one first: it is read upside down,
    // with a negative row stride from its last row.
    const auto* top = bottomFirst.data() + std::size_t(height - 1) * width;
    const ZXing::ImageView view(top, width, height, ZXing::ImageFormat::Lum, -width);

    ZXing::DecodeHints hints;
    hints.setTryHarder(options.TryHarder).setTryRotate(options.TryRotate).setIsPure(options.PureBarcode);
    hints.setFormats(options.PossibleFormat == BarcodeFormat::None ? ZXing::BarcodeFormat::Any
                                                                   : ToZxing(options.PossibleFormat));
    hints.setMaxNumberOfSymbols(all ? 255 : 1);
    std::vector<FoundBarcode> results;
    try {
        for (const ZXing::Result& found : ZXing::ReadBarcodes(view, hints)) {
            if (!found.isValid()) continue;
            FoundBarcode& result = results.emplace_back(found.text(), FromZxing(found.format()));
            for (const ZXing::PointI& corner : found.position()) result.corners.emplace_back(corner.x, corner.y);
        }
    } catch (const std::exception&) {
        // The library throws for some pictures that hold no code it can read.
        results.clear();
    }
    return results;
}

/// The library's levels of QR error correction run from 0 to 8, two steps a letter.
int EccLevel(ErrorCorrectionLevel level) {
    return static_cast<int>(level) * 2 + 1;
}

std::optional<std::string> Encode(const std::string& text, BarcodeFormat format, int margin,
                                  ErrorCorrectionLevel correction, int width, int height,
                                  std::vector<std::uint8_t>& modules) {
    ZXing::MultiFormatWriter writer(ToZxing(format));
    writer.setEncoding(ZXing::CharacterSet::UTF8).setMargin(margin);
    if (format == BarcodeFormat::QrCode) writer.setEccLevel(EccLevel(correction));
    ZXing::BitMatrix matrix;
    try {
        matrix = writer.encode(text, width, height);
    } catch (const std::exception& error) {
        // The library throws for what its symbology cannot hold.
        return error.what();
    }
    modules.clear();
    if (matrix.width() != width || matrix.height() != height) return std::nullopt;
    modules.reserve(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) modules.push_back(matrix.get(x, y));
    return std::nullopt;
}

std::string Name(BarcodeFormat format) {
    return ZXing::ToString(ToZxing(format));
}

constexpr BarcodeCodec kCodec = {.read = Read, .encode = Encode, .name = Name};

}  // namespace
}  // namespace gamehost

const gamehost::BarcodeCodec* GamehostBarcodeCodec() {
    return &gamehost::kCodec;
}
