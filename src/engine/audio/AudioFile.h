#pragma once

#include "engine/assets/FileRange.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// A path that is not absolute names a packaged file.
Result<FileRange> OpenAudioFile(const std::string& path);
Result<std::string> ReadAudioText(const std::string& path);

/// Loads the fields from a JSON record. A failure names the file and the place.
Status LoadAudioRecord(const Fields& fields, std::string_view text, const std::string& file);

}  // namespace gamehost
