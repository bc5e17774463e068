#pragma once

#include "base/Callback.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Playback;
class VideoDecoder;

/// Plays a movie into a texture, and its sound through the mixer. Its clock is the unscaled game time, and the
/// frame due is in `Texture` by the end of each frame; under a fixed frame step the frame waits for it, so runs
/// repeat exactly. It plays while it is active and enabled. Main thread only.
class VideoPlayer : public Behaviour {
public:
    using EventHandler = Callback<struct VideoEventKind, void(Handle<VideoPlayer>)>;
    using ErrorEventHandler = Callback<struct VideoErrorKind, void(Handle<VideoPlayer>, OptionalText)>;
    using FrameReadyEventHandler = Callback<struct VideoFrameKind, void(Handle<VideoPlayer>, std::int64_t)>;
    using TimeEventHandler = Callback<struct VideoTimeKind, void(Handle<VideoPlayer>, double)>;

    /// Starts again at the end.
    bool Loop = false;

    /// When the movie is open, at the next frame.
    EventHandler Ready;
    /// At the end of a movie that does not loop.
    EventHandler Finished;
    /// With the reason, at the next frame: the movie cannot be opened or decoded.
    ErrorEventHandler Failed;
    /// With the frame's index, once it is in the texture.
    FrameReadyEventHandler FrameShown;
    /// With the time reached, once its frame is in the texture.
    TimeEventHandler Sought;

    VideoPlayer();
    ~VideoPlayer() override;

    /// A file, or the name of a packaged file. Stops what played before.
    void Open(const std::string& path);
    void Play();
    void Pause();
    /// Back to the start, paused.
    void Stop();
    /// Clamped to the movie.
    void Seek(double seconds);

    /// The current frame; transparent until the first is shown, and empty before a movie is open.
    Handle<Texture> GetTexture() const { return m_texture; }
    double Time() const { return m_time; }
    /// In seconds, as the movie's container tells it.
    double Length() const;
    int Width() const;
    int Height() const;
    bool IsPlaying() const { return m_playing; }
    /// Null before a movie is open.
    const VideoDecoder* Decoder() const { return m_decoder.get(); }

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    void OnLateFrame() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void Close();
    void Fail(std::string reason);
    void ShowDueFrame();
    void StartSound();
    void StopSound();

    std::shared_ptr<VideoDecoder> m_decoder;
    std::shared_ptr<Playback> m_sound;
    Handle<Texture> m_texture;
    double m_time = 0;
    bool m_playing = false;
    /// The clock waits for the frame in which playing began, so that the first frame is shown at 0.
    bool m_started = false;
    bool m_readyDue = false;
    std::optional<std::string> m_failureDue;
    std::optional<double> m_soughtDue;
};

}  // namespace gamehost
