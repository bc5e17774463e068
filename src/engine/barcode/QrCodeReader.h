#pragma once

#include "engine/barcode/BarcodeReader.h"

namespace gamehost {

/// Reads QR codes alone, which is faster and never mistakes other marks for another symbology.
class QrCodeReader {
public:
    DecodingOptions Options;

    std::shared_ptr<BarcodeResult> Decode(const Handle<Texture>& texture) const;
};

}  // namespace gamehost
