/*
 * Passes each call to a BarcodeWriter built anew from the current options, so a change to them or
 * to ErrorCorrection counts from the next call.
 */
#include "engine/barcode/QrCodeWriter.h"

namespace gamehost {

BarcodeWriter QrCodeWriter::Writer() const {
    return {.Format = BarcodeFormat::QrCode, .Margin = Options.Margin, .ErrorCorrection = ErrorCorrection};
}

Result<std::shared_ptr<BarcodeMatrix>> QrCodeWriter::Encode(const std::string& text) const {
    return Writer().Encode(text, Options.Width, Options.Height);
}

Result<Handle<Texture>> QrCodeWriter::Write(const std::string& text) const {
    return Writer().Write(text, Options.Width, Options.Height);
}

}  // namespace gamehost
