#pragma once

#include "engine/video/MoviePlayer.h"

namespace gamehost {

/// Shows the frames of its own movie player, on the object's renderer or graphic as the derived class decides,
/// pausing with the app. The shader that shows them is the scripts' choice, asked once each movie is open, or the
/// one that the object draws with. The player drives a `VideoPlayer` that the material adds beside itself.
class MovieMaterial : public Behaviour {
public:
    using OnAppPauseCallback = Callback<struct MovieAppPauseKind, void(Handle<MovieMaterial>, bool)>;

    /// Opened at creation when set, and played then with `PlayOnStart`.
    std::string MoviePath;
    bool PlayOnStart = false;
    /// For the shader choice: whether the frames add to what lies below.
    bool Additive = false;
    /// After the app paused or resumed, and the movie with it.
    OnAppPauseCallback OnApplicationPause;

    const std::shared_ptr<MoviePlayer>& Player() const { return m_player; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

    /// Each frame shown, with the shader chosen for the movie, if any.
    virtual void Show(const Handle<Texture>& frame, const Handle<Shader>& shader) = 0;

private:
    std::shared_ptr<MoviePlayer> m_player;
    Handle<Shader> m_shader;
    bool m_chosen = false;
    bool m_pausedByApp = false;
};

/// Shows a movie on the object's renderer, in the main texture of its own copy of the material.
class MovieRenderer final : public MovieMaterial {
protected:
    void Show(const Handle<Texture>& frame, const Handle<Shader>& shader) override;
};

/// Shows a movie in the object's `RawImage`, which it adds when there is none.
class MovieGraphic final : public MovieMaterial {
protected:
    void Show(const Handle<Texture>& frame, const Handle<Shader>& shader) override;
};

}  // namespace gamehost
