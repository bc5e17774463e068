#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "host/sdk/TextCallback.h"

namespace gamehost {

/// Takes pictures of the screen, and saves, uploads and downloads them. It keeps one current picture, which the
/// next grab or download destroys. What is under way ends, without its callback, when the scene does.
class TextureGrabTool : public Behaviour {
public:
    /// Gets nothing after a failure.
    using SpriteCallback = Action<Handle<Sprite>>;

    // The picture is taken at the end of this frame; until then there is none.
    static void GrabScreen(SpriteCallback callback);
    /// What shows of the window's rectangle; the whole screen when there is no such rectangle. A window that lies
    /// off the screen is a failure, and the current picture stays.
    static void GrabScreenByRect(SceneObject* window, SpriteCallback callback);

    /// Posts the current picture as the JPG file `Md5Encrypt(name)`. The callback gets the address followed by
    /// that digest, which is what `GetSpriteFromUrl` takes, or the empty text after a failure.
    static void UploadTexData(std::string address, std::string_view name, TextCallback callback);
    /// Fetches the address followed by ".jpg". After a failure the current picture stays.
    static void GetSpriteFromUrl(const std::string& address, SpriteCallback callback);

    /// Writes the current picture as "folder/name.jpg".
    static bool SaveTexToLocal(const std::string& folder, const std::string& name);
    /// As PNG when the path ends with "png", otherwise as JPG. The callback gets "success" or "fail", at once.
    static void SaveTexture(Texture* texture, const std::string& path, const TextCallback& callback);

    static Handle<Sprite> GetCurSprite();
    static Handle<Sprite> Tex2Sprite(Texture& texture);
    /// In upper case.
    static std::string Md5Encrypt(std::string_view text);
};

}  // namespace gamehost
