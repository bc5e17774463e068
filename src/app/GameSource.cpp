/*
 * Opens the game that a path names and makes its package ready to read. Open decides by the
 * package file: a folder that holds it is a packed app, whose package is opened at once, and any
 * other is read as a content folder. Install then has work only for a content folder, which it
 * packs into the cache or finds there unchanged. It uses Folders::Cache and Folders::Persistent,
 * so both must be set between the two calls. Helpers throw, and the two public steps turn that
 * into a Failure.
 */
#include "app/GameSource.h"

#include "app/pack/AppWriter.h"
#include "base/Md5.h"
#include "engine/assets/Package.h"
#include "engine/core/Folders.h"
#include "engine/core/Settings.h"
#include "host/resources/LuaEncryption.h"
#include "host/resources/VersionManager.h"

namespace gamehost {
namespace {

void LoadSettings(const Bytes& text, const fs::path& file) {
    if (const Status loaded = Settings::Load(AsText(text)); !loaded)
        throw Error("{0}: {1}", file, loaded.Reason());
}

void OpenApp(const fs::path& folder) {
    Package::Open(folder / Package::kFileName).OrThrow();
    const std::string settings = Format("{0}{1}", Package::kHostFolder, ContentFolder::kSettingsFile);
    if (Package::Contains(settings)) LoadSettings(*Package::Read(settings), Folders::Packaged / settings);
}

void PackIntoCache(const ContentFolder& content) {
    const fs::path app = Folders::Cache / "app";
    // Outside the cache: that may be emptied, and the patches stay.
    const fs::path record = Folders::Persistent / "content.fingerprint";
    // The key is part of the fingerprint, so another key leads to a new pack even when no file has
    // changed.
    const std::string fingerprint = Md5::Of(content.Fingerprint() + LuaEncryption::KEY());
    const auto earlier = ReadText(record);
    // Without an earlier record the content is packed but does not count as changed, so the
    // patches stay. They also stay when only the packed app is gone.
    const bool changed = earlier && *earlier != fingerprint;
    if (earlier && !changed && IsWholeApp(app) && Package::Open(app / Package::kFileName)) return;

    // The package is written last, so a run that is killed halfway leaves no app that looks whole.
    fs::remove_all(app);
    WriteApp(StagedGame(content, Folders::Cache), app);
    if (changed) VersionManager::ClearPatchFiles();
    // Recorded only after the patches are cleared: a run that stops before this line leaves the
    // old fingerprint, and the next one packs and clears again.
    ReplaceFile(record, fingerprint).OrThrow();
    Package::Open(app / Package::kFileName).OrThrow();
}

}  // namespace

Result<GameSource> GameSource::Open(const fs::path& game) {
    GameSource source;
    std::error_code error;
    // Resolves links and fails for a path that does not exist, so the later steps have an absolute
    // folder that was there.
    source.m_folder = fs::canonical(game, error);
    if (error) return Fail("{0}: {1}", game, error.message());
    try {
        if (FileExists(source.m_folder / Package::kFileName)) {
            OpenApp(source.m_folder);
        } else {
            source.m_content = OpenContent(source.m_folder);
            Folders::Content = source.m_folder;
        }
        return source;
    } catch (const std::exception& failure) {
        return Failure{failure.what()};
    }
}

ContentFolder GameSource::OpenContent(const fs::path& folder) {
    ContentFolder content(folder);
    const std::string settings(ContentFolder::kSettingsFile);
    if (content.Contains(settings)) LoadSettings(content.Read(settings), folder / settings);
    return content;
}

Status GameSource::Install() const {
    try {
        if (m_content) PackIntoCache(*m_content);
        return {};
    } catch (const std::exception& failure) {
        return Failure{failure.what()};
    }
}

}  // namespace gamehost
