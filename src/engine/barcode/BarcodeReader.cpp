#include "engine/barcode/BarcodeReader.h"

// The library's results give their texts in UTF-8 with this.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "engine/barcode/ZxingFormats.h"

namespace gamehost {

std::shared_ptr<BarcodeResult> BarcodeReader::Decode(const Handle<Texture>& texture) {
    return Decode(texture->ReadAllPixels());
}

std::shared_ptr<BarcodeResult> BarcodeReader::Decode(const Bitmap& picture) {
    // The library reads rows from the top, and a bitmap holds the bottom one first: it is read upside down, with
    // a negative row stride from its last row.
    const int rowBytes = picture.Width() * static_cast<int>(sizeof(Color32));
    const auto* top = reinterpret_cast<const std::uint8_t*>(&picture.At(0, picture.Height() - 1));
    const ZXing::ImageView view(top, picture.Width(), picture.Height(), ZXing::ImageFormat::RGBX, -rowBytes);

    ZXing::DecodeHints hints;
    hints.setTryHarder(TryHarder).setTryRotate(TryRotate);
    hints.setFormats(PossibleFormat == BarcodeFormat::None ? ZXing::BarcodeFormat::Any : ToZxing(PossibleFormat));
    ZXing::Result found;
    try {
        found = ZXing::ReadBarcode(view, hints);
    } catch (const std::exception&) {
        // The library throws for some pictures that hold no code it can read.
        return nullptr;
    }
    if (!found.isValid()) return nullptr;

    auto result = std::make_shared<BarcodeResult>();
    result->Text = found.text();
    result->Format = FromZxing(found.format());
    for (const ZXing::PointI& corner : found.position()) {
        result->ResultPoints.push_back(std::make_shared<BarcodePoint>(
            static_cast<float>(corner.x), static_cast<float>(picture.Height() - 1 - corner.y)));
    }
    ResultFound(result);
    for (const auto& point : result->ResultPoints) ResultPointFound(point);
    return result;
}

}  // namespace gamehost
