#include "Fuzz.h"
#include "engine/barcode/BarcodeReader.h"

namespace gamehost::fuzz {

/// The first byte gives the width of a grey picture that the rest fills, row by row.
void Feed(ByteView input) {
    if (input.size() < 2) return;
    const int width = 1 + input[0];
    const int height = static_cast<int>((input.size() - 1 + width - 1) / width);
    Bitmap picture(width, height);
    for (std::size_t i = 1; i < input.size(); ++i) {
        const std::uint8_t grey = input[i];
        picture.Pixels()[i - 1] = {grey, grey, grey, 255};
    }
    BarcodeReader().Decode(picture);
}

}  // namespace gamehost::fuzz
