/*
 * Converts the texture to luminance and asks for every code; a null texture throws before reading.
 */
#include "engine/barcode/MultiBarcodeReader.h"

namespace gamehost {

std::vector<std::shared_ptr<BarcodeResult>> MultiBarcodeReader::DecodeMultiple(
    const Handle<Texture>& texture) const {
    return ReadBarcodes(*LuminanceSource::FromTexture(texture), Options, true);
}

}  // namespace gamehost
