/*
 * Reads with a copy of the options whose format is forced to QR, leaving Options unchanged.
 */
#include "engine/barcode/QrCodeReader.h"

namespace gamehost {

std::shared_ptr<BarcodeResult> QrCodeReader::Decode(const Handle<Texture>& texture) const {
    DecodingOptions options = Options;
    options.PossibleFormat = BarcodeFormat::QrCode;
    return ReadBarcode(*LuminanceSource::FromTexture(texture), options);
}

}  // namespace gamehost
