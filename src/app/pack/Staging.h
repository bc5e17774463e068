#pragma once

#include "app/pack/ContentFolder.h"
#include "engine/assets/BundleFile.h"

// The steps that build a `StagedGame`, one source file each.

namespace gamehost {

/// Writes one bundle for each folder of assets and of scripts, below `stage`, and gives the manifest's text.
std::string StageBundles(const ContentFolder& content, const fs::path& stage);
/// Writes "Packaged/" as it is, the settings, the scenes with their assets, and the packaged bundles.
void StagePackagedFiles(const ContentFolder& content, const fs::path& folder);
/// Writes what the first start unpacks into the persistent folder "Audio".
void StageAudio(const ContentFolder& content, const fs::path& folder);

void StageFile(const fs::path& path, ByteView content);
/// With its head.
void StageBundle(const fs::path& path, const BundleFile::Files& files);

}  // namespace gamehost
