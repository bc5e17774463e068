/*
 * Turns a picture's luminance into barcode results. The Decode overloads end in the one for a
 * luminance source, which goes through ReadBarcode to ReadBarcodes, where the loaded codec reads
 * and its finds become shared results. The callbacks are called after the reading, and not at all
 * when nothing was found.
 */
#include "engine/barcode/BarcodeReader.h"

#include "engine/barcode/BarcodeCodec.h"

namespace gamehost {

std::vector<std::shared_ptr<BarcodeResult>> ReadBarcodes(const LuminanceSource& picture,
                                                         const DecodingOptions& options, bool all) {
    std::vector<std::shared_ptr<BarcodeResult>> results;
    // The codec starts from the last row, at height - 1, so a picture without rows must not reach
    // it.
    if (picture.Width() == 0 || picture.Height() == 0) return results;
    const int height = picture.Height();
    for (FoundBarcode& found :
         BarcodeCodec::Loaded().read(picture.Pixels(), picture.Width(), height, options, all)) {
        auto& result = *results.emplace_back(std::make_shared<BarcodeResult>());
        result.Text = std::move(found.text);
        result.Format = found.format;
        // The codec counts rows from the top, points from the bottom: in a picture 100 high, a
        // corner at y = 0 becomes 99.
        for (const auto [x, y] : found.corners)
            result.ResultPoints.push_back(
                std::make_shared<BarcodePoint>(static_cast<float>(x), static_cast<float>(height - 1 - y)));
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
