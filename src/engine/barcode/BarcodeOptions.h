#pragma once

#include "engine/barcode/BarcodeFormat.h"

namespace gamehost {

/// How a writer lays a code out.
struct EncodingOptions {
    /// Of the picture, in pixels.
    int Width = 256;
    int Height = 256;
    /// In modules; negative for the symbology's own quiet zone.
    int Margin = -1;
};

/// How a reader looks for codes.
struct DecodingOptions {
    /// Slower, and finds more in a poor picture.
    bool TryHarder = true;
    /// Also reads a code that is turned a quarter or half.
    bool TryRotate = true;
    /// For a picture that is the code alone, as a writer made it: read much faster, and nothing else.
    bool PureBarcode = false;
    /// None for every format.
    BarcodeFormat PossibleFormat = BarcodeFormat::None;
};

}  // namespace gamehost
