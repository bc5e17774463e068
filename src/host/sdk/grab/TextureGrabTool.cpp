/*
 * Takes pictures of the screen and moves them to and from files and servers, around one shared
 * picture, `curGrab`. Grabs, uploads and downloads are coroutines that `Run` starts on a component
 * of its own, and they answer through their callbacks; the saving methods work at once. A grab or
 * download replaces `curGrab`, while `UploadTexData` and `SaveTexToLocal` read it, so these two
 * belong after the callback of the grab whose picture they need.
 */
#include "host/sdk/grab/TextureGrabTool.h"

#include "base/Files.h"
#include "base/Md5.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gamehost {
namespace {

using SpriteCallback = TextureGrabTool::SpriteCallback;

constexpr std::string_view UI_CAMERA_NAME = "UICamera";

Handle<Texture> curGrab;

// Coroutines need a component to run on. It is made at first need, and again once the handle has
// gone empty because the old one was destroyed.
void Run(Routine routine) {
    static Handle<TextureGrabTool> runner;
    if (!runner) runner = SceneObject::New("GrabNode")->AddComponent<TextureGrabTool>();
    runner->StartRoutine(std::move(routine));
}

void DestroyPicture() {
    // The handle is emptied before the picture is destroyed, so `curGrab` never refers to a
    // picture that is going away.
    if (const auto picture = std::exchange(curGrab, nullptr)) picture->Destroy();
}

/// Logs an error when there is no picture.
std::optional<Bytes> PictureAsJpg() {
    if (curGrab) return ImageCodec::EncodeJpg(curGrab->ReadAllPixels());
    EngineLog::Error("当前未曾截屏");
    return std::nullopt;
}

Handle<Camera> UiCamera() {
    static Handle<Camera> camera;
    if (camera) return camera;
    if (const auto object = SceneObject::Find(UI_CAMERA_NAME)) camera = object->GetComponent<Camera>();
    if (camera) return camera;
    EngineLog::Error("找不到ui相机，用主相机容错");
    // The fallback is cached too, so neither the search by name nor the error is repeated while
    // that camera lives.
    return camera = Camera::Main();
}

/// Every pixel of the screen that the rectangle touches.
PixelRect ScreenArea(const RectTransform& window) {
    // The world of an overlay is the screen itself.
    const auto canvas = window.Owner().GetComponent<Canvas>(SceneObject::Search::Parents);
    const Handle<Camera> camera = canvas && canvas->IsOverlay() ? nullptr : UiCamera();
    const auto toScreen = [&](Vector3 corner) {
        return Vector2(camera ? camera->WorldToScreenPoint(corner) : corner);
    };

    const auto corners = window.WorldCorners();
    // A projection's rounding must not add a row of pixels.
    constexpr float kSlack = 1e-3f;
    // Corner 0 is the low end and corner 2 the high end. Edges at 10.4 and 20.6 become 10 and 21.
    // A high edge computed as 20.0004 stays at 20, because the slack takes it to 19.9994 before it
    // is rounded up.
    const Rect area =
        Rect::Between(glm::floor(toScreen(corners[0]) + kSlack), glm::ceil(toScreen(corners[2]) - kSlack));
    // Cuts the area down to the screen. A window wholly outside leaves an empty area, which `Grab`
    // takes as the failure.
    return PixelRect::Within(area, Screen::Width(), Screen::Height());
}

Routine Grab(PixelRect area, SpriteCallback callback) {
    if (!area.IsEmpty()) DestroyPicture();
    // The frame must be fully drawn before its pixels are read. A failure waits as well, so the
    // callback comes at the end of the frame either way.
    co_await EndOfFrame{};
    if (area.IsEmpty()) {
        EngineLog::Error("Cannot grab a window that lies off the screen");
        co_return callback(nullptr);
    }
    curGrab = Asset::New<Texture>(Rendering::ReadScreen(area));
    callback(TextureGrabTool::GetCurSprite());
}

Routine Upload(std::string address, std::string digest, TextCallback callback) {
    co_await EndOfFrame{};
    // Encoded after the wait, so what is sent is the picture that is current at the end of the
    // frame, not the one at the time of the call.
    auto picture = PictureAsJpg();
    if (!picture) co_return callback("");

    const auto request = WebRequest::PostMultipart(address, {{"file", std::move(*picture), digest + ".jpg"}});
    // Runs on every way out, also when the coroutine is destroyed while the request is still under
    // way.
    const ScopeExit dispose([&] { request->Abort(); });
    co_await request->Send();
    EngineLog::Info(request->Response().ErrorText().value_or("Form upload complete!"));
    // With the address "up/" and a digest D, the file D.jpg is posted to "up/" and the callback
    // gets "up/D", from which `GetSpriteFromUrl` makes "up/D.jpg".
    callback(request->Response() ? address + digest : "");
}

Routine Download(std::string url, SpriteCallback callback) {
    EngineLog::Info("开始下载{0}", url);
    const auto request = WebRequest::Get(url);
    const ScopeExit dispose([&] { request->Abort(); });
    co_await request->Send();

    const HttpResponse& response = request->Response();
    // A failed request and a body that is no picture both end as an empty handle, so one check
    // covers the two.
    const Handle<Texture> picture = response ? Texture::Decode(response.body).ValueOr(nullptr) : nullptr;
    if (!picture) {
        EngineLog::Error("下载失败");
        co_return callback(nullptr);
    }
    EngineLog::Info("下载完成");
    EngineLog::Info("!!!!!!!!!!!!!!!!{0}", response.body.size());
    // The old picture goes only now that the new one is decoded; destroying it any earlier would
    // lose it when the download fails.
    DestroyPicture();
    curGrab = picture;
    callback(TextureGrabTool::GetCurSprite());
}

Status WriteTexture(Texture* texture, const std::string& path) {
    // Turns a null texture into an ordinary failure, which `SaveTexture` logs and reports like a
    // failed write.
    if (!texture) return Fail("there is no texture");
    const Bitmap pixels = texture->ReadAllPixels();
    // The ending is compared without a dot and by case: "a.png" is written as PNG, "a.PNG" as JPG.
    return ReplaceFile(path,
                       path.ends_with("png") ? ImageCodec::EncodePng(pixels) : ImageCodec::EncodeJpg(pixels));
}

}  // namespace

void TextureGrabTool::GrabScreen(SpriteCallback callback) {
    Run(Grab({0, 0, Screen::Width(), Screen::Height()}, std::move(callback)));
}

void TextureGrabTool::GrabScreenByRect(SceneObject* window, SpriteCallback callback) {
    if (!window) {
        EngineLog::Error("window为空，直接截取全屏");
    } else if (const auto rectangle = window->GetComponent<RectTransform>()) {
        // The area is worked out at the call, so a window that moves before the end of the frame
        // is grabbed where it was.
        return Run(Grab(ScreenArea(*rectangle), std::move(callback)));
    } else {
        EngineLog::Error("在{0}中未找到有效的RectTransform，直接截取全屏", window->Name());
    }
    // Reached only when no rectangle was found. The branch that moves the callback away has
    // already returned, so it is still whole here.
    GrabScreen(std::move(callback));
}

void TextureGrabTool::UploadTexData(std::string address, std::string_view name, TextCallback callback) {
    // The name is only a view and may not outlive this call, so it is hashed now and the coroutine
    // owns the digest.
    Run(Upload(std::move(address), Md5Encrypt(name), std::move(callback)));
}

void TextureGrabTool::GetSpriteFromUrl(const std::string& address, SpriteCallback callback) {
    Run(Download(address + ".jpg", std::move(callback)));
}

bool TextureGrabTool::SaveTexToLocal(const std::string& folder, const std::string& name) {
    const auto picture = PictureAsJpg();
    if (!picture) return false;
    const std::string path = Format("{0}/{1}.jpg", folder, name);
    const Status written = ReplaceFile(path, *picture);
    written ? EngineLog::Info("{0}保存成功", path) : EngineLog::Error(written.Reason());
    return static_cast<bool>(written);
}

void TextureGrabTool::SaveTexture(Texture* texture, const std::string& path, const TextCallback& callback) {
    const Status written = WriteTexture(texture, path);
    if (written)
        EngineLog::Warning("SaveTexture to {0}", path);
    else
        EngineLog::Error("SaveTexture to {0} occur problem: {1}", path, written.Reason());
    callback(written ? "success" : "fail");
}

Handle<Sprite> TextureGrabTool::GetCurSprite() {
    return curGrab ? Tex2Sprite(*curGrab) : nullptr;
}

Handle<Sprite> TextureGrabTool::Tex2Sprite(Texture& texture) {
    return Asset::New<Sprite>(texture);
}

std::string TextureGrabTool::Md5Encrypt(std::string_view text) {
    return ToUpper(Md5::Of(text));
}

}  // namespace gamehost
