/*
 * Turns the events of one VideoPlayer into a movie status, chapter reports and subtitle changes.
 * New connects the handlers; after that SetFile, Start, Stop and Pause drive the player, while
 * OnReady and OnFrame react to it. A Start during Prep is kept in m_startWhenReady and carried out
 * by OnReady. Frames, seeks, Stop and SetFile all move m_followed, which decides the chapters
 * reported next.
 */
#include "engine/video/MoviePlayer.h"

#include "engine/video/VideoDecoder.h"

namespace gamehost {

std::shared_ptr<MoviePlayer> MoviePlayer::New(Handle<VideoPlayer> video) {
    auto player = std::make_shared<MoviePlayer>(std::move(video));
    // weak_from_this is empty until a shared_ptr owns the object, so this cannot move into the
    // constructor.
    player->Listen();
    return player;
}

void MoviePlayer::Listen() {
    // The handlers hold a weak pointer, so the video's events do not keep this object alive.
    const std::weak_ptr<MoviePlayer> weak = weak_from_this();
    const auto with = [weak](auto body) {
        return [weak, body](Handle<VideoPlayer>, auto... arguments) {
            if (const auto self = weak.lock()) body(*self, arguments...);
        };
    };
    m_video->Ready += VideoPlayer::EventHandler(with([](MoviePlayer& self) { self.OnReady(); }));
    m_video->Failed += VideoPlayer::ErrorEventHandler(with([](MoviePlayer& self, const OptionalText&) {
        self.m_startWhenReady = false;
        self.SetStatus(MovieStatus::Error);
    }));
    m_video->Finished +=
        VideoPlayer::EventHandler(with([](MoviePlayer& self) { self.SetStatus(MovieStatus::PlayEnd); }));
    m_video->FrameShown += VideoPlayer::FrameReadyEventHandler(
        with([](MoviePlayer& self, std::int64_t index) { self.OnFrame(index); }));
    // Follow leaves out the start of its range, so the time is set just below the target: after a
    // seek to 5.0 a chapter at 5.0 is still reported.
    m_video->Sought +=
        VideoPlayer::TimeEventHandler(with([](MoviePlayer& self, double time) { self.m_followed = time - 1e-9; }));
}

void MoviePlayer::SetFile(const std::string& path) {
    m_info.reset();
    m_cuePoints.clear();
    m_frame = {};
    m_followed = -1;
    m_startWhenReady = false;
    m_paused = false;
    SetStatus(MovieStatus::Prep);
    m_video->Open(path);
    const VideoDecoder* decoder = m_video->Decoder();
    if (!decoder) return;
    m_info = std::make_shared<MovieInfo>(MovieInfo{
        decoder->Width(), decoder->Height(), decoder->Length(), decoder->FrameRate(), decoder->HasSound(),
        decoder->HasSubtitles(), decoder->HasAlpha() ? MovieAlphaMode::Alpha : MovieAlphaMode::None});
    for (const MovieText& chapter : decoder->Chapters()) {
        m_cuePoints.push_back(std::make_shared<MovieCuePoint>(
            MovieCuePoint{static_cast<int>(m_cuePoints.size()), chapter.text, chapter.start}));
    }
}

void MoviePlayer::Start() {
    m_paused = false;
    if (m_status == MovieStatus::Prep) {
        m_startWhenReady = true;
    } else if (m_status == MovieStatus::Ready || m_status == MovieStatus::Stop ||
               m_status == MovieStatus::PlayEnd) {
        if (!m_info) return;
        if (m_status == MovieStatus::PlayEnd) m_video->Stop();
        m_video->Play();
        SetStatus(MovieStatus::Playing);
    }
}

void MoviePlayer::Stop() {
    m_startWhenReady = false;
    m_paused = false;
    m_video->Stop();
    // Below 0, so that a chapter at 0 is reported again.
    m_followed = -1;
    SetStatus(MovieStatus::Stop);
}

void MoviePlayer::Pause(bool paused) {
    if (m_status != MovieStatus::Playing || m_paused == paused) return;
    m_paused = paused;
    paused ? m_video->Pause() : m_video->Play();
}

Handle<Shader> MoviePlayer::ChooseShader(bool additive) const {
    if (!ShaderDispatch || !m_info) return {};
    return ShaderDispatch(m_info, additive);
}

void MoviePlayer::SetStatus(MovieStatus status) {
    // The new status is stored before the call, so a listener that asks GetStatus sees it; a
    // repeated status is not reported.
    if (std::exchange(m_status, status) != status) OnStatusChange(status);
}

void MoviePlayer::OnReady() {
    SetStatus(MovieStatus::Ready);
    // Read after Ready was reported, so a listener that calls Stop there cancels the pending
    // start.
    if (!std::exchange(m_startWhenReady, false)) return;
    m_video->Play();
    SetStatus(MovieStatus::Playing);
}

void MoviePlayer::OnFrame(std::int64_t index) {
    const double time = m_video->Time();
    m_frame = {index, time};
    // A loop or a seek back starts the chapters again.
    if (time < m_followed) m_followed = time - 1e-9;
    Follow(m_followed, time);
    m_followed = time;

    const VideoDecoder* decoder = m_video->Decoder();
    OptionalText subtitle = decoder ? decoder->SubtitleAt(time) : std::nullopt;
    if (subtitle == m_subtitle) return;
    m_subtitle = std::move(subtitle);
    // A copy of its own, so the pointer holds through the call even if a listener changes
    // m_subtitle.
    std::string text = m_subtitle.value_or("");
    OnSubtitleChange(m_subtitle ? static_cast<void*>(text.data()) : nullptr);
}

/// Reports the cue points in (from, to].
void MoviePlayer::Follow(double from, double to) {
    // A listener may open another movie.
    const auto points = m_cuePoints;
    for (const auto& point : points) {
        // Ranges that meet report a chapter once: one at 1.04 belongs to (1.00, 1.04] and not to
        // (1.04, 1.08].
        if (point->Time > from && point->Time <= to) OnCuePoint(point);
    }
}

}  // namespace gamehost
