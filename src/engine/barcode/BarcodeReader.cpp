#include "engine/barcode/BarcodeReader.h"

// The library's results give their texts in UTF-8 with this.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "engine/barcode/ZxingFormats.h"

namespace gamehost {
namespace {

std::shared_ptr<BarcodeResult> ToResult(const ZXing::Result& found, int pictureHeight) {
    auto result = std::make_shared<BarcodeResult>();
    result->Text = found.text();
    result->Format = FromZxing(found.format());
    for (const ZXing::PointI& corner : found.position()) {
        result->ResultPoints.push_back(std::make_shared<BarcodePoint>(
            static_cast<float>(corner.x), static_cast<float>(pictureHeight - 1 - corner.y)));
    }
    return result;
}

}  // namespace

std::vector<std::shared_ptr<BarcodeResult>> ReadBarcodes(const LuminanceSource& picture,
                                                         const DecodingOptions& options, bool all) {
    std::vector<std::shared_ptr<BarcodeResult>> results;
    if (picture.Width() == 0 || picture.Height() == 0) return results;
    // The library reads rows from the top, and the source holds the bottom one first: it is read upside down, with
    // a negative row stride from its last row.
    const auto* top = picture.Pixels().data() + std::size_t(picture.Height() - 1) * picture.Width();
    const ZXing::ImageView view(top, picture.Width(), picture.Height(), ZXing::ImageFormat::Lum, -picture.Width());

    ZXing::DecodeHints hints;
    hints.setTryHarder(options.TryHarder).setTryRotate(options.TryRotate).setIsPure(options.PureBarcode);
    hints.setFormats(options.PossibleFormat == BarcodeFormat::None ? ZXing::BarcodeFormat::Any
                                                                   : ToZxing(options.PossibleFormat));
    hints.setMaxNumberOfSymbols(all ? 255 : 1);
    try {
        for (const ZXing::Result& found : ZXing::ReadBarcodes(view, hints))
            if (found.isValid()) results.push_back(ToResult(found, picture.Height()));
    } catch (const std::exception&) {
        // The library throws for some pictures that hold no code it can read.
        results.clear();
    }
    return results;
}

std::shared_ptr<BarcodeResult> ReadBarcode(const LuminanceSource& picture, const DecodingOptions& options) {
    auto results = ReadBarcodes(picture, options, false);
    return results.empty() ? nullptr : std::move(results.front());
}

std::shared_ptr<BarcodeResult> BarcodeReader::Decode(const Handle<Texture>& texture) {
    return Decode(texture->ReadAllPixels());
}

std::shared_ptr<BarcodeResult> BarcodeReader::Decode(const Bitmap& picture) {
    return Decode(*LuminanceSource::FromBitmap(picture));
}

std::shared_ptr<BarcodeResult> BarcodeReader::Decode(const LuminanceSource& picture) {
    const DecodingOptions options{
        .TryHarder = TryHarder, .TryRotate = TryRotate, .PossibleFormat = PossibleFormat};
    auto result = ReadBarcode(picture, options);
    if (!result) return nullptr;
    ResultFound(result);
    for (const auto& point : result->ResultPoints) ResultPointFound(point);
    return result;
}

}  // namespace gamehost
