#pragma once

#include <map>

#include "base/File.h"

namespace gamehost {

/// From an entry's name to where its content lies.
using ZipEntries = std::map<std::string, fs::path>;

enum class Compression {
    None,  ///< The entries can be read in place.
    Deflate,
};

/// Replaces the file in one step. It holds no time of day, so the same content always gives the same bytes.
void WriteZip(const fs::path& path, const ZipEntries& entries, Compression compression);

}  // namespace gamehost
