#pragma once

#include <memory>

#include "engine/barcode/BarcodeFormat.h"
#include "engine/barcode/BarcodeMatrix.h"

namespace gamehost {

/// Draws a text as a barcode: black modules on white, the text in UTF-8 and, where the symbology can say so,
/// marked as UTF-8. Main thread only.
class BarcodeWriter {
public:
    BarcodeFormat Format = BarcodeFormat::QrCode;
    /// In modules; negative for the symbology's own quiet zone.
    int Margin = -1;
    /// For QR codes.
    ErrorCorrectionLevel ErrorCorrection = ErrorCorrectionLevel::M;

    /// The modules at that size. Fails for a text that the symbology cannot hold, or a size too small for it.
    Result<std::shared_ptr<BarcodeMatrix>> Encode(const std::string& text, int width, int height) const;
    /// The same as a texture.
    Result<Handle<Texture>> Write(const std::string& text, int width, int height) const;
};

}  // namespace gamehost
