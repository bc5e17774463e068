#include "bindings/Bindings.h"
#include "engine/video/MovieMaterial.h"
#include "engine/video/VideoPlayer.h"

namespace gamehost {

void BindVideo(Module& globals) {
    // Its clock is the unscaled game time, and the frame due is in `Texture` by the end of each frame; it plays
    // while it is active and enabled.
    globals
        .Class<VideoPlayer, Behaviour>("Engine.Video.VideoPlayer")
        // (path) Opens a movie file, or a packaged file of that name, paused at its start, and stops what played
        // before; one that cannot be opened is logged and raises `Failed`.
        .Method<&VideoPlayer::Open>("Open")
        // Plays the open movie, with its sound, from where it is.
        .Method<&VideoPlayer::Play>("Play")
        // Stops the clock where it is.
        .Method<&VideoPlayer::Pause>("Pause")
        // Goes back to the start, paused.
        .Method<&VideoPlayer::Stop>("Stop")
        // (seconds) Moves to that time, kept within the movie, and raises `Sought` once its frame is shown.
        .Method<&VideoPlayer::Seek>("Seek")
        // Whether it starts again at the end.
        .Field<&VideoPlayer::Loop>("Loop")
        // The current frame; transparent until the first is shown, and nil before a movie is open.
        .Getter<&VideoPlayer::GetTexture>("Texture")
        // Seconds into the movie.
        .Getter<&VideoPlayer::Time>("Time")
        // The movie's length in seconds, as its container tells it; 0 before a movie is open.
        .Getter<&VideoPlayer::Length>("Length")
        // The width of its frames in pixels; 0 before a movie is open.
        .Getter<&VideoPlayer::Width>("Width")
        // The height of its frames in pixels; 0 before a movie is open.
        .Getter<&VideoPlayer::Height>("Height")
        // Whether the clock runs: false when paused, stopped, failed or finished.
        .Getter<&VideoPlayer::IsPlaying>("IsPlaying")
        // At the frame after a movie was opened, with the player.
        .Event<&VideoPlayer::Ready>("Ready")
        // At the end of a movie that does not loop, with the player.
        .Event<&VideoPlayer::Finished>("Finished")
        // At the next frame once the movie cannot be opened or decoded, with the player and the reason; it
        // pauses.
        .Event<&VideoPlayer::Failed>("Failed")
        // Once a frame is in the texture, with the player and the frame's index.
        .Event<&VideoPlayer::FrameShown>("FrameShown")
        // Once the frame of a `Seek` is in the texture, with the player and the time reached.
        .Event<&VideoPlayer::Sought>("Sought");

    const Module kit = globals.Open("AudioKit");
    // It drives the video player on its material's object, and reports its chapters as cue points and its first
    // text stream as subtitles.
    kit.Class<MoviePlayer>("AudioKitMana.Player")
        // (path) Opens a movie file, or a packaged file of that name, and stops what played before; a movie that
        // cannot be opened ends in `Error`.
        .Method<&MoviePlayer::SetFile>("SetFile")
        // Plays from where it is, as soon as the movie is open; a movie that played to its end starts again.
        .Method<&MoviePlayer::Start>("Start")
        // Goes back to the start, with the status `Stop`.
        .Method<&MoviePlayer::Stop>("Stop")
        // (paused) Pauses a playing movie, or lets it go on; the status stays `Playing`.
        .Method<&MoviePlayer::Pause>("Pause")
        // Where the movie is: nothing open or stopped, opening, ready, playing, played to the end, or failed.
        .Method<&MoviePlayer::GetStatus>("GetStatus")
        // Whether it starts again at the end.
        .Property<&MoviePlayer::Loop, &MoviePlayer::SetLoop>("Loop")
        // Whether `Pause` paused it.
        .Getter<&MoviePlayer::IsPaused>("IsPaused")
        // Seconds into the movie.
        .Getter<&MoviePlayer::Time>("Time")
        // What the open movie is; nil before one is open.
        .Getter<&MoviePlayer::Info>("MovieInfo")
        // A copy of what the frame last shown is; its index is -1 before the first.
        .Getter<&MoviePlayer::FrameInfo>("FrameInfo")
        // The movie's chapters, in the order of their times; empty before a movie is open.
        .Getter<&MoviePlayer::CuePoints>("CuePoints")
        // The subtitle showing at the frame last shown, or nil.
        .Getter<&MoviePlayer::Subtitle>("Subtitle")
        // The current frame; nil before a movie is open.
        .Getter<&MoviePlayer::GetTexture>("Texture")
        // Whenever the status changes, with the new one.
        .Event<&MoviePlayer::OnStatusChange>("OnStatusChange")
        // When playing reaches the start of a chapter, with its cue point.
        .Event<&MoviePlayer::OnCuePoint>("OnCuePoint")
        // When another subtitle shows, with a pointer to its UTF-8 text ended by a zero, valid during the call,
        // or a null one once none shows; `Subtitle` gives the same as a text.
        .Event<&MoviePlayer::OnSubtitleChange>("OnSubtitleChange")
        // Asked once each movie shows its first frame, with its `MovieInfo` and whether its frames add to what
        // lies below; gives the shader that shows them, or nil for the one the object draws with.
        .Field<&MoviePlayer::ShaderDispatch>("ShaderDispatch");
    kit.Enum<MovieStatus>("AudioKitMana.Player.Status");
    kit.Enum<MovieAlphaMode>("AudioKitMana.MovieInfo.AlphaMode");
    kit.Class<MovieInfo>("AudioKitMana.MovieInfo")
        // The width of its frames in pixels.
        .Getter<&MovieInfo::Width>("Width")
        // The height of its frames in pixels.
        .Getter<&MovieInfo::Height>("Height")
        // Its length in seconds; 0 when the container does not tell.
        .Getter<&MovieInfo::Length>("Length")
        // Frames a second.
        .Getter<&MovieInfo::FrameRate>("FrameRate")
        // Whether it has a sound stream, which plays through the mixer.
        .Getter<&MovieInfo::HasSound>("HasSound")
        // Whether it has a text stream, which `Subtitle` shows.
        .Getter<&MovieInfo::HasSubtitles>("HasSubtitles")
        // Whether its frames carry transparency.
        .Getter<&MovieInfo::Alpha>("Alpha");
    kit.Class<MovieCuePoint>("AudioKitMana.CuePoint")
        // Its place among the chapters, from 0 in the order of their times.
        .Getter<&MovieCuePoint::Index>("Index")
        // The chapter's title.
        .Getter<&MovieCuePoint::Name>("Name")
        // Seconds from the start of the movie to the chapter's.
        .Getter<&MovieCuePoint::Time>("Time");
    kit.Class<MovieFrameInfo>("AudioKitMana.FrameInfo")
        // The frame's index in the movie, from 0; -1 before the first is shown.
        .Getter<&MovieFrameInfo::Index>("Index")
        // Seconds into the movie when it was shown.
        .Getter<&MovieFrameInfo::Time>("Time");

    // It shows the frames of its own movie player, through a `VideoPlayer` that it adds beside itself, and pauses
    // with the app.
    kit.Class<MovieMaterial, Behaviour>("AudioKitManaMovieMaterialBase")
        // The movie opened when it is made, if any.
        .Field<&MovieMaterial::MoviePath>("MoviePath")
        // Whether the movie of `MoviePath` plays as soon as it is open.
        .Field<&MovieMaterial::PlayOnStart>("PlayOnStart")
        // Whether the frames add to what lies below, as `ShaderDispatch` is told.
        .Field<&MovieMaterial::Additive>("Additive")
        // After the app paused or resumed, and the movie with it, with the material and whether it paused.
        .Event<&MovieMaterial::OnApplicationPause>("OnApplicationPause")
        // Its own movie player.
        .Getter<&MovieMaterial::Player>("Player");
    kit.Class<MovieRenderer, MovieMaterial>("AudioKitManaMovieRenderer");
    kit.Class<MovieGraphic, MovieMaterial>("AudioKitManaMovieGraphic");
}

}  // namespace gamehost
