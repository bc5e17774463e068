#pragma once

#include <vector>

#include "base/Result.h"

namespace gamehost {

/// One file inside the packed file of an asset pack.
struct ZipFileInfo {
    std::string name;
    std::string md5;
    std::int64_t offset = 0;
    std::int64_t size = 0;
};

/// The index of an asset pack.
struct ZipFileLst {
    std::vector<ZipFileInfo> content;

    /// Offsets and sizes are never negative; whether they fit the pack is the reader's to check.
    static Result<ZipFileLst> Parse(std::string_view text, std::string_view fileName);
    std::string ToText() const;
};

// Lists that a game's tools exchange; the host reads none.
struct commonStringLst {
    std::vector<std::string> content;
};
struct commonFileCls {
    std::string name;
    std::string md5;
};
struct commonFileMd5Lst {
    std::vector<commonFileCls> content;
};

/// The names that belong to one asset pack.
struct AssetPackLayout {
    std::string_view pack;
    std::string_view packedFile;
    /// Among the packaged files.
    std::string_view indexFile;
    /// The folder of the persistent data folder that its files stand for.
    std::string_view folder;
};

inline constexpr AssetPackLayout kAssetPack{"init_aab", "asset_package.asset", "zip_asset_infos.json", "Bundle"};
inline constexpr AssetPackLayout kLua64Pack{"lua_aab_64", "lua_package_64.asset", "zip_lua_infos_64.json",
                                            "Lua64"};
inline constexpr AssetPackLayout kLua32Pack{"lua_aab_32", "lua_package_32.asset", "zip_lua_infos_32.json",
                                            "Lua32"};
inline constexpr AssetPackLayout kAudioPack{"audio_aab", "audio_package.asset", "zip_audio_infos.json", "Audio"};
inline constexpr AssetPackLayout kAssetPacks[] = {kAssetPack, kLua64Pack, kLua32Pack, kAudioPack};

}  // namespace gamehost
