#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/barcode/BarcodeFormat.h"
#include "engine/barcode/BarcodeOptions.h"

namespace gamehost {

/// A code that the library read, in the picture's pixels from its top left.
struct FoundBarcode {
    std::string text;
    BarcodeFormat format = BarcodeFormat::None;
    std::vector<std::pair<int, int>> corners;
};

/// The barcode library's work, in a shared object of its own beside the program, which is opened when a script
/// first reads or writes a code: a game that does neither does not load the library. Its functions take and give
/// only what is declared in headers, so the shared object needs nothing of the program. Any thread.
struct BarcodeCodec {
    /// The codes in a grey picture given from its bottom row: every one, or with `all` false the first alone. The
    /// library's own failures on pictures that hold nothing it can read count as nothing found.
    std::vector<FoundBarcode> (*read)(std::span<const std::uint8_t> bottomFirst, int width, int height,
                                      const DecodingOptions& options, bool all);
    /// The modules of a code from its top row, one byte each; or why it cannot be made.
    std::optional<std::string> (*encode)(const std::string& text, BarcodeFormat format, int margin,
                                         ErrorCorrectionLevel correction, int width, int height,
                                         std::vector<std::uint8_t>& modules);
    /// The library's name of a format.
    std::string (*name)(BarcodeFormat format);

    /// Opened at the first call, from the shared object or, where a program links it in, from the program. Throws
    /// when there is neither.
    static const BarcodeCodec& Loaded();
};

}  // namespace gamehost

/// What the shared object exports.
extern "C" const gamehost::BarcodeCodec* GamehostBarcodeCodec();
