#pragma once

#include <unordered_map>

#include "engine/assets/AssetKind.h"

namespace gamehost {

/// The files of one asset.
struct AssetFile {
    Bytes content;
    /// The text of the side file; empty when there is none.
    std::string options;
};

/// Makes assets from files, each once, and keeps them. Every failure names the file. Main thread only.
class AssetLibrary {
public:
    /// An asset with all the work done that needs no main thread.
    struct Decoded {
        AssetKind::Maker make;
        std::shared_ptr<const boost::json::value> options;
    };
    using Reader = std::function<Result<AssetFile>(const std::string& path)>;

    /// `findAsset` follows the references of the assets, those into this library too.
    AssetLibrary(Reader read, AssetResolver findAsset)
        : m_read(std::move(read)), m_findAsset(std::move(findAsset)) {}

    /// Any thread.
    static Result<Decoded> Decode(const std::string& path, Result<AssetFile> file);

    /// Fails when the file cannot be had as the wanted class. `decoded`, when given, spares the reading.
    Result<Handle<Object>> Load(const std::string& path, const ObjectClass& wanted,
                                const Decoded* decoded = nullptr);
    bool IsLoaded(const std::string& path) const;

    /// Destroys the assets, whoever else holds them.
    void DestroyAll();

private:
    struct Entry {
        Handle<Object> asset;
        std::map<const ObjectClass*, Handle<Object>> views;
        std::shared_ptr<const boost::json::value> options;
    };

    Handle<Object> MakeOwn(const std::string& path, const Decoded* decoded);
    Handle<Object> MakeView(const std::string& path, const ObjectClass& wanted, const AssetKind::View& view);

    Reader m_read;
    AssetResolver m_findAsset;
    std::unordered_map<std::string, Entry> m_entries;
};

}  // namespace gamehost
