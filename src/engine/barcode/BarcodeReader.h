#pragma once

#include "base/Callback.h"
#include "engine/barcode/BarcodeFormat.h"
#include "engine/render/Texture.h"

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
};

}  // namespace gamehost
