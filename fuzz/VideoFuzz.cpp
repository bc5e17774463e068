#include "Fuzz.h"
#include "engine/video/VideoDecoder.h"

namespace gamehost::fuzz {

/// A movie that opens is played to its end, or for ten seconds of it, frames and sound alike.
void Feed(ByteView input) {
    auto decoder = VideoDecoder::Open(*FileRange::Open(AsFile(input)));
    if (!decoder) return;
    std::vector<float> sound;
    for (int frame = 0; frame < 100 && !(*decoder)->Ended() && !(*decoder)->Failure(); ++frame) {
        if (auto taken = (*decoder)->TakeFrame(frame * 0.1, true)) (*decoder)->Recycle(std::move(taken->pixels));
        sound.clear();
        (*decoder)->ReadSound(sound, 4410, true);
        if (frame == 50) (*decoder)->Seek(1);
    }
}

}  // namespace gamehost::fuzz
