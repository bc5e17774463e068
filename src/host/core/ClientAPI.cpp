#include "host/core/ClientAPI.h"

#include "base/Text.h"
#include "base/Tokens.h"
#include "base/Utf.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Screen.h"
#include "engine/device/Java.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/dialogs/LogViewer.h"
#include "engine/ui/dialogs/MessageBox.h"
#include "host/core/LibConst.h"
#include "lua/Reference.h"

namespace gamehost {
namespace {

constexpr float kShortestTimeout = 0.001f;
constexpr float kLongestTimeout = 2'147'483;

OptionalText lastError;

std::optional<HttpResponse> Fetch(std::string_view caller, std::string method, const std::string& url,
                                  float timeout) {
    if (std::isnan(timeout) || timeout < 0 || timeout > kLongestTimeout)
        throw Error("the time-out {0} is out of range", timeout);
    // To the client, 0 would mean no limit.
    timeout = std::max(timeout, kShortestTimeout);
    HttpResponse response = HttpClient::Send(
        {.url = url, .method = std::move(method), .timeout = timeout, .stallTimeout = 0, .http10 = true});
    if (response) return response;

    lastError = Format("{0} Exception: [{1}][{2}]", caller, url, response.ErrorText());
    EngineLog::Error(MaskTokens(*lastError));
    return std::nullopt;
}

std::string ReadChipName() {
    constexpr int kBufferSize = 8192;
    const JavaObject file = JavaClass("java.io.FileReader").New("/proc/cpuinfo");
    const JavaObject reader = JavaClass("java.io.BufferedReader").New(file, kBufferSize);
    while (const auto line = reader.Call<OptionalText>("readLine")) {
        if (line->find("Hardware") != std::string::npos)
            return std::string(Trim(Replace(Replace(*line, "Hardware", ""), ":", "")));
    }
    return {};
}

}  // namespace

void ClientAPI::StartClientTime() {
    if (_clientTime) _clientTime->Start();
}

void ClientAPI::LogClientTime(std::string_view msg) {
    EngineLog::Warning("LogClientTime:{0}", msg);
}

// The scene

void ClientAPI::LoadScene(std::string_view name, const lua::Function& callback) {
    Scenes::Load(name)->Completed += [callback](const std::shared_ptr<AsyncOperation>& load) {
        if (callback && !load->FailureReason()) callback.Call();
    };
}

Handle<SceneObject> ClientAPI::Raycast(const Ray& ray, float dist) {
    const auto hit = Physics::Raycast(ray, dist);
    return hit ? &hit->Collider->Owner() : nullptr;
}

// The phone

std::string_view ClientAPI::GetEnginePlatform() {
    return LibConst::PlatformName;
}

std::string ClientAPI::FetchSocInfo() {
    try {
        return ReadChipName();
    } catch (const JavaError& error) {
        EngineLog::Error("{0}", error);
        return {};
    }
}

void ClientAPI::SetResolution(int width, int height, bool /*fullscreen*/) {
    Screen::SetSize(width, height);
}

int ClientAPI::GetKeyboardHeight() {
    const auto view = JavaObject::Activity().Get<JavaObject>("player").Call<JavaObject>("getView");
    const JavaObject visible = JavaClass("android.graphics.Rect").New();
    view.Call("getWindowVisibleDisplayFrame", visible);
    return Screen::Height() - visible.Call<int>("height");
}

bool ClientAPI::IsKeyboardVisible() {
    return OnScreenKeyboard::IsVisible();
}

// Dialogs

void ClientAPI::ShowLogWindow(bool show) {
    const auto reporter = SceneObject::Find("Reporter");
    if (const auto viewer = reporter ? reporter->GetComponent<LogViewer>() : nullptr) viewer->SetShown(show);
}

Handle<MessageBox> ClientAPI::ShowMessageBox(const OptionalText& message, const OptionalText& title,
                                             Action<DialogResult> onFinished, MessageBoxButtons buttons) {
    return MessageBox::Show(message.value_or(""), title.value_or(""), std::move(onFinished), buttons);
}

// HTTP

std::string ClientAPI::HTTPGetText(const std::string& url, float timeout) {
    const auto response = Fetch("HTTPGetText", "GET", url, timeout);
    return response ? DecodeText(AsText(response->body)) : std::string();
}

bool ClientAPI::HTTPUrlExists(const std::string& url, float timeout) {
    return Fetch("HTTPUrlExists", "HEAD", url, timeout).has_value();
}

const OptionalText& ClientAPI::GetLastError() {
    return lastError;
}

// Texts

std::string ClientAPI::GetShortString(std::string_view str, int count) {
    const std::u16string units = ToUtf16(str);
    if (count < 0 || count > std::ssize(units))
        throw Error("the count {0} is out of range for a text of length {1}", count, units.size());
    return ToUtf8(std::u16string_view(units).substr(0, count));
}

std::string ClientAPI::BytesToString(ByteView bytes) {
    return DecodeUtf8(AsText(bytes));
}

}  // namespace gamehost
