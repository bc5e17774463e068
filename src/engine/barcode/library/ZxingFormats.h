#pragma once

#include <ZXing/BarcodeFormat.h>

#include "engine/barcode/BarcodeFormat.h"

namespace gamehost {

/// Between our formats and the library's, for the codec alone.
ZXing::BarcodeFormat ToZxing(BarcodeFormat format);
BarcodeFormat FromZxing(ZXing::BarcodeFormat format);

}  // namespace gamehost
