#pragma once

#include "engine/barcode/BarcodeOptions.h"
#include "engine/barcode/BarcodeWriter.h"

namespace gamehost {

/// Writes QR codes at the size and margin of its options.
class QrCodeWriter {
public:
    EncodingOptions Options;
    ErrorCorrectionLevel ErrorCorrection = ErrorCorrectionLevel::M;

    Result<std::shared_ptr<BarcodeMatrix>> Encode(const std::string& text) const;
    Result<Handle<Texture>> Write(const std::string& text) const;

private:
    BarcodeWriter Writer() const;
};

}  // namespace gamehost
