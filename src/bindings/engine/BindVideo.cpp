#include "bindings/Bindings.h"
#include "engine/video/MovieMaterial.h"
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

    const Module kit = globals.Open("AudioKit");
    kit.Class<MoviePlayer>("AudioKitMana.Player")
        .Method<&MoviePlayer::SetFile>("SetFile")
        .Method<&MoviePlayer::Start>("Start")
        .Method<&MoviePlayer::Stop>("Stop")
        .Method<&MoviePlayer::Pause>("Pause")
        .Method<&MoviePlayer::GetStatus>("GetStatus")
        .Property<&MoviePlayer::Loop, &MoviePlayer::SetLoop>("Loop")
        .Getter<&MoviePlayer::IsPaused>("IsPaused")
        .Getter<&MoviePlayer::Time>("Time")
        .Getter<&MoviePlayer::Info>("MovieInfo")
        .Getter<&MoviePlayer::FrameInfo>("FrameInfo")
        .Getter<&MoviePlayer::CuePoints>("CuePoints")
        .Getter<&MoviePlayer::Subtitle>("Subtitle")
        .Getter<&MoviePlayer::GetTexture>("Texture")
        .Event<&MoviePlayer::OnStatusChange>("OnStatusChange")
        .Event<&MoviePlayer::OnCuePoint>("OnCuePoint")
        .Event<&MoviePlayer::OnSubtitleChange>("OnSubtitleChange")
        .Field<&MoviePlayer::ShaderDispatch>("ShaderDispatch");
    kit.Enum<MovieStatus>("AudioKitMana.Player.Status");
    kit.Enum<MovieAlphaMode>("AudioKitMana.MovieInfo.AlphaMode");
    kit.Class<MovieInfo>("AudioKitMana.MovieInfo")
        .Getter<&MovieInfo::Width>("Width")
        .Getter<&MovieInfo::Height>("Height")
        .Getter<&MovieInfo::Length>("Length")
        .Getter<&MovieInfo::FrameRate>("FrameRate")
        .Getter<&MovieInfo::HasSound>("HasSound")
        .Getter<&MovieInfo::HasSubtitles>("HasSubtitles")
        .Getter<&MovieInfo::Alpha>("Alpha");
    kit.Class<MovieCuePoint>("AudioKitMana.CuePoint")
        .Getter<&MovieCuePoint::Index>("Index")
        .Getter<&MovieCuePoint::Name>("Name")
        .Getter<&MovieCuePoint::Time>("Time");
    kit.Class<MovieFrameInfo>("AudioKitMana.FrameInfo")
        .Getter<&MovieFrameInfo::Index>("Index")
        .Getter<&MovieFrameInfo::Time>("Time");

    kit.Class<MovieMaterial, Behaviour>("AudioKitManaMovieMaterialBase")
        .Field<&MovieMaterial::MoviePath>("MoviePath")
        .Field<&MovieMaterial::PlayOnStart>("PlayOnStart")
        .Field<&MovieMaterial::Additive>("Additive")
        .Event<&MovieMaterial::OnApplicationPause>("OnApplicationPause")
        .Getter<&MovieMaterial::Player>("Player");
    kit.Class<MovieRenderer, MovieMaterial>("AudioKitManaMovieRenderer");
    kit.Class<MovieGraphic, MovieMaterial>("AudioKitManaMovieGraphic");
}

}  // namespace gamehost
