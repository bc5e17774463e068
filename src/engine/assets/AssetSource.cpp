/*
 * Gives the asset's file and its side file, such as "a.png" and "a.png.options", one resolver but
 * separate names.
 */
#include "engine/assets/AssetSource.h"

namespace gamehost {

AssetSource::AssetSource(const std::string& path, const boost::json::value& options,
                         const AssetResolver& findAsset)
    : m_file{path, findAsset}, m_optionsFile{path + std::string(kOptionsEnding), findAsset}, m_options(options) {}

}  // namespace gamehost
