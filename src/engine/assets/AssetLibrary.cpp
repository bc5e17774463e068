/*
 * Turns file bytes into assets in two steps and caches the results by path. Decode works on the
 * bytes alone and touches no library state; Load then runs the maker, which may come back into
 * Load through m_findAsset to follow references. An asset enters m_entries only once its making
 * has succeeded, so a failed path is tried afresh by the next Load.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>

#include "base/Json.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

namespace gamehost {
namespace {

/// Bounds the recursion through references.
constexpr std::size_t kMaxReferenceDepth = 64;

/// The paths that are being made right now, outermost first, over all libraries.
std::vector<std::string> inTheMaking;

Handle<Object> MakeNamed(const std::string& path, const auto& make) {
    // An asset still in the making is not in m_entries yet, so a cycle comes back here instead of
    // ending at the cache: with a and b in the making, a request for a reports "a -> b -> a".
    if (std::ranges::count(inTheMaking, path) > 0)
        throw Error("circular reference: {0} -> {1}", Join(inTheMaking, " -> "), path);
    if (inTheMaking.size() == kMaxReferenceDepth) throw Error("{0}: references are nested too deeply", path);
    inTheMaking.push_back(path);
    const ScopeExit leave([] { inTheMaking.pop_back(); });

    Handle<Object> asset = make();
    if (asset->Name().empty()) asset->SetName(std::filesystem::path(path).stem());
    return asset;
}

}  // namespace

Result<AssetLibrary::Decoded> AssetLibrary::Decode(const std::string& path, Result<AssetFile> file) {
    if (!file) return Fail("{0}: {1}", path, file.Reason());
    auto make = AssetKind::Of(path).Decode(std::move(file->content));
    if (!make) return Fail("{0}: {1}", path, make.Reason());

    static const auto noOptions = std::make_shared<const json::value>(json::object());
    if (file->options.empty()) return Decoded{std::move(*make), noOptions};
    auto options = ParseJson(file->options, JsonDialect::Authored);
    if (!options) return Fail("{0}{1}: {2}", path, kOptionsEnding, options.Reason());
    return Decoded{std::move(*make), std::make_shared<json::value>(std::move(*options))};
}

Result<Handle<Object>> AssetLibrary::Load(const std::string& path, const ObjectClass& wanted,
                                          const Decoded* decoded) {
    try {
        Handle<Object> asset = IsLoaded(path) ? m_entries[path].asset : MakeOwn(path, decoded);
        if (wanted.includes(*asset)) return asset;
        if (const auto* view = AssetKind::Of(path).FindView(wanted)) return MakeView(path, wanted, *view);
        return Fail("{0} is a {1}, not a {2}", path, asset->Class().name, wanted.name);
    } catch (const std::exception& error) {
        const std::string reason = error.what();
        // A reason from Decode already begins with the path and does not get it twice.
        return reason.starts_with(path) ? Failure{reason} : Fail("{0}: {1}", path, reason);
    }
}

bool AssetLibrary::IsLoaded(const std::string& path) const {
    const auto entry = m_entries.find(path);
    return entry != m_entries.end() && entry->second.asset;
}

Handle<Object> AssetLibrary::MakeOwn(const std::string& path, const Decoded* decoded) {
    // A maker may move its decoded value out, so one Decoded serves one making only, even though
    // it is copied here.
    const Decoded parts = decoded ? *decoded : *Decode(path, m_read(path));
    Handle<Object> asset = MakeNamed(path, [&] { return parts.make({path, *parts.options, m_findAsset}); });
    m_entries[path] = {.asset = asset, .options = parts.options};
    return asset;
}

Handle<Object> AssetLibrary::MakeView(const std::string& path, const ObjectClass& wanted,
                                      const AssetKind::View& view) {
    // Both references survive inserts made while the view follows references of its own, as
    // neither map moves its elements. If the view throws, the slot stays empty and the next
    // request tries again.
    Entry& entry = m_entries[path];
    Handle<Object>& made = entry.views[&wanted];
    if (!made) made = MakeNamed(path, [&] { return view(*entry.asset, {path, *entry.options, m_findAsset}); });
    return made;
}

void AssetLibrary::DestroyAll() {
    // The map is emptied first, so that whatever asks during the destruction finds no dying asset.
    for (const auto& [path, entry] : std::exchange(m_entries, {})) {
        for (const auto& [type, view] : entry.views)
            if (view) view->DestroyNow();
        if (entry.asset) entry.asset->DestroyNow();
    }
}

}  // namespace gamehost
