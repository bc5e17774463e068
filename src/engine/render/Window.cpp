#include "engine/render/Window.h"

#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "base/ScopeExit.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/PicturePace.h"
#include "engine/render/Rendering.h"
#include "engine/render/WindowInput.h"
#include "engine/render/gl/GlContext.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

/// Leaves room for the window's frame.
constexpr float kMostOfDesktop = 0.92f;

SDL_Window* window = nullptr;
Vector2 windowSize{1};
WindowInput input;
std::string ownClipboard;
/// Whether the window's pixels can stand for the screen's picture.
bool hasDepth = false;
/// Whether the window has lost what it showed, or shows another size of it.
bool mustDraw = true;
PicturePace pace;

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

glm::ivec2 Rounded(Vector2 size) {
    return glm::clamp(glm::round(size), 1.0f, static_cast<float>(Screen::kMaxSide));
}

glm::ivec2 SizeThatFits() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSize();
    const Vector2 room = Vector2(desktop.w, desktop.h) * kMostOfDesktop / ScreenSize();
    return Rounded(ScreenSize() * std::min({room.x, room.y, 1.0f}));
}

/// The screen keeps its number of pixels to each of the window's.
void Resize(Vector2 size) {
    // Kept unrounded, or the many small steps of a drag would add up to a distortion. Scripts may change the
    // screen.
    static Vector2 exact{};
    if (Rounded(exact) != Rounded(ScreenSize())) exact = ScreenSize();
    exact *= size / std::exchange(windowSize, size);
    const glm::ivec2 screen = Rounded(exact);
    Screen::SetSize(screen.x, screen.y);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: mustDraw = true; return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: mustDraw = true; return Resize(Rounded({event.data1, event.data2}));
        case SDL_WINDOWEVENT_FOCUS_GAINED: return MainLoop::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::InjectCancel(); return MainLoop::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: MainLoop::SetFocused(false); return MainLoop::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: mustDraw = true; return MainLoop::SetPaused(false);
        default: return;
    }
}

void PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::RequestQuit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
        input.Pass(event, windowSize);
    }
    const bool staysAwake = Screen::SleepTimeout == Screen::kNeverSleep;
    staysAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Present() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    const bool changed = std::exchange(mustDraw, false) || !Rendering::IsFrameUnchanged();
    // A fixed-step boot runs many frames to each picture that a display can show, and would spend its time
    // drawing those that nobody sees. The game's frames are all drawn: a fixed step measures them.
    const bool unpaced = Time::FixedStep() && !Application::BootEndFrame();
    if (!pace.IsDue(changed, unpaced, PicturePace::Clock::now())) return;
    // A window of the screen's size is drawn into straight; one of another size is given a filtered copy.
    if (width == Screen::Width() && height == Screen::Height() && hasDepth) {
        Rendering::DrawFrameIntoWindow();
    } else {
        const auto screen = Rendering::DrawFrame();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen->Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, screen->Width(), screen->Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    SDL_GL_SwapWindow(window);
    pace.Shown(PicturePace::Clock::now());
}

void Configure() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, the library falls back on a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

SDL_GLContext OpenWithContext(const std::string& title) {
    // Through GLX, the library's choice on X11: with Mesa's software renderer, EGL would send each frame to the X
    // server through its socket, where GLX puts it in shared memory.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // As deep as the screen's picture, which the frame is drawn in place of.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = SizeThatFits();
    windowSize = size;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window ? SDL_GL_CreateContext(window) : nullptr;
}

void Close() {
    window = nullptr;
    SDL_Quit();
}

}  // namespace

Status Window::Open(const std::string& title) {
    // The graphics driver takes as long to load as the window system to connect, which needs no driver. Joined
    // also when the window library cannot be loaded.
    std::jthread driver(GlContext::LoadDriver);
    Configure();
    const bool connected = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    driver.join();
    SDL_GLContext context = connected ? OpenWithContext(title) : nullptr;
    if (!context) {
        const ScopeExit close(Close);
        return Fail("cannot open a window ({0}); --headless runs without one", SDL_GetError());
    }
    // The frame driver sets the pace.
    SDL_GL_SetSwapInterval(0);
    int depthBits = 0;
    hasDepth = SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits >= 24;
    GlContext::Adopt([context] { SDL_GL_DeleteContext(context), Close(); });
    MainLoop::On(MainLoop::Phase::Events, PumpEvents);
    MainLoop::On(MainLoop::Phase::Draw, Present);
    return {};
}

std::string Window::Clipboard() {
    if (!window) return ownClipboard;
    char* text = SDL_GetClipboardText();
    const ScopeExit release([text] { SDL_free(text); });
    return text ? text : "";
}

void Window::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (window) SDL_SetClipboardText(text.c_str());
}

}  // namespace gamehost
