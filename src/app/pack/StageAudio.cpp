#include "app/pack/Staging.h"

namespace gamehost {

void StageAudio(const ContentFolder& content, const fs::path& folder) {
    for (const std::string& path : content.List("Audio/"))
        StageFile(folder / fs::path(path).lexically_relative("Audio"), content.Read(path));
}

}  // namespace gamehost
