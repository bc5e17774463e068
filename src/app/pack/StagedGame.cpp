#include "app/pack/StagedGame.h"

#include <unistd.h>

#include "app/pack/Staging.h"
#include "base/Utf.h"
#include "host/resources/VersionManager.h"

namespace gamehost {
namespace {

std::string ReadVersion(const ContentFolder& content) {
    const std::string path = Format("Packaged/{0}", VersionManager::VERSION_FILE);
    const auto version = VersionManager::ReadVersion(SkipByteOrderMark(AsText(content.Read(path))));
    if (!version) throw Error("{0}: the last line must be a version such as 1.0.25", path);
    return *version;
}

}  // namespace

StagedGame::StagedGame(const ContentFolder& content, const fs::path& parent)
    : m_scratch{parent / Format(".staging-{0}", ::getpid())}, m_version(ReadVersion(content)) {
    fs::remove_all(Folder());
    const std::string manifest = StageBundles(content, Folder());
    StageFile(PackagedFolder() / VersionManager::ASSET_VERSION_FILE, AsBytes(manifest));
    StagePackagedFiles(content, PackagedFolder());
    StageAudio(content, Folder() / "Audio");
}

StagedGame::Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::vector<std::string> StagedGame::List(std::string_view folder) const {
    const fs::path top = Folder() / folder;
    return FolderExists(top) ? *ListFiles(top) : std::vector<std::string>();
}

void StageFile(const fs::path& path, ByteView content) {
    (*File::Create(path)).Write(content).OrThrow();
}

}  // namespace gamehost
