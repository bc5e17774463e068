#pragma once

namespace gamehost {

/// The symbologies that the writer makes and the reader finds.
enum class BarcodeFormat {
    None,
    Aztec,
    Codabar,
    Code39,
    Code93,
    Code128,
    DataBar,
    DataBarExpanded,
    DataMatrix,
    Ean8,
    Ean13,
    Itf,
    MaxiCode,
    Pdf417,
    QrCode,
    UpcA,
    UpcE,
    MicroQrCode,
};

/// How much of a QR code may be lost and still read: about 7, 15, 25 and 30 percent.
enum class ErrorCorrectionLevel { L, M, Q, H };

}  // namespace gamehost
