#pragma once

#include <map>
#include <memory>

#include "base/Bytes.h"
#include "base/Result.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/Asset.h"

namespace gamehost {

/// How the files with some ending become assets. Kinds are added at start-up, before anything is loaded:
///
///     AssetKind::Add({".png", ".jpg"}, DecodeImage, MakeTexture).AlsoAs(MakeSprite);
///     AssetKind::AddRecord<Material>({".mat"});
///
/// Known from the start are ".prefab", an object template, and ".asset", a record whose member "class" names a
/// class of the `ClassRegistry`. A file of no kind is a `TextAsset`. Whatever makes an asset runs on the main
/// thread and throws an `Error` for bad content; the asset is then named after its file.
class AssetKind {
public:
    /// In lower case, with the dot. Only the last dot of a path counts.
    using Endings = std::initializer_list<std::string_view>;
    /// The main thread's half of a load. Called at most once.
    using Maker = std::function<Handle<Object>(const AssetSource&)>;
    using Decoder = std::function<Result<Maker>(Bytes)>;
    using View = std::function<Handle<Object>(Object& asset, const AssetSource&)>;

    /// `decode(Bytes)` may run on any thread and gives a `Result` of anything; `make(thatValue, source)` gives
    /// the asset's handle.
    template <class Decode, class Make>
    static AssetKind& Add(Endings endings, Decode decode, Make make) {
        return Register(endings, [=](Bytes bytes) -> Result<Maker> {
            auto decoded = decode(std::move(bytes));
            if (!decoded) return Failure{decoded.Reason()};
            auto value = std::make_shared<std::remove_cvref_t<decltype(*decoded)>>(std::move(*decoded));
            return Maker([=](const AssetSource& source) { return make(std::move(*value), source); });
        });
    }

    /// For a kind with nothing to decode: `make(Bytes, source)`.
    template <class Make>
    static AssetKind& Add(Endings endings, Make make) {
        return Add(endings, [](Bytes bytes) { return Result<Bytes>(std::move(bytes)); }, make);
    }

    /// For JSON that a person writes. Only such files, and side files, can refer to other assets.
    using JsonMake = std::function<Handle<Object>(const DataNode& document, const AssetSource&)>;
    static AssetKind& AddJson(Endings endings, JsonMake make);

    /// For a JSON record of the design-time fields of a `T`.
    template <std::derived_from<Asset> T>
    static AssetKind& AddRecord(Endings endings) {
        return AddJson(endings,
                       [](const DataNode& record, const auto&) { return ReadRecord(ClassOf<T>(), record); });
    }

    /// Whoever asks for exactly a `T` gets `make(asset, source)`, made once from the file's own asset.
    template <class T, class Own>
    AssetKind& AlsoAs(Handle<T> (*make)(Own& asset, const AssetSource&)) {
        m_views[&ClassOf<T>()] = [make](Object& asset, const AssetSource& source) {
            return make(dynamic_cast<Own&>(asset), source);
        };
        return *this;
    }

    /// Any thread.
    static const AssetKind& Of(std::string_view path);

    bool IsJson() const { return m_isJson; }
    /// Any thread.
    Result<Maker> Decode(Bytes bytes) const { return m_decode(std::move(bytes)); }
    const View* FindView(const ObjectClass& wanted) const;

private:
    static void AddBasicKinds();
    static AssetKind& Register(Endings endings, Decoder decode);
    static Handle<Object> ReadRecord(const ObjectClass& type, const DataNode& record);

    Decoder m_decode;
    std::map<const ObjectClass*, View> m_views;
    bool m_isJson = false;
};

}  // namespace gamehost
