#pragma once

#include "base/Callback.h"
#include "engine/barcode/BarcodeOptions.h"
#include "engine/barcode/LuminanceSource.h"

namespace gamehost {

/// A place in a picture that a barcode was found by, in the picture's pixels from its bottom left.
class BarcodePoint {
public:
    BarcodePoint(float x, float y) : X(x), Y(y) {}

    float X;
    float Y;
};

/// What a barcode says.
class BarcodeResult {
public:
    std::string Text;
    BarcodeFormat Format = BarcodeFormat::None;
    /// For a QR code its four corners; for a linear code the ends of the line that read it.
    std::vector<std::shared_ptr<BarcodePoint>> ResultPoints;
};

/// The codes in a picture: with `all`, every one; otherwise the first alone. The library's own failures on
/// pictures that hold nothing it can read count as nothing found.
std::vector<std::shared_ptr<BarcodeResult>> ReadBarcodes(const LuminanceSource& picture,
                                                         const DecodingOptions& options, bool all);
/// The first code in a picture, or nothing.
std::shared_ptr<BarcodeResult> ReadBarcode(const LuminanceSource& picture, const DecodingOptions& options);

/// Finds one barcode in a picture. Main thread only.
class BarcodeReader {
public:
    /// Slower, and finds more in a poor picture.
    bool TryHarder = true;
    /// Also reads a barcode that is turned a quarter or half.
    bool TryRotate = true;
    /// None for every format.
    BarcodeFormat PossibleFormat = BarcodeFormat::None;

    /// Heard with each result, then with each of its points.
    Action<std::shared_ptr<BarcodeResult>> ResultFound;
    Action<std::shared_ptr<BarcodePoint>> ResultPointFound;

    /// Nothing when the picture holds no barcode that reads.
    std::shared_ptr<BarcodeResult> Decode(const Handle<Texture>& texture);
    std::shared_ptr<BarcodeResult> Decode(const Bitmap& picture);
    std::shared_ptr<BarcodeResult> Decode(const LuminanceSource& picture);
};

}  // namespace gamehost
