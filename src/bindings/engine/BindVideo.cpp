#include "bindings/Bindings.h"
#include "engine/video/VideoPlayer.h"

namespace gamehost {

void BindVideo(Module& globals) {
    globals.Class<VideoPlayer, Behaviour>("Engine.Video.VideoPlayer")
        .Method<&VideoPlayer::Open>("Open")
        .Method<&VideoPlayer::Play>("Play")
        .Method<&VideoPlayer::Pause>("Pause")
        .Method<&VideoPlayer::Stop>("Stop")
        .Method<&VideoPlayer::Seek>("Seek")
        .Field<&VideoPlayer::Loop>("Loop")
        .Getter<&VideoPlayer::GetTexture>("Texture")
        .Getter<&VideoPlayer::Time>("Time")
        .Getter<&VideoPlayer::Length>("Length")
        .Getter<&VideoPlayer::Width>("Width")
        .Getter<&VideoPlayer::Height>("Height")
        .Getter<&VideoPlayer::IsPlaying>("IsPlaying")
        .Event<&VideoPlayer::Ready>("Ready")
        .Event<&VideoPlayer::Finished>("Finished")
        .Event<&VideoPlayer::Failed>("Failed")
        .Event<&VideoPlayer::FrameShown>("FrameShown")
        .Event<&VideoPlayer::Sought>("Sought");
}

}  // namespace gamehost
