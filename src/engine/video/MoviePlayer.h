#pragma once

#include "base/Callback.h"
#include "engine/render/Shader.h"
#include "engine/video/VideoPlayer.h"

namespace gamehost {

/// Stop: nothing open, or stopped. Prep: opening. Ready: open and waiting to start. PlayEnd: played to the end.
enum class MovieStatus { Stop, Prep, Ready, Playing, PlayEnd, Error };
enum class MovieAlphaMode { None, Alpha };

/// What the open movie is.
class MovieInfo {
public:
    int Width = 0;
    int Height = 0;
    /// In seconds; 0 when the container does not tell.
    double Length = 0;
    double FrameRate = 0;
    bool HasSound = false;
    bool HasSubtitles = false;
    MovieAlphaMode Alpha = MovieAlphaMode::None;
};

/// A chapter of the movie, reported when playing reaches its start.
class MovieCuePoint {
public:
    /// From 0, in the order of their times.
    int Index = 0;
    /// The chapter's title.
    std::string Name;
    /// In seconds.
    double Time = 0;
};

/// The frame last shown.
class MovieFrameInfo {
public:
    std::int64_t Index = -1;
    double Time = 0;
};

/// The movie side of the audio middleware: one `VideoPlayer`, whose progress it reports as a status, its chapters
/// as cue points and its first text stream as subtitles, and which lets scripts choose the shader that shows its
/// frames. It is made by a movie material and drives the player on the material's object. Main thread only.
class MoviePlayer : public std::enable_shared_from_this<MoviePlayer> {
public:
    using StatusChangeCallback = Callback<struct MovieStatusKind, void(MovieStatus)>;
    using CuePointCallback = Callback<struct MovieCuePointKind, void(std::shared_ptr<MovieCuePoint>)>;
    /// Gets the subtitle's UTF-8 text, ended by a zero, or null once none shows; valid during the call. `Subtitle`
    /// gives the same as a text.
    using SubtitleChangeCallback = Callback<struct MovieSubtitleKind, void(void*)>;
    /// Gets the movie and whether its frames are to be added to what lies below; gives the shader, or none for
    /// the material's own.
    using ShaderDispatchCallback =
        Callback<struct MovieShaderKind, Handle<Shader>(std::shared_ptr<MovieInfo>, bool)>;

    StatusChangeCallback OnStatusChange;
    CuePointCallback OnCuePoint;
    SubtitleChangeCallback OnSubtitleChange;
    ShaderDispatchCallback ShaderDispatch;

    /// Listens to the video player for as long as it lives itself.
    static std::shared_ptr<MoviePlayer> New(Handle<VideoPlayer> video);
    explicit MoviePlayer(Handle<VideoPlayer> video) : m_video(std::move(video)) {}

    /// A file, or a packaged file's name; stops what played before. A movie that cannot be opened ends in Error.
    void SetFile(const std::string& path);
    /// Plays from where it is, as soon as the movie is open.
    void Start();
    /// Back to the start.
    void Stop();
    void Pause(bool paused);
    bool IsPaused() const { return m_paused; }
    bool Loop() const { return m_video->Loop; }
    void SetLoop(bool loop) { m_video->Loop = loop; }

    MovieStatus GetStatus() const { return m_status; }
    double Time() const { return m_video->Time(); }
    /// None before a movie is open.
    std::shared_ptr<MovieInfo> Info() const { return m_info; }
    std::shared_ptr<MovieFrameInfo> FrameInfo() const { return std::make_shared<MovieFrameInfo>(m_frame); }
    std::vector<std::shared_ptr<MovieCuePoint>> CuePoints() const { return m_cuePoints; }
    const OptionalText& Subtitle() const { return m_subtitle; }
    Handle<Texture> GetTexture() const { return m_video->GetTexture(); }

    /// The scripts' choice, or none.
    Handle<Shader> ChooseShader(bool additive) const;

private:
    void Listen();
    void SetStatus(MovieStatus status);
    void OnReady();
    void OnFrame(std::int64_t index);
    void Follow(double from, double to);

    Handle<VideoPlayer> m_video;
    MovieStatus m_status = MovieStatus::Stop;
    bool m_startWhenReady = false;
    bool m_paused = false;
    std::shared_ptr<MovieInfo> m_info;
    std::vector<std::shared_ptr<MovieCuePoint>> m_cuePoints;
    MovieFrameInfo m_frame;
    /// The time up to which cue points were reported.
    double m_followed = -1;
    OptionalText m_subtitle;
};

}  // namespace gamehost
