#pragma once

#include "engine/barcode/BarcodeReader.h"

namespace gamehost {

/// Finds every code in a picture, as on a sheet of tickets.
class MultiBarcodeReader {
public:
    DecodingOptions Options;

    /// Empty when there is none.
    std::vector<std::shared_ptr<BarcodeResult>> DecodeMultiple(const Handle<Texture>& texture) const;
};

}  // namespace gamehost
