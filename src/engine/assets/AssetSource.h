#pragma once

#include "engine/scene/DataNode.h"

namespace gamehost {

/// What an asset is made from, besides its bytes. Valid only during the making.
class AssetSource {
public:
    AssetSource(const std::string& path, const boost::json::value& options, const AssetResolver& findAsset);
    AssetSource(const AssetSource&) = delete;

    const std::string& Path() const { return m_file.file; }
    const AssetResolver& Resolver() const { return m_file.findAsset; }

    /// The record in the side file "<path>.options"; an empty one when there is no such file.
    DataNode Options() const { return {m_options, m_optionsFile}; }
    /// A document of this file, with its references to other assets ready to be followed.
    DataNode Node(const boost::json::value& document) const { return {document, m_file}; }

private:
    DataSource m_file;
    DataSource m_optionsFile;
    const boost::json::value& m_options;
};

/// What the side file of an asset adds to the asset's path.
inline constexpr std::string_view kOptionsEnding = ".options";

}  // namespace gamehost
