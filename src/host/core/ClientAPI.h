#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Stopwatch.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "host/core/Log.h"

namespace gamehost {

class MessageBox;
enum class DialogResult;
enum class MessageBoxButtons;

namespace lua {
class Function;
}

/// The host's services for scripts. All are static and for the main thread; the host adds no such component.
class ClientAPI : public Behaviour {
public:
    /// The one created last.
    static inline Handle<ClientAPI> Instance;
    /// For scripts; the host never starts it.
    static inline std::shared_ptr<Stopwatch> StopWatch = std::make_shared<Stopwatch>();
    /// The client clock, which runs from the creation of the boot scene.
    static inline std::shared_ptr<Stopwatch> _clientTime = std::make_shared<Stopwatch>();

    static void StartClientTime();
    /// Marks a step of the boot in the engine log.
    static void LogClientTime(std::string_view msg);
    static void Log(LogLevel logLevel, std::string_view msg) { Log::DoLog(msg, logLevel); }

    /// In place of the loaded scenes, at the next frame. `callback` may be empty; it is called once the scene
    /// stands, unless its script state has closed by then.
    static void LoadScene(std::string_view name, const lua::Function& callback);
    static void DestroySceneObject(SceneObject& ob) { ob.Destroy(); }
    /// The object of the nearest collider within `dist`.
    static Handle<SceneObject> Raycast(const Ray& ray, float dist);

    static std::string_view GetEnginePlatform();
    /// The name of the phone's chip, or the empty text.
    static std::string FetchSocInfo();
    /// A phone's game always fills the screen, so the mode changes nothing.
    static void SetResolution(int width, int height, bool fullscreen);
    /// The pixels that the on-screen keyboard covers.
    static int GetKeyboardHeight();
    static bool IsKeyboardVisible();

    /// Acts on the log viewer of the active object "Reporter", if there is one.
    static void ShowLogWindow(bool show);
    static Handle<MessageBox> ShowMessageBox(const OptionalText& message, const OptionalText& title,
                                             Action<DialogResult> onFinished, MessageBoxButtons buttons);

    // Both stop the frame for up to `timeout` seconds. A failure is logged and kept for `GetLastError`.
    /// Empty after a failure.
    static std::string HTTPGetText(const std::string& url, float timeout);
    static bool HTTPUrlExists(const std::string& url, float timeout);
    static const OptionalText& GetLastError();

    /// The first `count` 16-bit units; throws when there are fewer.
    static std::string GetShortString(std::string_view str, int count);
    static std::string BytesToString(ByteView bytes);
    static ByteView StringToBytes(std::string_view str) { return AsBytes(str); }

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace gamehost
