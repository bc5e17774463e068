#pragma once

#include "engine/render/Bitmap.h"

namespace gamehost {

/// PNG and JPG. Any thread.
class ImageCodec {
public:
    struct Size {
        int width, height;
    };

    /// From the header alone, which it checks as `Decode` does; the rest of the file may still prove bad.
    static Result<Size> ReadSize(ByteView file);
    /// Tells the format by the content. A picture beyond `Bitmap::kMaxSide` is refused before memory is taken.
    static Result<Bitmap> Decode(ByteView file);

    static Bytes EncodePng(const Bitmap& bitmap);
    /// `quality` is clamped to 1 to 100. The alpha channel is dropped.
    static Bytes EncodeJpg(const Bitmap& bitmap, int quality = 75);
};

}  // namespace gamehost
