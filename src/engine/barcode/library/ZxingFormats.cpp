/*
 * Translates formats both ways through one table indexed by our enum's values, so the table and
 * the enum must keep the same order.
 */
#include "engine/barcode/library/ZxingFormats.h"

#include <array>

namespace gamehost {
namespace {

using ZXing::BarcodeFormat;

/// Ours in their order, beside the library's.
constexpr std::array kFormats = {
    BarcodeFormat::None,       BarcodeFormat::Aztec,       BarcodeFormat::Codabar, BarcodeFormat::Code39,
    BarcodeFormat::Code93,     BarcodeFormat::Code128,     BarcodeFormat::DataBar, BarcodeFormat::DataBarExpanded,
    BarcodeFormat::DataMatrix, BarcodeFormat::EAN8,        BarcodeFormat::EAN13,   BarcodeFormat::ITF,
    BarcodeFormat::MaxiCode,   BarcodeFormat::PDF417,      BarcodeFormat::QRCode,  BarcodeFormat::UPCA,
    BarcodeFormat::UPCE,       BarcodeFormat::MicroQRCode,
};

}  // namespace

ZXing::BarcodeFormat ToZxing(gamehost::BarcodeFormat format) {
    // Throws std::out_of_range for a value beyond the table's 18 entries.
    return kFormats.at(static_cast<std::size_t>(format));
}

gamehost::BarcodeFormat FromZxing(ZXing::BarcodeFormat format) {
    for (std::size_t i = 0; i < kFormats.size(); ++i)
        if (kFormats[i] == format) return static_cast<gamehost::BarcodeFormat>(i);
    // A library format that the table lacks comes back as None.
    return gamehost::BarcodeFormat::None;
}

}  // namespace gamehost
