#include "host/ui/widgets/PLOV_RemoteImage.h"

#include "engine/core/EngineLog.h"
#include "engine/core/MainThread.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace gamehost {
namespace {

/// Decodes on a worker; a file that is no usable picture gives none.
struct Decoding : AsyncOperation {
    std::optional<Bitmap> picture;

    static std::shared_ptr<Decoding> Start(const Bytes& file) {
        const auto decoding = std::make_shared<Decoding>();
        MainThread::RunInBackground(
            [decoding, file] {
                if (auto decoded = ImageCodec::Decode(file)) decoding->picture = std::move(*decoded);
            },
            [decoding] { decoding->Finish(); });
        return decoding;
    }
};

}  // namespace

Routine PLOV_RemoteImage::DownloadInCo() {
    const unsigned turn = ++m_turn;
    const std::string address = url.value_or("");
    const auto request = WebRequest::Get(address);
    co_await request->Send();
    if (turn != m_turn) co_return;
    if (!request->Response()) {
        EngineLog::Error("Update image failed: {0}", request->Response().ErrorText());
        co_return;
    }

    EngineLog::Info("Image({0}) downloaded", address);
    const auto decoding = Decoding::Start(request->Response().body);
    co_await decoding;
    if (turn != m_turn) co_return;
    decoding->picture ? Show(*decoding->picture) : EngineLog::Error("{0} is not a texture", address);
}

void PLOV_RemoteImage::Clear() {
    ++m_turn;
    if (const auto image = GetComponent<Image>()) image->SetSprite(nullptr);
    if (m_sprite) std::exchange(m_sprite, {})->Destroy();
    if (m_texture) std::exchange(m_texture, {})->Destroy();
}

void PLOV_RemoteImage::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("url", url);
}

void PLOV_RemoteImage::OnStart() {
    if (!url.value_or("").empty()) UpdateImage();
}

void PLOV_RemoteImage::Show(const Bitmap& picture) {
    Clear();
    m_texture = Asset::New<Texture>(picture);
    m_sprite = Asset::New<Sprite>(m_texture, Rect(), Vector2(0));
    GetComponent<Image>()->SetSprite(m_sprite);
}

}  // namespace gamehost
